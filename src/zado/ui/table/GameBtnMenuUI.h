#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"
#include "zado/ui/table/GameBtnMenuEntry.h"
#include "zado/ui/table/TuiChuGameBtn.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::table {

// The table's function menu. It holds no rules: each entry shows the look the table screen
// asks for, some entries raise named events (the music switch under the table screen's names
// for it), the others are handed out for the engine to listen on. The variant it is built for and
// the screen type in use then pick its layout and art.
class GameBtnMenuUI : public platform::Sprite {
public:
    static constexpr const char* kPangGuanZheEvent = "ClickPangGuanZheBtn";
    static constexpr const char* kPaiMaiInfoEvent = "ClickPaiMaiInfoBtn";
    static constexpr const char* kQieMaiEvent = "ClickQieMaiBtn";
    static constexpr const char* kCloseEvent = "ClickCloseBtnEvent";

    explicit GameBtnMenuUI(const util::TableVariant::Traits& variant);
    std::string className() const override { return "GameBtnMenuUI"; }

    // 0 enabled, anything else disabled (voice only).
    void showRefreshBtn(int flag);
    std::shared_ptr<platform::DisplayObject> getRefreshBtn() const { return refresh_; }
    void showMoFaBtn() { magic_->showEnabled(); }
    void showMoFaUnableBtn() { magic_->showDisabled(); }
    std::shared_ptr<platform::DisplayObject> getMoFaBtn() const { return magic_->enabled(); }
    void showFangZhuKickBtn() { ownerKick_->showEnabled(); }
    void showFangZhuKickUnableBtn() { ownerKick_->showDisabled(); }
    std::shared_ptr<platform::DisplayObject> getFangZhuKickBtn() const {
        return ownerKick_->enabled();
    }
    void showKickPlayerBtn() { voteKick_->showEnabled(); }
    void showKickPlayerUnableBtn() { voteKick_->showDisabled(); }
    std::shared_ptr<platform::DisplayObject> getKickPlayerBtn() const {
        return voteKick_->enabled();
    }
    // The text variant has no microphone switch: these change nothing there.
    void showQieMaiBtn();
    void showQieMaiUnableBtn();
    std::shared_ptr<platform::DisplayObject> getTuiChuGameBtn() const { return exit_; }
    // Text variant: true shows the music-off button, false the music-on button.
    void showBgMusic(bool playing);
    // Takes the menu off whatever holds it.
    void closeGameBtnMenuUI();

private:
    void buildVoice();
    void buildText();
    // An entry of the layout with the given looks; a null disabled look has none.
    std::unique_ptr<GameBtnMenuEntry> entry(std::shared_ptr<platform::DisplayObject> enabled,
                                            std::shared_ptr<platform::DisplayObject> disabled);
    void raiseOnTap(const std::shared_ptr<platform::DisplayObject>& view, std::string_view event);

    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> refresh_;
    std::unique_ptr<GameBtnMenuEntry> magic_;
    std::unique_ptr<GameBtnMenuEntry> ownerKick_;
    std::unique_ptr<GameBtnMenuEntry> voteKick_;
    std::unique_ptr<GameBtnMenuEntry> qieMai_;
    // The text variant's music entry: the music-off button as its enabled look and the
    // music-on button as its disabled one.
    std::unique_ptr<GameBtnMenuEntry> music_;
    std::shared_ptr<TuiChuGameBtn> exit_ = std::make_shared<TuiChuGameBtn>();
    std::vector<platform::Subscription> taps_;
};

}  // namespace zado::ui::table
