/*
 * Supplies the fixture for tests of the shell's room side: room choice, socket session and
 * hand-over to the lobby, wired together as real objects. What lies around them is replaced:
 * RecordingShellServices notes the calls to the entry object, and sockets, http, stores and clock
 * are scripted or in memory. A test climbs as far as it needs, from showRooms() through
 * connectToVoiceRoom() to enterLobby(), each step building on the one before. It then reads the
 * recorded calls, the layers or the data sent.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../ui/shell/ViewTap.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Stage.h"
#include "platform/display/ViewFinder.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/ScriptedSocket.h"
#include "platform/store/MemoryStores.h"
#include "zado/common/PublicCommonEntity.h"
#include "zado/entity/UserEntity.h"
#include "zado/main/GameSocketSession.h"
#include "zado/main/GpuTouchBlocker.h"
#include "zado/main/LobbyHandOver.h"
#include "zado/main/RoomChoice.h"
#include "zado/main/ShellLayers.h"
#include "zado/main/ShellServices.h"
#include "zado/sound/NwSoundHelper.h"
#include "zado/userplayer/ChoiceSeat.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/SaveData.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::main::testing {

// Records what the roads ask of the entry object, in order, as short texts.
class RecordingShellServices final : public ShellServices {
public:
    // One list for the calls of every kind, so the order between different kinds can be checked.
    // Arguments are joined on with colons: showAskForm(1, "q") is noted as "askForm:1:q".
    std::vector<std::string> calls;
    // Prompts and system messages are kept a second time without their prefix, so a test can
    // compare the bare text.
    std::vector<std::string> prompts;
    std::vector<std::string> sysMessages;

    void setMessage(const std::string& text) override {
        calls.push_back("prompt:" + text);
        prompts.push_back(text);
    }
    void removePrompt() override { calls.push_back("removePrompt"); }
    void setSysMessage(const std::string& text) override {
        calls.push_back("sys:" + text);
        sysMessages.push_back(text);
    }
    void removeSysMessage() override { calls.push_back("removeSys"); }
    void removeXiaoLaBaUI() override { calls.push_back("removeLaBa"); }
    void initLaBaUI() override { calls.push_back("initLaBa"); }
    void showAskForm(int type, const std::string& text) override {
        calls.push_back("askForm:" + std::to_string(type) + ":" + text);
    }
    void removeCommonAskForm() override { calls.push_back("removeAskForm"); }
    void removeLoginScreens() override { calls.push_back("removeLoginScreens"); }
    void showLoginScreen() override { calls.push_back("showLoginScreen"); }
    void requestRoomOccupancy() override { calls.push_back("requestOccupancy"); }
    void channelAntiAddictionQuery() override { calls.push_back("channelAntiAddiction"); }
    void channelBackToLogin() override { calls.push_back("channelBack"); }
    void channelSetUid(int uid) override {
        calls.push_back("channelSetUid:" + std::to_string(uid));
    }
    void channelStopActiveTimer() override { calls.push_back("channelStopActiveTimer"); }
    void channelGameExit() override { calls.push_back("channelGameExit"); }

    // Compares the whole entry, so a call with arguments must be given with them, such as
    // "channelSetUid:42"; "channelSetUid" alone finds nothing.
    bool called(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

// The room side of the shell on a stage, with a manual clock, scripted sockets and stores in
// memory; voice room 1 and text room 2 are configured.
class ShellRoadTest : public ::testing::Test {
protected:
    // Rows differ in type, id, host and port; the remaining fields get fixed values. The port is
    // text, as the row stores it.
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
        // Comes first, so that whatever the later steps create already finds the test's loop as
        // the current one.
        platform::EventLoop::setCurrent(&loop);
        platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
        util::SaveData::setBackends(stores, credentials);
        // Type and id together pick the row. Rooms 1 and 3 share a type and a host and differ in
        // port, so the port tells a test which of the two was chosen; room 2 has a host of its
        // own.
        state.gameConfigUtil =
            util::GameConfigUtil({roomRow("ZadoGameMobile", 1, "game.host", "8124"),
                                  roomRow("ZadoGameMobile", 3, "game.host", "8125"),
                                  roomRow("ZadoGameTextMobile", 2, "text.host", "8126")});
        // Filled in by hand with what the login would have left, because these tests begin after
        // it.
        state.userName = "alice";
        state.passWord = "alice123";
        state.requestURL = "Zado";
        state.CDNUrl = "http://cdn";
        state.serveUrl = "http://service";
        // Views can be found and tapped by name only under the stage, so the shell has to hang
        // there.
        stage.addChild(shell);
    }

    // These values are process-wide and would leak into the next test. SaveData in particular must
    // not stay on the stores of a fixture about to be destroyed. The loop is released last, after
    // the resets that may let go of views.
    void TearDown() override {
        util::ApplicationConst::reset();
        util::ZadoGameConst::reset();
        util::SaveData::reset();
        userplayer::ChoiceSeat::reset();
        common::PublicCommonEntity::reset();
        platform::ArtLibrary::reset();
        platform::EventLoop::setCurrent(nullptr);
    }

    // The occupancy reply's road: the room-type screen with these counts.
    void showRooms(std::vector<std::pair<std::string, std::string>> counts = {}) {
        roomChoice.defaultMap(counts);
    }

    // Refers to the newest socket, so a room must have been chosen first; after a reconnect it is
    // the new one.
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
        // Drops what the client wrote on connecting, so a later takeSent() returns just what the
        // test itself caused.
        socket().takeSent();
    }

    // A login reply with all 29 fields: user id, 1500 gold beans, an empty win count and a
    // crown of one Chinese character.
    static std::string loginInfo(const std::string& userId) {
        // Name and room id agree with SetUp() and with voice room 1. The empty win count is
        // deliberate: the reader has to cope with a field that has no digits.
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
        // The over mark follows the closed root element, so the string as a whole is a socket
        // message and not a single XML document.
        return xml + "</d></LoginInfo></over>";
    }

    // Connects and answers the login: the lobby takes over.
    void enterLobby() {
        // The login reply is accepted on an open connection, so connecting comes first.
        connectToVoiceRoom();
        socket().deliver(loginInfo("42"));
        // Clears what the client sent in answer to the login, so the test starts with an empty
        // record in the lobby.
        socket().takeSent();
    }

    void tap(const std::string& name) { ui::shell::testing::tapView(stage, name); }

    // Members are built from top to bottom and several take earlier ones in their initialisers:
    // the session needs state, services, layers and sockets, the hand-over needs the session,
    // blocker and poster, and the room choice needs the hand-over. Moving one above something it
    // uses would pass on an object not yet built. Destruction runs the other way, so users go
    // before what they use.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::MemoryStores stores;
    platform::MemoryCredentialStore credentials;
    platform::ScriptedSocketFactory sockets;
    platform::Stage stage;
    std::shared_ptr<platform::Sprite> shell = std::make_shared<platform::Sprite>();
    RecordingShellServices services;
    ShellState state;
    ShellLayers layers{*shell};
    GpuTouchBlocker gpuTouchBlocker;
    GameSocketSession session{state, services, layers, sockets};
    platform::ScriptedHttpClient http;
    WebRequestPoster poster{http};
    LobbyHandOver handOver{state, services, layers, session, gpuTouchBlocker, poster};
    RoomChoice roomChoice{state, services, layers, session, handOver};

    // Valid while the session holds a user entity.
    entity::UserEntity& user() { return *session.userEntity(); }
};

}  // namespace zado::main::testing
