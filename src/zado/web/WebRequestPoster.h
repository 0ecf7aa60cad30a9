#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/http/HttpClient.h"
#include "platform/loop/Subscription.h"
#include "zado/web/NamedEnvelope.h"

namespace zado::web {

// Posts web requests: one POST of an XML body with the content type "text/xml" to the base
// address followed by the path, sent once. Exactly one of the two handlers runs, once: the
// reply handler with the body of a 2xx reply, or the failure handler when no reply came (no
// connection, the client's time-out, or an error status). Either handler may be empty. The
// caller keeps no handle; destroying the poster drops its requests unanswered, so an owner
// that goes away is never called back.
class WebRequestPoster {
public:
    using ReplyHandler = std::function<void(const std::string& reply)>;
    using FailureHandler = std::function<void()>;

    static constexpr std::string_view kContentType = "text/xml";

    explicit WebRequestPoster(platform::HttpClient& http) : http_(http) {}
    WebRequestPoster(const WebRequestPoster&) = delete;
    WebRequestPoster& operator=(const WebRequestPoster&) = delete;

    void post(std::string_view baseUrl, std::string_view path, const NamedEnvelope& envelope,
              ReplyHandler onReply = {}, FailureHandler onFailure = {});
    // For the bodies that are not a named envelope.
    void postBody(std::string_view baseUrl, std::string_view path, std::string body,
                  ReplyHandler onReply = {}, FailureHandler onFailure = {});

    std::size_t pendingCount() const { return pending_.size(); }

private:
    void finish(std::uint64_t id);

    platform::HttpClient& http_;
    std::map<std::uint64_t, platform::Subscription> pending_;
    std::uint64_t nextId_ = 1;
};

}  // namespace zado::web
