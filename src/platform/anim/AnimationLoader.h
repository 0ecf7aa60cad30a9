#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationFile.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"

namespace platform::anim {

// Reads downloaded animation files on the loop's background worker, the one the picture
// decoder uses, so that inflating a large file never stalls the loop, and hands each result
// back on the loop thread. The loop must outlive the loader.
class AnimationLoader {
public:
    // file is nullptr when the bytes were refused; whyRefused then says why.
    using Done = std::function<void(std::shared_ptr<const AnimationFile> file,
                                    const std::string& whyRefused)>;

    explicit AnimationLoader(EventLoop& loop) : loop_(loop) {}

    // Resetting or destroying the handle before the result arrives drops the result: done is
    // then never called.
    Subscription load(std::vector<uint8_t> bytes, Done done);

private:
    EventLoop& loop_;
};

}  // namespace platform::anim
