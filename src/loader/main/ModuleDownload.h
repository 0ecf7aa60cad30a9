#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/http/HttpClient.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"

namespace loader::main {

// One download of the module with progress. Besides the web client's own failures it ends
// one that stalls: no byte for the stall time counts as a time-out.
class ModuleDownload {
public:
    struct Handlers {
        std::function<void(uint64_t loaded, uint64_t total)> onProgress;
        std::function<void(const platform::Bytes& bytes)> onComplete;
        std::function<void(platform::HttpErrorKind kind)> onFailure;
    };

    ModuleDownload(platform::HttpClient& http, int64_t stallTimeoutMs, platform::EventLoop& loop)
        : http_(http), stallTimeoutMs_(stallTimeoutMs), loop_(loop) {}

    void start(const std::string& url, Handlers handlers);

private:
    void watchForStall();

    platform::HttpClient& http_;
    int64_t stallTimeoutMs_;
    platform::EventLoop& loop_;
    Handlers handlers_;
    platform::Subscription request_;
    platform::Subscription stallTimer_;
};

}  // namespace loader::main
