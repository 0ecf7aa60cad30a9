#include "zado/ui/shell/GpuTouchShield.h"

#include "platform/display/Stage.h"

namespace zado::ui::shell {

GpuTouchShield::GpuTouchShield(platform::DisplayObject& dialog, platform::EventLoop& loop)
    : dialog_(dialog),
      loop_(loop),
      added_(dialog.addEventListener(platform::DisplayObject::kAddedToStageEvent,
                                     [this] { raise(); })),
      removed_(dialog.addEventListener(platform::DisplayObject::kRemovedFromStageEvent,
                                       [this] { lowerLater(); })) {
    shape_->setName("gpuTouchShield");
    shape_->setAlpha(0);
    if (dialog.stage() != nullptr) {
        raise();
    }
}

GpuTouchShield::~GpuTouchShield() {
    // The GPU root outlives the dialog's owner: a shape left there would block it for good.
    lower();
}

void GpuTouchShield::raise() {
    lowering_.reset();
    platform::Stage* stage = dialog_.stage();
    if (stage == nullptr) {
        return;
    }
    // The stage and the GPU root share the design coordinates that touches come in.
    const platform::Rectangle area = dialog_.getBounds(nullptr);
    auto& graphics = shape_->graphics();
    graphics.clear();
    graphics.beginFill(0x000000, 1);
    graphics.drawRect(area.x, area.y, area.width, area.height);
    graphics.endFill();
    stage->gpuRoot().addChild(shape_);
}

void GpuTouchShield::lowerLater() {
    lowering_ = loop_.callLater(kDelayMs, [this] { lower(); });
}

void GpuTouchShield::lower() {
    lowering_.reset();
    if (auto* root = shape_->parent()) {
        root->removeChild(shape_.get());
    }
}

}  // namespace zado::ui::shell
