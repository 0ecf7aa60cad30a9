#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationLoader.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/LoaderByteUI.h"

namespace killrw {

// One part holder of a figure: fetches a part file, from its local store or the content
// server, decodes it as an animation and answers once per request, never before the request
// returns, whether the part decoded, failed to decode or failed to download. The decoded part
// stays hidden until addImage. Bytes are only decoded and shown, never run.
class LoadRenWuMCUI : public zado::ui::shell::LoaderByteUI {
public:
    LoadRenWuMCUI(std::function<void()> answer, platform::EventLoop& loop);
    std::string className() const override { return "LoadRenWuMCUI"; }

    // Drops what the holder shows or loads; only this request is answered.
    void showImage(const std::string& url, const std::string& resourceName);
    void addImage();
    void removeImage();

    const std::shared_ptr<platform::anim::AnimationClip>& content() const { return content_; }

private:
    void decode(const platform::Bytes& bytes, Verdict verdict);
    void answerLater();

    platform::EventLoop& loop_;
    std::function<void()> answer_;
    platform::Subscription decoding_;
    platform::Subscription answering_;
    std::shared_ptr<platform::anim::AnimationClip> content_;
};

}  // namespace killrw
