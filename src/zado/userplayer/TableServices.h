#pragma once

#include <functional>
#include <memory>
#include <string>

#include "killrw/RenWuUtil.h"
#include "zado/ui/table/TableScreen.h"
#include "zado/userplayer/VoiceRoom.h"
#include "zado/util/TableVariant.h"

namespace zado::userplayer {

// What the shell hands each table engine: the maker of its table screen, the maker of its
// voice room, the shared prompt and the GPU layer's table form. A maker may be absent: the
// engine then has no screen (and cannot open a table) or no voice.
struct TableServices {
    // Builds the table screen of the variant with the figure catalogue holder; throws when it
    // cannot.
    std::function<std::shared_ptr<ui::table::TableScreen>(std::shared_ptr<killrw::RenWuUtil>,
                                                          const util::TableVariant::Traits&)>
        tableScreen = {};
    // The voice variant's room for a table; none when the client has no voice devices.
    std::function<std::shared_ptr<VoiceRoom>(VoiceRoomContext)> voiceRoom = {};
    std::function<void(const std::string&)> prompt = {};
    // The GPU layer as a table shows it: the blocker goes on first, so the table's GPU view
    // shown above it stays touchable and the table list below takes no touches.
    std::function<void()> showTableGpuLayer = {};
};

}  // namespace zado::userplayer
