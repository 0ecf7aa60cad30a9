#pragma once

#include <string>

#include "common/channelevent/ChannelUtilReceiver.h"
#include "common/channelhost/GameAccountRegistrar.h"
#include "common/channelhost/ScriptedChannelAccount.h"

namespace common::channelhost {

// The host of a channel edition on a machine without the channel's SDK: it builds the scripted
// utility of the edition and hands it in, as a channel host does after the login screen is set
// up. The channel account starts without a game account, so the first login shows the
// nickname form and creates one through the registrar.
class ScriptedChannelHost {
public:
    // Does nothing for a key that is no channel edition; returns whether a utility was handed in.
    static bool handIn(channelevent::ChannelUtilReceiver& receiver, const std::string& editionKey,
                       GameAccountRegistrar& registrar, platform::EventLoop& loop,
                       const ScriptedChannelAccount::Script& script = {});
};

}  // namespace common::channelhost
