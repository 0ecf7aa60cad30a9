#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/GpuPane.h"
#include "common/util/StaticGpuPaneContainer.h"
#include "platform/display/ViewFinder.h"
#include "support/RecordingLobbyShell.h"
#include "support/RecordingMessageSink.h"
#include "support/SharedPromptFeedback.h"
#include "support/ShellFixture.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/entity/UserEntity.h"
#include "zado/main/TableMakers.h"
#include "zado/socketdata/MessageRoutes.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/ui/shell/LaBaUI.h"
#include "zado/ui/shell/MessageSimUI.h"
#include "zado/ui/shell/SystemInfomationForm.h"
#include "zado/userplayer/ChoiceSeat.h"
#include "zado/userplayer/GameLogicEngine.h"

namespace zado::testsupport {

// A lobby controller on a stage with the shell's prompt and system message, the GPU root, the
// routes of the game socket, a recording sink and a recording lobby shell; the player is user
// 42 of voice room 1.
class LobbyFixture : public ShellFixture {
protected:
    LobbyFixture() {
        common::PublicCommonUICollection::setCommonPromptUI(prompt);
        common::PublicCommonUICollection::setCommonSysMessageUI(sysMessage);
        common::PublicCommonUICollection::setCommonLaBaUI(laBa);
        ::common::util::StaticGpuPaneContainer::Gpu_Pane = gpuRoot;
        main::TableMakers::makeGpuViewHolder();
        user->setUid(42);
        user->setRequestURL("Zado");
        user->setGameroomid(1);
        user->setCDNUrl("http://cdn");
        stage.addChild(choiceSeat);
    }

    // The shell's order after the game server's login reply, in a room of the variant (none
    // chosen unless given), which the shell hands the controller and the GPU view holder.
    void handOver(const util::TableVariant::Traits& variant = util::TableVariant::of("")) {
        choiceSeat->setVariant(variant);
        userplayer::ChoiceSeat::gameGpuUI->setVariant(variant);
        choiceSeat->setIsShow(1);
        choiceSeat->setChoiceSeat(user, nullptr);
        choiceSeat->startChoiceSeat();
        choiceSeat->setGameSocket(sink);
        choiceSeat->clickBottomFunction(userplayer::ChoiceSeat::HALL_PAGE);
        choiceSeat->initChoiceSeat();
        choiceSeat->initGameLogicEngine(variant);
        choiceSeat->showBottomFunctionUI();
    }

    // A new controller (with a new lobby shell) in place of the one shown; the old one and
    // its routes are gone.
    void rebuildChoiceSeat() {
        rebuildChoiceSeat([this](auto) { return shell; });
    }
    void rebuildChoiceSeat(userplayer::ChoiceSeat::LobbyShellFactory factory) {
        stage.removeChild(choiceSeat.get());
        choiceSeat.reset();
        shell = std::make_shared<RecordingLobbyShell>();
        choiceSeat = std::make_shared<userplayer::ChoiceSeat>(loop, feedback, routes,
                                                              std::move(factory), tables);
        stage.addChild(choiceSeat);
    }

    // One message from the server, its kind first, through the game socket's routes.
    void deliver(const std::vector<std::string>& items) {
        routes.route(socketdata::ParsedMessage(items));
    }
    // The lobby after the hand-over, seated at table 7 and with nothing sent or logged since.
    void sitAtTable() {
        handOver();
        deliver({"SitDownTable", "7", "房间一"});
        sink->sent.clear();
        shell->calls.clear();
    }

    userplayer::GameLogicEngine& engine() { return *choiceSeat->gameLogicEngine(); }
    bool promptShows(std::string_view text) const {
        return prompt->parent() != nullptr && platform::ViewFinder::containsText(*prompt, text);
    }
    bool sysMessageShown() const { return sysMessage->parent() != nullptr; }
    // The loudspeaker line's text.
    platform::DisplayObject& laBaText() {
        return *platform::ViewFinder::findByName(*laBa, "messageText");
    }
    bool isChild(const platform::DisplayObject& view) const {
        return view.parent() == choiceSeat.get();
    }

    std::shared_ptr<ui::shell::MessageSimUI> prompt =
        std::make_shared<ui::shell::MessageSimUI>(loop);
    std::shared_ptr<ui::shell::SystemInfomationForm> sysMessage =
        std::make_shared<ui::shell::SystemInfomationForm>();
    platform::Subscription promptShown = prompt->addEventListener(
        ui::shell::MessageSimUI::kAddEvent, [this] { stage.addChild(prompt); });
    platform::Subscription sysMessageAdded = sysMessage->addEventListener(
        ui::shell::SystemInfomationForm::kAddEvent, [this] { stage.addChild(sysMessage); });
    std::shared_ptr<ui::shell::LaBaUI> laBa = std::make_shared<ui::shell::LaBaUI>(loop);
    std::shared_ptr<::common::ui::GpuPane> gpuRoot = std::make_shared<::common::ui::GpuPane>();
    socketdata::MessageRoutes routes;
    std::shared_ptr<RecordingMessageSink> sink = std::make_shared<RecordingMessageSink>();
    std::shared_ptr<RecordingLobbyShell> shell = std::make_shared<RecordingLobbyShell>();
    std::shared_ptr<entity::UserEntity> user = std::make_shared<entity::UserEntity>();
    SharedPromptFeedback feedback;
    // The running client's table services, without web service and voice.
    userplayer::TableServices tables =
        main::TableMakers::services(loop, nullptr, nullptr, feedback);
    std::shared_ptr<userplayer::ChoiceSeat> choiceSeat = std::make_shared<userplayer::ChoiceSeat>(
        loop, feedback, routes, [this](auto) { return shell; }, tables);
};

}  // namespace zado::testsupport
