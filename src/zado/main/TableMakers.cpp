/*
 * Bundles the callbacks through which a table gets its screen, voice room, prompt and GPU layer.
 * The GPU view holder is a static of ChoiceSeat that makeGpuViewHolder fills. The callbacks look
 * it up when they run, not when the bundle is built, so it may be made after services() but has to
 * exist before a table needs it.
 */
#include "zado/main/TableMakers.h"

#include <memory>
#include <string>
#include <utility>

#include "zado/ui/lobby/GameGpuUI.h"
#include "zado/ui/table/GamePane.h"
#include "zado/userplayer/ChoiceSeat.h"
#include "zado/userplayer/RtmpVoiceRoom.h"

namespace zado::main {

userplayer::TableServices TableMakers::services(platform::EventLoop& loop,
                                                web::WebRequestPoster* poster,
                                                platform::VoiceDevices* voices,
                                                roles::ShellFeedback& feedback) {
    using userplayer::ChoiceSeat;
    // The callbacks keep references and raw pointers, so the loop, poster, voice devices and
    // feedback must outlive every copy of the bundle.
    return {
        .tableScreen =
            [&loop, poster](std::shared_ptr<killrw::RenWuUtil> renWuUtil,
                            const util::TableVariant::Traits& variant) {
                const auto& gpuUI = ChoiceSeat::gameGpuUI;
                // Without a holder the screen is still built, with a null chat pane.
                return std::make_shared<ui::table::GamePane>(
                    std::move(renWuUtil), variant, loop, gpuUI ? gpuUI->getGameChatPane() : nullptr,
                    poster);
            },
        .voiceRoom = [voices](userplayer::VoiceRoomContext context)
            -> std::shared_ptr<userplayer::VoiceRoom> {
            // A client without voice devices gets no voice room, so the caller must accept null.
            if (voices == nullptr) {
                return nullptr;
            }
            return std::make_shared<userplayer::RtmpVoiceRoom>(std::move(context), voices);
        },
        .prompt = [&feedback](const std::string& text) { feedback.setMessage(text); },
        .showTableGpuLayer =
            [] {
                if (const auto& holder = ChoiceSeat::gameGpuUI) {
                    holder->addShape();
                    holder->showGameLogicGpuUI();
                }
            },
    };
}

void TableMakers::makeGpuViewHolder() {
    // An existing holder is kept, since replacing it would part those already using it from those
    // that look it up later.
    if (userplayer::ChoiceSeat::gameGpuUI == nullptr) {
        userplayer::ChoiceSeat::gameGpuUI = std::make_shared<ui::lobby::GameGpuUI>();
    }
}

}  // namespace zado::main
