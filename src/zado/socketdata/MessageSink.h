#pragma once

#include <string_view>

namespace zado::socketdata {

// Where a controller writes its outgoing messages: the game socket in the client, a recorder in
// tests. A message that cannot be sent is dropped by the sink, not by the writer.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // One whole message, framed and flushed by the sink.
    virtual void sendXmlToServer(std::string_view xml) = 0;
};

}  // namespace zado::socketdata
