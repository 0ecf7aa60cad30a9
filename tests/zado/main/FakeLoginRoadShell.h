/*
 * Stands in for the entry object by recording. Text, login and lobby calls each become a line in
 * one ordered log, while views really go on and off a stage, so both the order of calls and what
 * is displayed can be checked. The object is its own feedback sink, so prompts mix with the other
 * calls in the order they came.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/http/ScriptedHttpClient.h"
#include "zado/main/LoginRoadShell.h"

namespace zado::main {

// An entry object for the login roads' tests: it shows views on a stage and writes
// every other call into a log.
class FakeLoginRoadShell : public LoginRoadShell, public ShellFeedback {
public:
    FakeLoginRoadShell() {
        state.serveUrl = "http://service.test";
        state.CDNUrl = "http://cdn.test";
        state.requestURL = "Halvor";
    }

    void setMessage(const std::string& text) override { log("prompt " + text); }
    void setSysMessage(const std::string& text) override { log("systemMessage " + text); }
    void removeSysMessage() override { log("removeSystemMessage"); }
    ShellState& shellState() override { return state; }
    ShellFeedback& feedback() override { return *this; }
    void addOnTop(const std::shared_ptr<platform::DisplayObject>& view) override {
        stage.addChild(view);
    }
    void removeFromDisplay(const platform::DisplayObject& view) override {
        stage.removeChild(&view);
    }
    void showBackdrop() override { stage.addChild(backdrop); }
    void removeBackdrop() override { stage.removeChild(backdrop.get()); }

    WebRequestPoster& webPoster() override { return poster; }
    void serviceUrlChanged(const std::string& serveUrl) override {
        log("serviceUrlChanged " + serveUrl);
    }
    // Logs the credentials held in the state at the moment of the call: userName "a" and passWord
    // "b" give "startLogin a/b".
    void startLogin() override { log("startLogin " + state.userName + "/" + state.passWord); }
    void getServerInfoLogin() override { log("getServerInfoLogin"); }
    void fillLoginScreen(const std::string& userName, const std::string& passWord) override {
        log("fillLoginScreen " + userName + "/" + passWord);
    }
    bool hasLobbyController() const override { return lobby; }
    void tearDownLobby() override {
        log("tearDownLobby");
        // From here on hasLobbyController answers false until a test sets the flag again.
        lobby = false;
    }
    void removeRoomTypeScreen() override { log("removeRoomTypeScreen"); }
    void backLogin() override { log("backLogin"); }
    void quitApplication() override { log("quitApplication"); }

    bool shows(const platform::DisplayObject& view) const { return stage.contains(&view); }
    // The calls logged since the last look, which it clears.
    std::vector<std::string> takeLog() { return std::exchange(calls, {}); }

    ShellState state;
    platform::ScriptedHttpClient http;
    // Built from http, so it must stay declared below it: members are initialised in declaration
    // order.
    WebRequestPoster poster{http};
    platform::Stage stage;
    // Owned here as well as by the stage, so removing it from the stage does not end its life and
    // it can be shown again.
    std::shared_ptr<platform::Sprite> backdrop = std::make_shared<platform::Sprite>();
    bool lobby = false;
    std::vector<std::string> calls;

private:
    void log(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace zado::main
