#pragma once

#include <string>
#include <utility>

#include "common/channelevent/ChannelEvent.h"
#include "common/util/PalvexSdkDefinitionEventName.h"

namespace common::channelevent {

// A text that the Palvex utility (and the Fenwa, Rundo and Jy ones) wants shown as a prompt.
class PalvexAppShowPromptMessageEvent : public ChannelEvent {
public:
    PalvexAppShowPromptMessageEvent()
        : ChannelEvent(util::PalvexSdkDefinitionEventName::PalvexAppShowPromptMessageEvent) {}

    const std::string& getMess() const { return mess_; }
    void setMess(std::string mess) { mess_ = std::move(mess); }

private:
    std::string mess_;
};

}  // namespace common::channelevent
