#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationFile.h"
#include "platform/anim/AnimationLoader.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/LoaderByteUI.h"

namespace killpetfigure {

// Fetches one pet file for one load: from its store or the content server, then decoded as an
// animation. Each load it serves carries a number, and every answer carries the number the
// loader serves at the moment of the answer (0 once cleared), so its owner can drop the stale
// ones. A loader that holds the decoded file of its address answers at once, inside loadAnim.
class LoadPetResUI {
public:
    using Answer = std::function<void(int version)>;
    // A download or decoding that has not answered by then answers as a failure, so that a
    // load always ends.
    static constexpr int64_t kAnswerTimeoutMs = 30000;

    LoadPetResUI(Answer successFBack, Answer failFBack, platform::EventLoop& loop);
    LoadPetResUI(const LoadPetResUI&) = delete;
    LoadPetResUI& operator=(const LoadPetResUI&) = delete;

    // The file held stays held until the next load drops it.
    void setUrl(const std::string& url, const std::string& resouceName);
    void loadAnim(int loadingVersion);
    // The root of the decoded file, nullptr when none is held.
    const std::shared_ptr<platform::anim::AnimationClip>& getRes_Anim() const { return root_; }
    // Forgets the file and serves no load; an answer still under way comes with number 0.
    void removeLoader();

    int getCurrentLoadingVersion() const { return currentLoadingVersion_; }
    bool isLoadComplete() const { return loadCompleteFlg_; }
    const std::string& url() const { return url_; }

private:
    void decode(const platform::Bytes& bytes, zado::ui::shell::LoaderByteUI::Verdict verdict);
    void succeed();
    void fail();

    platform::EventLoop& loop_;
    Answer successFBack_;
    Answer failFBack_;
    zado::ui::shell::LoaderByteUI byteLoader_;
    platform::Subscription decoding_;
    platform::Subscription answerTimeout_;
    bool loadCompleteFlg_ = false;
    std::string url_;
    std::string resouceName_;
    int currentLoadingVersion_ = 0;
    std::shared_ptr<platform::anim::AnimationClip> root_;
};

}  // namespace killpetfigure
