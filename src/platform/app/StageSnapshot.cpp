/*
 * Keeps a renderer of its own, apart from the one that draws the window, so a screenshot's size
 * does not depend on the window. It is created at the first screenshot and resized when the
 * stage's rounded size differs.
 */
#include "platform/app/StageSnapshot.h"

#include <cmath>

#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace platform {

StageSnapshot::StageSnapshot(Stage& stage) : stage_(stage) {}

StageSnapshot::~StageSnapshot() = default;

bool StageSnapshot::writePng(const std::string& path, double scale) {
    const int width = static_cast<int>(std::lround(stage_.stageWidth()));
    const int height = static_cast<int>(std::lround(stage_.stageHeight()));
    if (!renderer_) {
        renderer_ = std::make_unique<Renderer>(stage_, width, height);
    } else if (renderer_->outputWidth() != width || renderer_->outputHeight() != height) {
        renderer_->resize(width, height);
    }
    // The result is not needed: with nothing changed, the picture drawn earlier is written again.
    renderer_->renderIfChanged();
    return renderer_->writePng(path, scale);
}

}  // namespace platform
