#pragma once

#include <string>

#include "zado/common/PublicCommonUICollection.h"
#include "zado/roles/ShellFeedback.h"

namespace zado::testsupport {

// The shell's feedback on the shared prompt and system message that a test registered.
class SharedPromptFeedback final : public roles::ShellFeedback {
public:
    void setMessage(const std::string& text) override {
        common::PublicCommonUICollection::setPrompt(text);
    }
    void setSysMessage(const std::string& text) override {
        common::PublicCommonUICollection::setSysMessage(text);
    }
    void removeSysMessage() override { common::PublicCommonUICollection::removeSysMessage(); }
};

}  // namespace zado::testsupport
