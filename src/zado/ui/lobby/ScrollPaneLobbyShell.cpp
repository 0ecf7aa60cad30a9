/*
 * Connects the lobby pane's events to the screens they open and forwards the controller's calls to
 * that pane. The constructor registers its listeners through onEvent, which logs standard
 * exceptions and goes no further with them; the openings also pass through opensWithRecord, which
 * refreshes the panel and hands the stored record to a pane method. Until setMyUserEntity has
 * supplied a record, refreshing does nothing. Apart from this, screenMakers builds factories whose
 * callbacks hold their screens weakly.
 */
#include "zado/ui/lobby/ScrollPaneLobbyShell.h"

#include <exception>
#include <utility>

#include "platform/log/Log.h"
#include "zado/ui/lobby/DiscoverUI.h"
#include "zado/ui/lobby/PaiHangBangUI.h"
#include "zado/ui/lobby/PersonalPanelRefresh.h"
#include "zado/ui/lobby/ShuJuTongJiUI.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::ui::lobby {

namespace {

using util::DefinitionEventName;

}  // namespace

LobbyScreenMakers ScrollPaneLobbyShell::screenMakers(
    web::WebRequestPoster& poster, roles::ShellFeedback& feedback,
    const std::shared_ptr<killrw::RenWuUtil>& renWuUtil, platform::EventLoop& loop) {
    LobbyScreenMakers makers;
    makers.discover = [] { return std::make_shared<DiscoverUI>(); };
    // The poster, the feedback and the loop are captured by reference, so the loop too must live
    // until the last screen is made; the catalogue is shared and kept alive by the maker itself.
    makers.leaderboards = [&poster, &feedback, renWuUtil, &loop] {
        auto board = std::make_shared<PaiHangBangUI>(poster, feedback, renWuUtil, loop);
        // The callbacks hold the board weakly, so keeping them does not keep the screen alive, and
        // once it is destroyed they do nothing.
        const std::weak_ptr<PaiHangBangUI> weak = board;
        return LobbyScreenMakers::Overlay{board,
                                          [weak](const LobbyScreenMakers::Record& record) {
                                              if (const auto shown = weak.lock()) {
                                                  shown->initPaiHangBang(record);
                                              }
                                          },
                                          [weak](const util::TableVariant::Traits& variant) {
                                              if (const auto shown = weak.lock()) {
                                                  shown->setVariant(variant);
                                              }
                                          }};
    };
    makers.record = [&poster, &feedback] {
        auto record = std::make_shared<ShuJuTongJiUI>(poster, feedback);
        // The same weak hold as for the leaderboards, with one callback more: the four texts that
        // update a record screen already made.
        const std::weak_ptr<ShuJuTongJiUI> weak = record;
        return LobbyScreenMakers::RecordOverlay{
            record,
            [weak](const LobbyScreenMakers::Record& player) {
                if (const auto shown = weak.lock()) {
                    shown->initShuJuTongJi(player);
                }
            },
            [weak](const std::string& win, const std::string& lose, const std::string& known,
                   const std::string& charm) {
                if (const auto shown = weak.lock()) {
                    shown->updateData(win, lose, known, charm);
                }
            },
            [weak](const util::TableVariant::Traits& variant) {
                if (const auto shown = weak.lock()) {
                    shown->setVariant(variant);
                }
            }};
    };
    return makers;
}

ScrollPaneLobbyShell::ScrollPaneLobbyShell(std::shared_ptr<killrw::RenWuUtil> renWuUtil,
                                           std::shared_ptr<GpuViewHolder> gameGpuUI,
                                           LobbyScreenMakers makers, platform::EventLoop& loop)
    : pane_(std::make_shared<GameChoiceTableScrollPane>(std::move(renWuUtil), std::move(gameGpuUI),
                                                        std::move(makers), loop)) {
    // The handlers read myUserEntity_ when an event fires, not when they are registered, so they
    // can be set up here before any record is known.
    opensWithRecord(DefinitionEventName::CLICKWODETONGJIBTN,
                    &GameChoiceTableScrollPane::showWoDeTongJi);
    opensWithRecord(DefinitionEventName::CLICKWODEXINGXIANGBTN,
                    &GameChoiceTableScrollPane::showWoDeXingXiang);
    opensWithRecord(DefinitionEventName::CLICKDAOJUSHANGCHENGBTN,
                    &GameChoiceTableScrollPane::showDaoJuShangCheng);
    opensWithRecord(Events::kLeaderboards, &GameChoiceTableScrollPane::showPaiHangBang);
    opensWithRecord(DefinitionEventName::CLICKFAMILYBTN, &GameChoiceTableScrollPane::showFamilyBtn);
    opensWithRecord(DefinitionEventName::CLICKFRIENDCENTERBTN,
                    &GameChoiceTableScrollPane::showZadoAllPost);
    opensWithRecord(DefinitionEventName::CLICKSHITUXINXIBTN,
                    &GameChoiceTableScrollPane::showZadoAllTeacherPost);
    opensWithRecord(DefinitionEventName::CLICKHUNLIDIANTANGBTN,
                    &GameChoiceTableScrollPane::showHunYinDianTang);
    // Closing needs no record passed on, so these two events use onEvent directly and call
    // refreshPanel themselves.
    onEvent(DefinitionEventName::CLICKSHOPUICLOSEBTN, [this] {
        refreshPanel();
        pane_->removeDaoJuShangChengUI();
    });
    onEvent(DefinitionEventName::CLICKMYFIGUREUICLOSEBTN, [this] {
        refreshPanel();
        pane_->removeWoDeXingXiangUI();
    });
    onEvent(Events::kSelectGame, [this] { leaveLobby(); });
}

void ScrollPaneLobbyShell::onEvent(const std::string& event, std::function<void()> step) {
    // The name is copied and the step moved into the listener because both must outlive this call.
    // The refresh is part of the step where it is wanted: the one for kSelectGame runs without it.
    // An exception ends the whole step, so whatever follows the failing call in it is skipped; one
    // not derived from std::exception passes through to the dispatcher.
    listening_.push_back(pane_->addEventListener(event, [event, step = std::move(step)] {
        try {
            step();
        } catch (const std::exception& error) {
            ZADO_LOG(Debug, "lobby: " << event << " failed: " << error.what());
        }
    }));
}

// The opening is a pointer to a pane method, so one handler body serves all eight screens. With no
// record stored the refresh is skipped, but the pane method is still called and receives a null
// pointer.
void ScrollPaneLobbyShell::opensWithRecord(const std::string& event, Opening opening) {
    onEvent(event, [this, opening] {
        refreshPanel();
        ((*pane_).*opening)(myUserEntity_);
    });
}

void ScrollPaneLobbyShell::refreshPanel() {
    if (myUserEntity_) {
        PersonalPanelRefresh::setMyRW(*pane_, *myUserEntity_);
    }
}

// Draws the record it is given without storing it; a later refreshPanel still reads the one from
// setMyUserEntity.
void ScrollPaneLobbyShell::setMyRW(const entity::UserEntity& record) {
    PersonalPanelRefresh::setMyRW(*pane_, record);
}

void ScrollPaneLobbyShell::leaveLobby() {
    pane_->removeDiscoverUI();
    pane_->removeAllXuanZeUI();
}

void ScrollPaneLobbyShell::setGameSocket(std::shared_ptr<socketdata::MessageSink> gameSocket) {
    pane_->setGameSocket(std::move(gameSocket));
}

void ScrollPaneLobbyShell::setMyUserEntity(std::shared_ptr<entity::UserEntity> myUserEntity) {
    // Copied before the next statement moves the parameter away. The shell shares the record with
    // its caller, so changes made to it there appear at the next refresh without another call
    // here.
    myUserEntity_ = myUserEntity;
    pane_->setMyUserEntity(std::move(myUserEntity));
}

void ScrollPaneLobbyShell::showFunctionUI(const std::string& type) {
    // The personal tab shows the panel, which must show the record as it is now.
    if (type == GameChoiceTableScrollPane::PERSONAL_TAB) {
        refreshPanel();
    }
    pane_->showFunctionUI(type);
}

void ScrollPaneLobbyShell::setGameAllTableMessageInfo(int tableCount,
                                                      const ChairStatusData& chairStatusData,
                                                      const std::string& requestURL) {
    pane_->setGameAllTableMessageInfo(tableCount, chairStatusData, requestURL);
}

void ScrollPaneLobbyShell::setTableChoiceMessageInfo(int tableId,
                                                     const std::string& tableChoiceMessage) {
    pane_->setTableChoiceMessageInfo(tableId, tableChoiceMessage);
}

}  // namespace zado::ui::lobby
