#include "zado/ui/tablechat/LoaderMoFaUI.h"

namespace zado::ui::tablechat {

void LoaderMoFaUI::showMoFa(const std::string& address, const std::string& storeName) {
    const auto over = [this] { dispatchEvent(BIAO_QING_OVER); };
    play(address, storeName, over, over);
}

std::shared_ptr<platform::MovieClip> LoaderMoFaUI::clipToPlay(
    const std::shared_ptr<platform::anim::AnimationClip>& root) const {
    auto mv = std::dynamic_pointer_cast<platform::MovieClip>(root->getChildByName(MV));
    if (mv) {
        // Shown alone: the rest of the root stays out of sight.
        root->removeChild(mv.get());
    }
    return mv;
}

}  // namespace zado::ui::tablechat
