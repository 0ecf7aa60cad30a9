#pragma once

#include <string>

namespace zado::roles {

// How the shell's roads speak to the player: the prompt that closes itself, and the system
// message whose backdrop covers the screen until it is taken away.
class ShellFeedback {
public:
    static constexpr const char* kNetworkFailureText = "请检查网络是否已经连接";
    // The system message while the login road waits for the servers.
    static constexpr const char* kConnectingText = "正在连接服务器,请稍等";
    static constexpr const char* kUnreadableReplyText = "Error:服务器的回复无法读取";

    virtual ~ShellFeedback() = default;
    virtual void setMessage(const std::string& text) = 0;
    virtual void setSysMessage(const std::string& text) = 0;
    virtual void removeSysMessage() = 0;

    // A step of the login road failed: its prompt, and the screen beneath usable again.
    void showFailure(const std::string& prompt) {
        setMessage(prompt);
        removeSysMessage();
    }
    // A request of the login road got no reply.
    void showNetworkFailure() { showFailure(kNetworkFailureText); }
};

}  // namespace zado::roles
