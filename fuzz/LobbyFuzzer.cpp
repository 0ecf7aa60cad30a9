// Plays a stream from the game server to the lobby controller after its hand-over, as user 42
// of voice room 1, with a recording lobby shell: the catalogue, the table status updates, the
// seating replies and the account notices, routed as the game socket routes them. The table
// engine is left out (building its screen would cost most of each run); the table_engine target
// plays the table's kinds. Then the
// hall's table list is built from the stored catalogue and shown in each order. The lobby keeps
// no table string longer than a real table's.
#include <memory>

#include "FuzzMessages.h"
#include "FuzzSupport.h"
#include "common/ui/GpuPane.h"
#include "common/util/StaticGpuPaneContainer.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "support/RecordingLobbyShell.h"
#include "support/RecordingMessageSink.h"
#include "support/SharedPromptFeedback.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/entity/UserEntity.h"
#include "zado/socketdata/MessageRoutes.h"
#include "zado/socketdata/TableStatus.h"
#include "zado/ui/lobby/GameLobbyTableInfoRealListUI.h"
#include "zado/ui/shell/LaBaUI.h"
#include "zado/ui/shell/MessageSimUI.h"
#include "zado/ui/shell/SystemInfomationForm.h"
#include "zado/userplayer/ChoiceSeat.h"
#include "zado/util/TableVariant.h"

namespace {

using zado::userplayer::ChoiceSeat;

void showTableList(const ChoiceSeat& choiceSeat, const zado::util::TableVariant::Traits& variant) {
    for (const auto& [key, tableString] : choiceSeat.allTableStatusData()) {
        zado::fuzz::require(tableString.size() <= zado::socketdata::TableStatus::kStringCeiling);
    }
    // The rows of the first twelve groups: every row is read alike, and a row costs its texts.
    constexpr int kShownTables = 48;
    zado::ui::lobby::GameLobbyTableInfoRealListUI list;
    list.setVariant(variant);
    list.buildAllTableInfo(kShownTables, choiceSeat.allTableStatusData(), "Zado");
    for (const char* order : {"Default", "RenShu", "YouXiJinCheng", "Grade", "FangJianMingCheng"}) {
        for (int area : {0, 2}) {
            list.showTableListByType(order, 1, area);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zado::fuzz::prepareControllerTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using zado::common::PublicCommonUICollection;
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::setCurrent(&loop);
    {
        PublicCommonUICollection::setCommonPromptUI(
            std::make_shared<zado::ui::shell::MessageSimUI>(loop));
        PublicCommonUICollection::setCommonSysMessageUI(
            std::make_shared<zado::ui::shell::SystemInfomationForm>());
        PublicCommonUICollection::setCommonLaBaUI(std::make_shared<zado::ui::shell::LaBaUI>(loop));
        ::common::util::StaticGpuPaneContainer::Gpu_Pane =
            std::make_shared<::common::ui::GpuPane>();
        zado::socketdata::MessageRoutes routes;
        auto shell = std::make_shared<zado::testsupport::RecordingLobbyShell>();
        auto sink = std::make_shared<zado::testsupport::RecordingMessageSink>();
        auto user = std::make_shared<zado::entity::UserEntity>();
        user->setUid(42);
        user->setRequestURL("Zado");
        user->setGameroomid(1);
        zado::testsupport::SharedPromptFeedback feedback;
        auto choiceSeat =
            std::make_shared<ChoiceSeat>(loop, feedback, routes, [shell](auto) { return shell; });
        bool handedOver = false;
        zado::fuzz::forEachMessage(
            zado::fuzz::inputText(data, size), [&](const zado::socketdata::ParsedMessage& message) {
                if (!handedOver) {
                    // The input's variant, as the room choice would have handed it over.
                    choiceSeat->setVariant(zado::util::TableVariant::current());
                    choiceSeat->setIsShow(1);
                    choiceSeat->setChoiceSeat(user, nullptr);
                    choiceSeat->startChoiceSeat();
                    choiceSeat->setGameSocket(sink);
                    choiceSeat->initChoiceSeat();
                    handedOver = true;
                }
                routes.route(message);
                loop.advance(100);
            });
        showTableList(*choiceSeat, zado::util::TableVariant::current());
        loop.advance(60 * 1000);
        ::common::util::StaticGpuPaneContainer::Gpu_Pane.reset();
        PublicCommonUICollection::reset();
    }
    loop.advance(0);
    platform::EventLoop::setCurrent(nullptr);
    return 0;
}
