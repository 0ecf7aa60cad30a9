#include "zado/main/RoomChoice.h"

#include <exception>

#include "platform/log/Log.h"
#include "zado/main/TableMakers.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/TableVariant.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::main {

namespace {

using ui::shell::BottomFunctionUI;
using ui::shell::RoomTypeTable;
using ui::shell::SelectGameTypeUI;
using util::ApplicationConst;
using util::ZadoGameConst;

}  // namespace

RoomChoice::RoomChoice(ShellState& state, roles::ShellFeedback& feedback,
                       roles::ShellNavigation& navigation, roles::ChannelHooks& channelHooks,
                       Parts parts)
    : state_(state),
      feedback_(feedback),
      navigation_(navigation),
      channelHooks_(channelHooks),
      layers_(parts.layers),
      session_(parts.session),
      handOver_(parts.handOver),
      roomForgotten_(parts.session.onRoomForgotten(
          [this] { handOver_.setVariant(util::TableVariant::of("")); })) {}

void RoomChoice::defaultMap(RoomList roomList) {
    navigation_.removeLoginScreens();
    if (!layers_.selectGameTypeUI()) {
        buildScreen();
    }
    const auto& screen = layers_.selectGameTypeUI();
    if (!layers_.isOnDisplay(layers_.choiceSeat().get())) {
        layers_.addOnTop(screen);
        handOver_.initPersonalInfoUI();
        handOver_.initBottomFunctionUI();
        backTab_ = layers_.bottomFunctionUI()->addEventListener(BottomFunctionUI::CLICK_BACK_BTN,
                                                                [this] { clickBackBtn(); });
        screen->setPeopleCountPerRoom(roomList);
        feedback_.removeSysMessage();
        TableMakers::makeGpuViewHolder();
    }
    channelHooks_.roomTypeScreenShown();
}

void RoomChoice::buildScreen() {
    auto screen = std::make_shared<SelectGameTypeUI>();
    ui::shell::DialogParts::centreOnDesignArea(*screen);
    // Each row raises the event the room-type table gives it.
    for (const RoomTypeTable::RowLook& look : RoomTypeTable::rows()) {
        roomEvents_.push_back(
            screen->addEventListener(look.event, [this, row = look.row] { chooseRoom(row); }));
    }
    layers_.setSelectGameTypeUI(std::move(screen));
}

void RoomChoice::forgetRoom() {
    ApplicationConst::ENTER_ZADO_TYPE.clear();
}

void RoomChoice::chooseRoom(RoomTypeTable::Row row) {
    try {
        if (util::TableVariant::current().chosen) {
            return;
        }
        const bool palvex = RoomTypeTable::isPalvexEdition();
        const auto room = RoomTypeTable::roomOf(row, palvex);
        const auto& screen = layers_.selectGameTypeUI();
        if (!room || !screen) {
            return;
        }
        zadoGameRoomId_ = room->roomId;
        ApplicationConst::ENTER_ZADO_TYPE = room->variant;
        const int count =
            palvex ? screen->getPalvexCount(room->roomId) : screen->getCount(room->roomId);
        if (count >= ZadoGameConst::MAX_PLAYER_COUNT) {
            feedback_.setMessage(ROOM_FULL_TEXT);
            zadoGameRoomId_ = 0;
            session_.forgetRoom();
            return;
        }
        handOver_.setVariant(util::TableVariant::of(room->variant));
        const auto& config = state_.gameConfigUtil;
        const auto& type = room->gameType;
        const int id = room->roomId;
        session_.loginZadoGameToServer(
            {state_.requestURL, state_.userName, state_.passWord,
             config.getGameMediaProjectName(type, id), config.getGameMediaUrl(type, id),
             config.getGameWebUrl(type, id), config.getGameSocketIp(type, id),
             config.getGameSocketPort(type, id), config.getSocketCrossPolicyFileIp(type, id),
             config.getSocketCrossPolicyFilePort(type, id), std::to_string(id), 0,
             util::TableVariant::of(room->variant)});
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "room choice: " << error.what());
    }
}

void RoomChoice::clickBackBtn() {
    if (!channelHooks_.clickBackBtn()) {
        session_.backLogin();
    }
}

}  // namespace zado::main
