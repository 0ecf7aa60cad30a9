#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "platform/picture/Picture.h"

namespace platform {

// Decodes downloaded pictures on the loop's background worker, so that a large photo never stalls
// the loop, and hands each result back on the loop thread. The loop must outlive the decoder.
class PictureDecoder {
public:
    // picture is nullptr when the bytes were refused; whyRefused then says why.
    using Done =
        std::function<void(std::shared_ptr<const Picture> picture, const std::string& whyRefused)>;

    explicit PictureDecoder(EventLoop& loop) : loop_(loop) {}

    // Resetting or destroying the handle before the result arrives drops the result: done is
    // then never called.
    Subscription decode(std::vector<uint8_t> bytes, Done done);

private:
    EventLoop& loop_;
};

}  // namespace platform
