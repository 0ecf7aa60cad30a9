#pragma once

#include <string>

#include "common/channelhost/ScriptedChannelAccount.h"
#include "platform/http/HttpClient.h"
#include "zado/main/ChannelLogin.h"

namespace common::channelhost {

// The host of a channel edition on a machine without the channel's SDK: it builds the scripted
// utility of the edition and hands it in, as a channel host does after the login screen is set
// up. The channel account starts without a game account, so the first login shows the
// nickname form and creates one on the web service.
class ScriptedChannelHost {
public:
    // Does nothing for a key that is no channel edition; returns whether a utility was handed in.
    static bool handIn(zado::main::ChannelLogin& channelLogin, const std::string& editionKey,
                       platform::HttpClient& http,
                       const ScriptedChannelAccount::Script& script = {});
};

}  // namespace common::channelhost
