#include "zado/web/WebRequestPoster.h"

#include <exception>
#include <utility>

#include "platform/log/Log.h"

namespace zado::web {
namespace {

// A handler that throws must not take the loop down with it.
template <typename Handler, typename... Args>
void runGuarded(const Handler& handler, const std::string& url, Args&&... args) {
    if (!handler) {
        return;
    }
    try {
        handler(std::forward<Args>(args)...);
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "web request " << url << ": handler failed: " << error.what());
    }
}

}  // namespace

void WebRequestPoster::post(std::string_view baseUrl, std::string_view path,
                            const NamedEnvelope& envelope, ReplyHandler onReply,
                            FailureHandler onFailure) {
    postBody(baseUrl, path, envelope.body(), std::move(onReply), std::move(onFailure));
}

void WebRequestPoster::postBody(std::string_view baseUrl, std::string_view path, std::string body,
                                ReplyHandler onReply, FailureHandler onFailure) {
    const std::uint64_t id = nextId_++;
    std::string url = std::string(baseUrl) + std::string(path);
    platform::HttpCallbacks callbacks;
    callbacks.onSuccess = [this, id, url,
                           onReply = std::move(onReply)](const platform::HttpResponse& response) {
        finish(id);
        runGuarded(onReply, url, std::string(response.body.begin(), response.body.end()));
    };
    callbacks.onFailure = [this, id, url,
                           onFailure = std::move(onFailure)](const platform::HttpError& error) {
        finish(id);
        ZADO_LOG(Debug, "web request " << url << " failed: " << error.message);
        runGuarded(onFailure, url);
    };
    // The client may answer before post() returns (a request that cannot start): the entry
    // is made first so that finish() finds it.
    auto& handle = pending_[id];
    auto subscription =
        http_.post(url, std::move(body), std::string(kContentType), std::move(callbacks));
    if (pending_.contains(id)) {
        handle = std::move(subscription);
    }
}

void WebRequestPoster::finish(std::uint64_t id) {
    // The handler lives in the HTTP client's copy of the callbacks, not in the handle, so the
    // handle may be dropped from inside it.
    pending_.erase(id);
}

}  // namespace zado::web
