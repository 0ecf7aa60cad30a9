/*
 * Decodes in the worker's function, which returns a second function that delivers the result to
 * done.
 */
#include "platform/picture/PictureDecoder.h"

#include <utility>

#include "platform/loop/BackgroundWorker.h"

namespace platform {

Subscription PictureDecoder::decode(std::vector<uint8_t> bytes, Done done) {
    return loop_.background().run(
        [bytes = std::move(bytes), done = std::move(done)](std::stop_token) mutable {
            std::string whyRefused;
            std::shared_ptr<const Picture> picture = Picture::decode(bytes, &whyRefused);
            bytes = {};
            // The worker's lambda is mutable so that done can be moved on here, not copied.
            return [done = std::move(done), picture = std::move(picture),
                    whyRefused = std::move(whyRefused)] { done(picture, whyRefused); };
        });
}

}  // namespace platform
