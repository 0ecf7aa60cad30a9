#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/Subscription.h"
#include "zado/socketdata/ParsedMessage.h"

namespace zado::socketdata {

// The table from an incoming message's kind to its one handler. Each subsystem adds the kinds it
// handles when it is set up; the handle it gets back takes them out again when it is destroyed.
// A message of a kind that nobody handles is logged at debug level and dropped.
class MessageRoutes {
public:
    using Handler = std::function<void(const ParsedMessage&)>;

    MessageRoutes();
    MessageRoutes(const MessageRoutes&) = delete;
    MessageRoutes& operator=(const MessageRoutes&) = delete;

    // Throws std::logic_error when the kind has a handler already: two subsystems never share
    // a kind.
    platform::Subscription add(std::string kind, Handler handler);
    bool handles(std::string_view kind) const;
    // The kinds that have a handler now, in order.
    std::vector<std::string> kinds() const;
    // Hands the message to the handler of its kind.
    void route(const ParsedMessage& message) const;

private:
    using Table = std::map<std::string, std::shared_ptr<const Handler>, std::less<>>;
    std::shared_ptr<Table> table_;
};

}  // namespace zado::socketdata
