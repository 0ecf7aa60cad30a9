#pragma once

#include "platform/loop/EventLoop.h"
#include "platform/voice/VoiceDevices.h"
#include "zado/roles/ShellFeedback.h"
#include "zado/userplayer/TableServices.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::main {

// The running client's table services: the real table screen on the loop, whose gift picker
// asks the web service through the poster (none without one) and whose room-chat logs show
// through the GPU holder's chat pane, the voice room on the client's devices, the shell's prompt
// and the GPU holder's table form.
class TableMakers {
public:
    static userplayer::TableServices services(platform::EventLoop& loop,
                                              web::WebRequestPoster* poster,
                                              platform::VoiceDevices* voices,
                                              roles::ShellFeedback& feedback);
    // Makes the GPU view holder the lobby controllers and the table share, when it is missing.
    static void makeGpuViewHolder();
};

}  // namespace zado::main
