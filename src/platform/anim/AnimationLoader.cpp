/*
 * Runs AnimationReader on the background worker; the job returns a closure that carries the file
 * or the refusal to done.
 */
#include "platform/anim/AnimationLoader.h"

#include <utility>

#include "platform/anim/AnimationReader.h"
#include "platform/loop/BackgroundWorker.h"

namespace platform::anim {

Subscription AnimationLoader::load(std::vector<uint8_t> bytes, Done done) {
    return loop_.background().run(
        [bytes = std::move(bytes), done = std::move(done)](std::stop_token) mutable {
            std::string whyRefused;
            std::shared_ptr<const AnimationFile> file;
            // On a refusal file stays nullptr, which is how done tells the two outcomes apart.
            if (auto read = AnimationReader::read(bytes, whyRefused)) {
                file = std::make_shared<const AnimationFile>(std::move(*read));
            }
            bytes = {};
            return [done = std::move(done), file = std::move(file),
                    whyRefused = std::move(whyRefused)] { done(file, whyRefused); };
        });
}

}  // namespace platform::anim
