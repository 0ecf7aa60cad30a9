#include "platform/picture/PictureDecoder.h"

#include <mutex>
#include <thread>

namespace platform {

// Shared between the requester and the worker. The worker reads the bytes and posts through
// loop (under the mutex); done is read and cleared on the loop thread alone.
struct PictureDecoder::Request {
    std::vector<uint8_t> bytes;
    Done done;
    std::mutex mutex;
    EventLoop* loop = nullptr;

    void abandon() {
        done = nullptr;
        std::lock_guard lock(mutex);
        loop = nullptr;
    }
    bool abandoned() {
        std::lock_guard lock(mutex);
        return loop == nullptr;
    }
};

Subscription PictureDecoder::decode(std::vector<uint8_t> bytes, Done done) {
    auto request = std::make_shared<Request>();
    request->bytes = std::move(bytes);
    request->done = std::move(done);
    request->loop = &loop_;
    std::thread([request] {
        if (request->abandoned()) {
            return;
        }
        std::string whyRefused;
        std::shared_ptr<const Picture> picture = Picture::decode(request->bytes, &whyRefused);
        request->bytes = {};
        std::lock_guard lock(request->mutex);
        if (request->loop == nullptr) {
            return;
        }
        request->loop->post(
            [request, picture = std::move(picture), whyRefused = std::move(whyRefused)]() mutable {
                if (auto done = std::exchange(request->done, nullptr)) {
                    done(std::move(picture), whyRefused);
                }
            });
    }).detach();
    return Subscription([request] { request->abandon(); });
}

}  // namespace platform
