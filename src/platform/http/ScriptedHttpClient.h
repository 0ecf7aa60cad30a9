#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/HttpClient.h"

namespace platform {

// Records every request and lets the test answer each one when it likes, for unit tests of
// the code that makes web requests. Answers are given synchronously from the test's call.
class ScriptedHttpClient final : public HttpClient {
public:
    struct Request {
        std::string method;
        std::string url;
        std::string body;
        std::string contentType;
    };

    Subscription post(const std::string& url, std::string body, const std::string& contentType,
                      HttpCallbacks callbacks) override;
    Subscription get(const std::string& url, HttpCallbacks callbacks) override;

    std::size_t requestCount() const { return entries_.size(); }
    const Request& request(std::size_t index) const { return entries_.at(index)->request; }
    // Still waiting for an answer: neither answered nor cancelled.
    bool isPending(std::size_t index) const;
    bool isCancelled(std::size_t index) const { return entries_.at(index)->cancelled; }

    // Each answers a pending request once; a cancelled or answered one is left alone.
    void respond(std::size_t index, const std::string& body, long status = 200);
    void fail(std::size_t index, HttpErrorKind kind = HttpErrorKind::Network);
    void progress(std::size_t index, uint64_t loaded, uint64_t total);

private:
    struct Entry {
        Request request;
        HttpCallbacks callbacks;
        bool answered = false;
        bool cancelled = false;
    };

    Subscription record(Request request, HttpCallbacks callbacks);
    // The callbacks of a pending request, which is then no longer pending.
    std::optional<HttpCallbacks> take(std::size_t index);

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace platform
