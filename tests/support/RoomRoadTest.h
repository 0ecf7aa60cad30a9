#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "platform/display/Stage.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/ScriptedSocket.h"
#include "platform/store/MemoryStores.h"
#include "support/FakeShell.h"
#include "support/TestFinger.h"
#include "zado/entity/UserEntity.h"
#include "zado/main/GameSocketSession.h"
#include "zado/main/GpuTouchBlocker.h"
#include "zado/main/LobbyHandOver.h"
#include "zado/main/RoomChoice.h"
#include "zado/main/ShellLayers.h"
#include "zado/main/TableMakers.h"
#include "zado/util/SaveData.h"

namespace zado::testsupport {

// The room side of the shell on a stage, with a manual clock, scripted sockets and stores in
// memory; voice room 1 and text room 2 are configured.
class RoomRoadTest : public ::testing::Test {
protected:
    static entity::GameConfig roomRow(const std::string& gameType, int roomId,
                                      const std::string& host, const std::string& port) {
        entity::GameConfig row;
        row.setGameType(gameType);
        row.setGameRoomId(roomId);
        row.setGameMediaProjectName("zado");
        row.setGameMediaUrl("rtmp://media");
        row.setGameWebUrl("http://web");
        row.setGameSocketIp(host);
        row.setGameSocketPort(port);
        row.setSocketCrossPolicyFileIp("policy");
        row.setSocketCrossPolicyFilePort("843");
        return row;
    }

    void SetUp() override {
        platform::EventLoop::setCurrent(&loop);
        platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
        util::SaveData::setBackends(stores, credentials);
        state.gameConfigUtil =
            util::GameConfigUtil({roomRow("ZadoGameMobile", 1, "game.host", "8124"),
                                  roomRow("ZadoGameMobile", 3, "game.host", "8125"),
                                  roomRow("ZadoGameTextMobile", 2, "text.host", "8126")});
        state.userName = "alice";
        state.passWord = "alice123";
        state.requestURL = "Zado";
        state.CDNUrl = "http://cdn";
        state.serveUrl = "http://service";
        stage.addChild(entry);
    }

    void TearDown() override {
        platform::ArtLibrary::reset();
        platform::EventLoop::setCurrent(nullptr);
    }

    // The occupancy reply's road: the room-type screen with these counts.
    void showRooms(std::vector<std::pair<std::string, std::string>> counts = {}) {
        roomChoice.defaultMap(counts);
    }

    platform::ScriptedSocket& socket() { return *sockets.latest(); }

    // Chooses voice room 1 and lets the server accept the connection; what the client wrote
    // stays for the test to read.
    void connectToVoiceRoomKeepingSent() {
        showRooms();
        roomChoice.clickSelect1Btn();
        socket().acceptConnection();
    }
    void connectToVoiceRoom() {
        connectToVoiceRoomKeepingSent();
        socket().takeSent();
    }

    // A login reply with all 29 fields: user id, 1500 gold beans, an empty win count and a
    // crown of one Chinese character.
    static std::string loginInfo(const std::string& userId) {
        const std::pair<const char*, std::string> fields[] = {
            {"userId", userId},  {"userName", "alice"}, {"grade", "3"},      {"baseMoney", "0"},
            {"gameRoomId", "1"}, {"money", "1500"},     {"win", ""},         {"lose", "2"},
            {"escapeNum", "0"},  {"yuanXing", "1"},     {"faXing", "2"},     {"yanJing", "0"},
            {"biZi", "0"},       {"zui", "0"},          {"er", "0"},         {"yiFu", "5"},
            {"kuZi", "-1"},      {"xie", "-1"},         {"shiPin", "-1"},    {"neiShiPin", "0"},
            {"taoZhuang", "-1"}, {"erHuan", "-1"},      {"xiangLian", "-1"}, {"weiJin", "-1"},
            {"wenShen", "-1"},   {"beiJing", "-1"},     {"figureFlag", "1"}, {"silver", "20"},
            {"crown", "王"}};
        std::string xml = "<LoginInfo><d>";
        for (const auto& [name, value] : fields) {
            xml += std::string("<") + name + ">" + value + "</" + name + ">";
        }
        return xml + "</d></LoginInfo></over>";
    }

    // Connects and answers the login: the lobby takes over and gets a table catalogue of one
    // group of three tables.
    void enterLobby() {
        connectToVoiceRoom();
        socket().deliver(loginInfo("42"));
        socket().deliver(
            "<FourChairStatusDataOver><d><groupId>0</groupId><tableStr0>0,1,</tableStr0>"
            "<tableStr1>0,0,</tableStr1><tableStr2>0,0,</tableStr2><count>3</count></d>"
            "</FourChairStatusDataOver></over>");
        socket().takeSent();
    }

    ::testing::AssertionResult tap(const std::string& name) { return TestFinger::tap(stage, name); }

    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::MemoryStores stores;
    platform::MemoryCredentialStore credentials;
    platform::ScriptedSocketFactory sockets;
    platform::Stage stage;
    // The entry object's display, where the room screens and the lobby controller are shown.
    std::shared_ptr<platform::Sprite> entry = std::make_shared<platform::Sprite>();
    FakeShell shell;
    main::ShellState state;
    main::ShellLayers layers{*entry};
    main::GpuTouchBlocker gpuTouchBlocker{loop};
    main::GameSocketSession session{state, shell, shell, shell, layers, sockets, loop};
    platform::ScriptedHttpClient http;
    web::WebRequestPoster poster{http};
    // What builds each lobby controller's shell; none while it is empty.
    userplayer::ChoiceSeat::LobbyShellFactory lobbyShells;
    main::LobbyHandOver handOver{state,
                                 shell,
                                 shell,
                                 shell,
                                 {loop, layers, session, gpuTouchBlocker, poster,
                                  [this](auto renWuUtil) -> std::shared_ptr<ui::lobby::LobbyShell> {
                                      return lobbyShells ? lobbyShells(renWuUtil) : nullptr;
                                  },
                                  main::TableMakers::services(loop, &poster, nullptr, shell)}};
    main::RoomChoice roomChoice{state, shell, shell, shell, {layers, session, handOver}};

    entity::UserEntity& user() { return *session.userEntity(); }
};

}  // namespace zado::testsupport
