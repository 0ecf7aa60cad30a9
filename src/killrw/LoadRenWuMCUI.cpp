#include "killrw/LoadRenWuMCUI.h"

#include <utility>

#include "killrw/PartPictureCache.h"
#include "platform/log/Log.h"
#include "platform/loop/EventLoop.h"

namespace killrw {

namespace {
// Part files are fetched with this mark so that a proxy keeps them apart from older copies;
// the store name never carries it.
constexpr const char* kDownloadMark = "?1";
}  // namespace

LoadRenWuMCUI::LoadRenWuMCUI(std::function<void()> answer, platform::EventLoop& loop)
    : zado::ui::shell::LoaderByteUI([this](const platform::Bytes& bytes,
                                           Verdict verdict) { decode(bytes, std::move(verdict)); },
                                    [this] { answerLater(); }),
      loop_(loop),
      answer_(std::move(answer)) {}

void LoadRenWuMCUI::showImage(const std::string& url, const std::string& resourceName) {
    removeImage();
    loadByteResouceAndSave(url + kDownloadMark, resourceName);
}

void LoadRenWuMCUI::addImage() {
    if (content_) {
        content_->setVisible(true);
    }
}

void LoadRenWuMCUI::removeImage() {
    removeByteLoader();
    decoding_.reset();
    answering_.reset();
    if (content_) {
        content_->stop();
        removeChild(content_.get());
        content_.reset();
    }
}

void LoadRenWuMCUI::decode(const platform::Bytes& bytes, Verdict verdict) {
    // The loader answers on a later pass of the loop, also for bytes handed over at once.
    decoding_ = platform::anim::AnimationLoader(loop_).load(
        bytes, [this, verdict = std::move(verdict)](
                   std::shared_ptr<const platform::anim::AnimationFile> file,
                   const std::string& whyRefused) {
            decoding_.reset();
            verdict(file != nullptr);
            if (file) {
                content_ = platform::anim::AnimationClip::build(std::move(file),
                                                                PartPictureCache::shared());
                content_->setVisible(false);
                addChild(content_);
            } else {
                ZADO_LOG(Debug, "figure part refused: " << whyRefused);
            }
            if (answer_) {
                answer_();
            }
        });
}

void LoadRenWuMCUI::answerLater() {
    answering_ = loop_.callLater(0, [this] {
        answering_.reset();
        if (answer_) {
            answer_();
        }
    });
}

}  // namespace killrw
