#include "common/channelhost/ScriptedChannelHost.h"

#include <memory>

#include "common/channelhost/ScriptedFenwaExtensionUtil.h"
#include "common/channelhost/ScriptedJyExtensionUtil.h"
#include "common/channelhost/ScriptedOstrelExtensionUtil.h"
#include "common/channelhost/ScriptedPalvexExtensionUtil.h"
#include "common/channelhost/ScriptedRundoExtensionUtil.h"
#include "zado/util/Edition.h"

namespace common::channelhost {

bool ScriptedChannelHost::handIn(channelevent::ChannelUtilReceiver& receiver,
                                 const std::string& editionKey, GameAccountRegistrar& registrar,
                                 platform::EventLoop& loop,
                                 const ScriptedChannelAccount::Script& script) {
    using Id = zado::util::Edition::Id;
    switch (zado::util::Edition::of(editionKey).id) {
        case Id::Ostrel:
            receiver.setostrelExtensionUtil(
                std::make_shared<ScriptedOstrelExtensionUtil>(registrar, script, loop));
            return true;
        case Id::Palvex:
            receiver.setPalvexExtensionUtil(
                std::make_shared<ScriptedPalvexExtensionUtil>(registrar, script, loop));
            return true;
        case Id::Fenwa:
            // Not yet initialised at the hand-in: the login starts on "init_complete_event".
            receiver.setFenwaExtensionUtil(
                std::make_shared<ScriptedFenwaExtensionUtil>(registrar, script, false, loop));
            return true;
        case Id::Rundo:
            receiver.setRundoExtensionUtil(
                std::make_shared<ScriptedRundoExtensionUtil>(registrar, script, loop));
            return true;
        case Id::Jy:
            receiver.setJyExtensionUtil(
                std::make_shared<ScriptedJyExtensionUtil>(registrar, script, loop));
            return true;
        case Id::OwnAccount:
        case Id::OtherKey:
            break;
    }
    return false;
}

}  // namespace common::channelhost
