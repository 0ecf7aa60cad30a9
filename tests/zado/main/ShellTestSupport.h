#pragma once

#include <string>
#include <vector>

#include "platform/http/ScriptedHttpClient.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/MemoryStores.h"
#include "zado/main/ShellFeedback.h"
#include "zado/main/ShellState.h"
#include "zado/main/WebRequestPoster.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/SaveData.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::main {

// Records what the roads show, in order: "prompt:TEXT", "sys:TEXT" and "sys-".
class RecordingFeedback : public ShellFeedback {
public:
    void setMessage(const std::string& text) override { shown.push_back("prompt:" + text); }
    void setSysMessage(const std::string& text) override { shown.push_back("sys:" + text); }
    void removeSysMessage() override { shown.push_back("sys-"); }

    std::vector<std::string> shown;
};

// Settings and stores back at their defaults, a scripted web service and a recorded screen.
class ShellRoadTest {
public:
    ShellRoadTest() {
        util::ApplicationConst::reset();
        util::ZadoGameConst::reset();
        util::SaveData::reset();
        util::SaveData::setBackends(stores, credentials);
        state.serveUrl = "http://service";
    }
    ~ShellRoadTest() { util::SaveData::reset(); }

    const platform::ScriptedHttpClient::Request& lastRequest() const {
        return http.request(http.requestCount() - 1);
    }
    void respondLast(const std::string& body) { http.respond(http.requestCount() - 1, body); }
    void failLast() { http.fail(http.requestCount() - 1); }

    platform::MemoryStores stores;
    platform::MemoryCredentialStore credentials;
    platform::ScriptedHttpClient http;
    WebRequestPoster poster{http};
    RecordingFeedback feedback;
    ShellState state;
};

}  // namespace zado::main

#include "platform/display/Stage.h"
#include "platform/display/ViewFinder.h"

namespace zado::main {

// Taps the first touchable view of that name on the stage, as a finger would; false when
// there is none.
inline bool tapView(platform::Stage& stage, std::string_view name) {
    platform::DisplayObject* view = platform::ViewFinder::findTouchable(stage, name);
    if (view == nullptr) {
        return false;
    }
    const platform::Point centre = platform::ViewFinder::centre(*view);
    stage.handleTouch(platform::TouchPhase::Begin, 1, centre.x, centre.y);
    stage.handleTouch(platform::TouchPhase::End, 1, centre.x, centre.y);
    return true;
}

}  // namespace zado::main
