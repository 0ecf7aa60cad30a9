/*
 * Fetches a pet file, decodes it into a clip tree and reports through one of two callbacks with
 * the caller's loading version. loadAnim starts the download and a timeout, decode takes the
 * bytes, and succeed or fail ends the attempt. setUrl must come first, and a finished load is
 * answered again without another download.
 */
#include "killpetfigure/LoadPetResUI.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/picture/PictureCache.h"

namespace killpetfigure {

namespace {

// Frame pictures of every pet view: a seat's pets share their motion's frames once decoded.
std::shared_ptr<platform::PictureCache> petPictureCache() {
    // Created on first use and shared by all instances; 4 << 20 is 4,194,304.
    static const auto cache = std::make_shared<platform::PictureCache>(std::size_t{4} << 20);
    return cache;
}

}  // namespace

LoadPetResUI::LoadPetResUI(Answer successFBack, Answer failFBack, platform::EventLoop& loop)
    : loop_(loop),
      successFBack_(std::move(successFBack)),
      failFBack_(std::move(failFBack)),
      byteLoader_(
          [this](const platform::Bytes& bytes, zado::ui::shell::LoaderByteUI::Verdict verdict) {
              decode(bytes, std::move(verdict));
          },
          [this] { fail(); }) {}

void LoadPetResUI::setUrl(const std::string& url, const std::string& resouceName) {
    url_ = url;
    resouceName_ = resouceName;
    loadCompleteFlg_ = false;
}

void LoadPetResUI::loadAnim(int loadingVersion) {
    // The callback runs before loadAnim returns in this case, so callers must be ready for an
    // immediate answer.
    if (loadCompleteFlg_) {
        currentLoadingVersion_ = loadingVersion;
        successFBack_(loadingVersion);
        return;
    }
    decoding_.reset();
    // This zeroes currentLoadingVersion_, so the new version has to be stored after it.
    removeLoader();
    currentLoadingVersion_ = loadingVersion;
    // The limit covers download and decoding together, since the timer is dropped only in succeed
    // or fail.
    answerTimeout_ = loop_.callLater(kAnswerTimeoutMs, [this] {
        ZADO_LOG(Debug, "pet file " << url_ << " did not arrive in time");
        byteLoader_.removeByteLoader();
        decoding_.reset();
        fail();
    });
    byteLoader_.loadByteResouceAndSave(url_ + "?1", resouceName_);
}

void LoadPetResUI::removeLoader() {
    loadCompleteFlg_ = false;
    currentLoadingVersion_ = 0;
    root_.reset();
}

void LoadPetResUI::decode(const platform::Bytes& bytes,
                          zado::ui::shell::LoaderByteUI::Verdict verdict) {
    decoding_ = platform::anim::AnimationLoader(loop_).load(
        bytes, [this, verdict = std::move(verdict)](
                   std::shared_ptr<const platform::anim::AnimationFile> file,
                   const std::string& whyRefused) {
            // The byte loader learns whether the file was usable before either callback runs.
            verdict(file != nullptr);
            if (!file) {
                ZADO_LOG(Debug, "pet file " << url_ << " refused: " << whyRefused);
                fail();
                return;
            }
            // The root and the flag are set before succeed, so the callback already finds the
            // finished clip.
            root_ = platform::anim::AnimationClip::build(std::move(file), petPictureCache());
            loadCompleteFlg_ = true;
            succeed();
        });
}

void LoadPetResUI::succeed() {
    // The timer goes before the callback: a callback that calls loadAnim sets a new one, which a
    // later reset would cancel.
    answerTimeout_.reset();
    successFBack_(currentLoadingVersion_);
}

void LoadPetResUI::fail() {
    answerTimeout_.reset();
    root_.reset();
    failFBack_(currentLoadingVersion_);
}

}  // namespace killpetfigure
