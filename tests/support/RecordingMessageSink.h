#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zado/socketdata/MessageSink.h"

namespace zado::testsupport {

// The game socket as a controller's test sees it: every message written, in order.
class RecordingMessageSink final : public socketdata::MessageSink {
public:
    void sendXmlToServer(std::string_view xml) override { sent.emplace_back(xml); }

    std::vector<std::string> sent;
};

}  // namespace zado::testsupport
