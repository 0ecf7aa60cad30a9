#pragma once

#include <string>

#include "common/channelevent/ChannelEventDispatcher.h"

namespace common::channelevent {

// What every channel utility offers: the SDK of a distribution channel, wrapped by the host of
// a channel edition and handed in to the entry object, which calls its operations and listens
// for its events. An operation that fails throws; the caller drops the rest of its handler.
class ChannelExtensionUtil : public ChannelEventDispatcher {
public:
    // The service address for the utility's own requests, at the hand-in and whenever the
    // service-info reply brings a new one.
    virtual void setServeUrl(const std::string& serveUrl) = 0;
};

}  // namespace common::channelevent
