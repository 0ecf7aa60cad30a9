#pragma once

#include <string>
#include <utility>

#include "common/channelevent/ChannelEvent.h"
#include "common/util/FenwaSdkDefinitionEventName.h"

namespace common::channelevent {

// The Fenwa SDK has finished its initialisation; the shell does not read the result code.
class FenwaInitCompleteEvent : public ChannelEvent {
public:
    FenwaInitCompleteEvent() : ChannelEvent(util::FenwaSdkDefinitionEventName::INIT_COMPLETE) {}

    const std::string& getResultCode() const { return resultCode_; }
    void setResultCode(std::string resultCode) { resultCode_ = std::move(resultCode); }

private:
    std::string resultCode_;
};

}  // namespace common::channelevent
