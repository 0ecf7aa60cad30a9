/*
 * Records what the code under test asks of the shell: requests become text entries in one ordered
 * list, while views go onto a real stage. The channel hooks log first and then answer with a flag
 * the test has set.
 */
#include "support/FakeShell.h"

#include <algorithm>
#include <utility>

namespace zado::testsupport {

void FakeShell::showAskForm(int type, const std::string& text) {
    log("askForm:" + std::to_string(type) + ":" + text);
}

void FakeShell::addOnTop(const std::shared_ptr<platform::DisplayObject>& view) {
    stage.addChild(view);
}

void FakeShell::removeFromDisplay(const platform::DisplayObject& view) {
    // A view that is not a direct child of the stage is left where it is.
    if (view.parent() == &stage) {
        stage.removeChild(&view);
    }
}

void FakeShell::startLogin() {
    log(loginState == nullptr ? "startLogin"
                              : "startLogin:" + loginState->userName + "/" + loginState->passWord);
}

void FakeShell::tearDownLobby() {
    log("tearDownLobby");
    // hasLobbyController answers from this flag.
    lobby = false;
}

bool FakeShell::continueAfterServiceInfo() {
    log("continueAfterServiceInfo");
    return channelChecksAccount;
}

bool FakeShell::clickBackBtn() {
    log("channelBack");
    return channelTakesBackButton;
}

bool FakeShell::handleBackKey() {
    log("channelBackKey");
    return channelTakesBackKey;
}

bool FakeShell::called(const std::string& call) const {
    return std::ranges::find(calls, call) != calls.end();
}

std::vector<std::string> FakeShell::takeLog() {
    return std::exchange(calls, {});
}

std::vector<std::string> FakeShell::logged(const std::string& prefix) const {
    std::vector<std::string> texts;
    for (const auto& call : calls) {
        // The prefix is cut off: "sys:" turns "sys:hi" into "hi" and does not match the entry
        // "sys-".
        if (call.starts_with(prefix)) {
            texts.push_back(call.substr(prefix.size()));
        }
    }
    return texts;
}

}  // namespace zado::testsupport
