#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "killrw/RenWuUtil.h"
#include "platform/display/DisplayObject.h"
#include "zado/entity/UserEntity.h"
#include "zado/socketdata/MessageSink.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::lobby {

// The lobby shell (GameChoiceTableScrollPane: the hall, the personal panel, the discover screen
// and the overlays) as the lobby controller drives it. The controller shows the shell's view
// as its first child and reaches the screens inside only through these operations.
class LobbyShell {
public:
    // Table strings under "chairStatus" + table id.
    using ChairStatusData = std::map<std::string, std::string>;

    // The named events that the shell's view raises for the lobby controller, beside
    // util::DefinitionEventName's QuickEnterGameEvent and KILLGAMELIHUNSUCCESS. The screens
    // that raise them, the shell that relays them, the controller and the tests use these names.
    struct Events {
        // The discover screen's way back to the choice of room type.
        static inline const std::string kSelectGame = "ClickSelectGameEvent";
        // The discover screen's leaderboards entry.
        static inline const std::string kLeaderboards = "ClickPaiHangBtnEvent";
    };

    virtual ~LobbyShell() = default;

    virtual std::shared_ptr<platform::DisplayObject> view() = 0;

    // The connection the wardrobe writes its save notice on.
    virtual void setGameSocket(std::shared_ptr<socketdata::MessageSink> gameSocket) = 0;
    virtual void setMyUserEntity(std::shared_ptr<entity::UserEntity> myUserEntity) = 0;
    // Shows the tab "3" (hall), "4" (discover) or "5" (personal panel).
    virtual void showFunctionUI(const std::string& type) = 0;
    // The personal panel's grade for a net score.
    virtual void setLobbyGrade(int score) = 0;
    // The beans in the personal panel, the shop and the wardrobe.
    virtual void setMoneyText(double money) = 0;
    virtual void setSilverText(double silver) = 0;
    // The personal record screen's counts; it recomputes its rates and net score.
    virtual void updateWoDeTongJi(const std::string& win, const std::string& lose,
                                  const std::string& known, const std::string& charm) = 0;
    // The personal panel refreshed from the record: name, beans, grade, background, figure, pet.
    virtual void setMyRW(const entity::UserEntity& record) = 0;
    // The panel's pet for the body model; an empty pet string removes it.
    virtual void showPetFigure(int yuanXingId, const std::string& cdnUrl,
                               const std::string& petFigureStr) = 0;
    // The panel's big picture.
    virtual void showDialogPic(const std::string& url) = 0;
    // The family screen's data asked for again with the record and the game socket the shell
    // holds, whether or not the screen is shown.
    virtual void initFamilyInfo() = 0;

    // Whether the hall's table list has been built from a complete catalogue.
    virtual bool getInitFlag() const = 0;
    virtual void setInitFlag(bool flag) = 0;
    // The hall's table list: the tables 1 to tableCount, each read under its key.
    virtual void setGameAllTableMessageInfo(int tableCount, const ChairStatusData& chairStatusData,
                                            const std::string& requestURL) = 0;
    // One table's row rebuilt from its new string.
    virtual void setTableChoiceMessageInfo(int tableId, const std::string& tableChoiceMessage) = 0;
    // The hall's chosen table, -1 for none.
    virtual int getSelTableId() const = 0;
    // A room was chosen or forgotten: the record, the leaderboards and the shop ask for its
    // variant's data from now on.
    virtual void setVariant(const util::TableVariant::Traits& variant) = 0;
};

// Builds the lobby shell with the figure catalogue holder; none when it gives none.
using LobbyShellFactory =
    std::function<std::shared_ptr<LobbyShell>(std::shared_ptr<killrw::RenWuUtil>)>;

}  // namespace zado::ui::lobby
