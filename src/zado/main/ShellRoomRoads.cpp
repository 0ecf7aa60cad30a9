#include "zado/main/ShellRoomRoads.h"

#include <memory>
#include <utility>

#include "zado/community/FamilyUI.h"
#include "zado/community/ForumUI.h"
#include "zado/community/HunLiDianTangUI.h"
#include "zado/main/ShopMaker.h"
#include "zado/main/TableMakers.h"
#include "zado/main/WardrobeMaker.h"
#include "zado/ui/lobby/GameLobbyTableInfoRealListUI.h"
#include "zado/ui/lobby/ScrollPaneLobbyShell.h"
#include "zado/userplayer/ChoiceSeat.h"

namespace zado::main {

namespace {

// Every lobby controller's shell: the real lobby screens, the shop and the wardrobe over the GPU
// view holder that the lobby controllers and the table share.
ui::lobby::LobbyShellFactory lobbyShells(web::WebRequestPoster& poster,
                                         roles::ShellFeedback& feedback,
                                         platform::EventLoop& loop) {
    return [&poster, &feedback, &loop](std::shared_ptr<killrw::RenWuUtil> renWuUtil) {
        TableMakers::makeGpuViewHolder();
        auto makers =
            ui::lobby::ScrollPaneLobbyShell::screenMakers(poster, feedback, renWuUtil, loop);
        makers.shop = [renWuUtil, &poster, &loop] {
            return ShopMaker::make(renWuUtil, poster, loop);
        };
        makers.wardrobe = [renWuUtil, &poster, &loop] {
            return WardrobeMaker::make(renWuUtil, poster, loop);
        };
        makers.family = community::FamilyUI::maker(poster, loop);
        makers.zadoAllPost = community::ForumUI::maker(poster, renWuUtil, "zadoAllPostUI",
                                                       community::ForumUI::kZadoAllPost, loop);
        makers.zadoAllTeacherPost =
            community::ForumUI::maker(poster, renWuUtil, "zadoAllTeacherPostUI",
                                      community::ForumUI::kZadoAllTeacherPost, loop);
        makers.hunLiDianTang = community::HunLiDianTangUI::maker(poster, feedback, renWuUtil, loop);
        return std::make_shared<ui::lobby::ScrollPaneLobbyShell>(
            std::move(renWuUtil), userplayer::ChoiceSeat::gameGpuUI, std::move(makers), loop);
    };
}

}  // namespace

ShellRoomRoads::ShellRoomRoads(Roles roles, Parts parts)
    : layers_(parts.shell),
      session_(roles.state, roles.dialogs, roles.navigation, roles.channelHooks, layers_,
               parts.sockets, parts.loop),
      handOver_(roles.state, roles.dialogs, roles.navigation, roles.channelHooks,
                {parts.loop, layers_, session_, parts.gpuTouchBlocker, parts.poster,
                 lobbyShells(parts.poster, roles.dialogs, parts.loop),
                 TableMakers::services(parts.loop, &parts.poster, parts.voices, roles.dialogs)}),
      roomChoice_(roles.state, roles.dialogs, roles.navigation, roles.channelHooks,
                  {layers_, session_, handOver_}) {
    auto* askForm = &parts.askForm;
    askFormShown_ =
        askForm->addEventListener(ui::shell::CommonAskForm::kShowEvent, [this, askForm] {
            if (const auto& info = askForm->getEventInfoObject()) {
                handOver_.showAskForm(*info);
            }
        });
    enterGameRoom_ = askForm->addEventListener(
        ui::lobby::GameLobbyTableInfoRealListUI::ENTER_GAME_ROOM_EVENT, [this, askForm] {
            if (const auto& info = askForm->getEventInfoObject()) {
                handOver_.enterGameRoom(*info);
            }
        });
    backKey_ = parts.stage.onBackKey([this] { handOver_.handleKeys(); });
}

}  // namespace zado::main
