#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "zado/entity/UserEntity.h"
#include "zado/socketdata/MessageSink.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::lobby {

// How the lobby shell gets the screens that other parts of the client build: each maker gives
// the view with the few operations the shell calls on it. The views raise their own events
// ("ClickSelectGameEvent", "ClickPaiHangBtnEvent", "ClosePaiHangBangEvent",
// "ZadoGameLiHunSuccess", "CloseMyRecordEvent", "clickShopUICloseBtn", "PropBuySuccess",
// "clickMyFigureUICloseBtn"). A maker left empty leaves its slot empty, and every operation
// on an empty slot does nothing.
struct LobbyScreenMakers {
    using View = std::shared_ptr<platform::DisplayObject>;
    using Record = std::shared_ptr<entity::UserEntity>;
    using Init = std::function<void(const Record&)>;
    // Hands the overlay the variant of the room chosen or forgotten.
    using SetVariant = std::function<void(const util::TableVariant::Traits&)>;

    // The leaderboards: init requests the first board.
    struct Overlay {
        View view;
        Init init;
        SetVariant setVariant = {};
    };
    // The personal record, with its four counts (wins, losses, fame, charm) as texts.
    struct RecordOverlay {
        View view;
        Init init;
        std::function<void(const std::string& win, const std::string& lose,
                           const std::string& known, const std::string& charm)>
            updateData;
        SetVariant setVariant = {};
    };
    // The prop shop and the wardrobe: their own bean counters; the wardrobe may write on the
    // game socket; the shop tells the flag of the prop card that took effect last.
    struct BeanOverlay {
        View view;
        Init init;
        std::function<void(double)> setMoneyText;
        std::function<void(double)> setSilverText;
        std::function<void(std::shared_ptr<socketdata::MessageSink>)> setGameSocket = {};
        std::function<std::string()> propFlg = {};
        SetVariant setVariant = {};
    };

    // A community screen: init hands it the player's record and the game socket it writes on;
    // reportMoneyTo, when set, is given where the screen reports a new gold-bean balance. It
    // takes itself off the shell when closed.
    struct CommunityOverlay {
        View view;
        std::function<void(const Record&, const std::shared_ptr<socketdata::MessageSink>&)> init;
        std::function<void(std::function<void(double)>)> reportMoneyTo = {};
    };

    std::function<View()> discover;
    std::function<Overlay()> leaderboards;
    std::function<RecordOverlay()> record;
    std::function<BeanOverlay()> shop;
    std::function<BeanOverlay()> wardrobe;
    std::function<CommunityOverlay()> family;
    // The general forum and the master-apprentice forum.
    std::function<CommunityOverlay()> zadoAllPost;
    std::function<CommunityOverlay()> zadoAllTeacherPost;
    std::function<CommunityOverlay()> hunLiDianTang;
};

}  // namespace zado::ui::lobby
