#pragma once

#include <string>
#include <utility>

namespace common::channelevent {

// An event that a channel utility raises: its type names it; the kinds that carry a payload
// derive from it and add their fields.
class ChannelEvent {
public:
    explicit ChannelEvent(std::string type) : type_(std::move(type)) {}
    virtual ~ChannelEvent() = default;

    const std::string& type() const { return type_; }

private:
    std::string type_;
};

}  // namespace common::channelevent
