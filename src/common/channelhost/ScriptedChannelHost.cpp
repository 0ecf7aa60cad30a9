#include "common/channelhost/ScriptedChannelHost.h"

#include <memory>

#include "common/channelhost/ScriptedFenwaExtensionUtil.h"
#include "common/channelhost/ScriptedJyExtensionUtil.h"
#include "common/channelhost/ScriptedOstrelExtensionUtil.h"
#include "common/channelhost/ScriptedPalvexExtensionUtil.h"
#include "common/channelhost/ScriptedRundoExtensionUtil.h"

namespace common::channelhost {

bool ScriptedChannelHost::handIn(zado::main::ChannelLogin& channelLogin,
                                 const std::string& editionKey, platform::HttpClient& http,
                                 const ScriptedChannelAccount::Script& script) {
    if (editionKey == "ostrel") {
        channelLogin.setostrelExtensionUtil(
            std::make_shared<ScriptedOstrelExtensionUtil>(http, script));
    } else if (editionKey == "palvex") {
        channelLogin.setPalvexExtensionUtil(
            std::make_shared<ScriptedPalvexExtensionUtil>(http, script));
    } else if (editionKey == "fenwassvs") {
        // Not yet initialised at the hand-in: the login starts on "init_complete_event".
        channelLogin.setFenwaExtensionUtil(
            std::make_shared<ScriptedFenwaExtensionUtil>(http, script, false));
    } else if (editionKey == "rundo") {
        channelLogin.setRundoExtensionUtil(
            std::make_shared<ScriptedRundoExtensionUtil>(http, script));
    } else if (editionKey == "jy") {
        channelLogin.setJyExtensionUtil(std::make_shared<ScriptedJyExtensionUtil>(http, script));
    } else {
        return false;
    }
    return true;
}

}  // namespace common::channelhost
