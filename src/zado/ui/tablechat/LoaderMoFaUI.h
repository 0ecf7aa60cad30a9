#pragma once

#include <memory>
#include <string>

#include "zado/ui/tablechat/OnceAnimationUI.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::ui::tablechat {

// Plays an emote's animation file once: only the file root's child clip `MV`, at (0, 0), from
// frame 1 to its last frame, where it stays. Raises "BiaoQingOver" at that last frame, and also
// when the emote fails (the download fails, the bytes are no animation file, or the file has no
// `MV`), so that whoever waits for the end is never left waiting.
class LoaderMoFaUI : public OnceAnimationUI {
public:
    static inline const std::string BIAO_QING_OVER = util::DefinitionEventName::BIAOQINGOVER;
    static inline const std::string MV = "MV";

    using OnceAnimationUI::OnceAnimationUI;
    std::string className() const override { return "LoaderMoFaUI"; }

    void showMoFa(const std::string& address, const std::string& storeName);
    // Also drops a download or a read still pending, so a cleared seat shows no late emote.
    void removeAllBiaoQing() { clear(); }

protected:
    std::shared_ptr<platform::MovieClip> clipToPlay(
        const std::shared_ptr<platform::anim::AnimationClip>& root) const override;
};

}  // namespace zado::ui::tablechat
