/*
 * Answers web requests from memory: each call becomes a shared entry in a list, and its position
 * there is the index used to answer it. respond and fail both get the callbacks through take,
 * which ends the request, while progress leaves it pending. The handle made by record ends it the
 * other way, by cancelling.
 */
#include "platform/http/ScriptedHttpClient.h"

namespace platform {

Subscription ScriptedHttpClient::post(const std::string& url, std::string body,
                                      const std::string& contentType, HttpCallbacks callbacks) {
    return record({"POST", url, std::move(body), contentType}, std::move(callbacks));
}

Subscription ScriptedHttpClient::get(const std::string& url, HttpCallbacks callbacks) {
    return record({"GET", url, "", ""}, std::move(callbacks));
}

Subscription ScriptedHttpClient::record(Request request, HttpCallbacks callbacks) {
    auto entry = std::make_shared<Entry>(Entry{std::move(request), std::move(callbacks)});
    entries_.push_back(entry);
    std::weak_ptr<Entry> weak = entry;
    return Subscription([weak] {
        // The weak pointer lets a handle outlive the client. Clearing the callbacks frees whatever
        // they captured.
        if (auto living = weak.lock(); living && !living->answered) {
            living->cancelled = true;
            living->callbacks = {};
        }
    });
}

bool ScriptedHttpClient::isPending(std::size_t index) const {
    const auto& entry = *entries_.at(index);
    return !entry.answered && !entry.cancelled;
}

std::optional<HttpCallbacks> ScriptedHttpClient::take(std::size_t index) {
    if (!isPending(index)) {
        return std::nullopt;
    }
    auto& entry = *entries_.at(index);
    // Set before any callback runs, so a handler that drops its own handle or answers the same
    // index again changes nothing.
    entry.answered = true;
    return std::exchange(entry.callbacks, {});
}

void ScriptedHttpClient::respond(std::size_t index, const std::string& body, long status) {
    auto callbacks = take(index);
    if (!callbacks) {
        return;
    }
    // 200 and 299 reach onSuccess; 199 or 304 goes to onFailure with that status.
    if (status >= 200 && status <= 299) {
        if (callbacks->onSuccess) {
            callbacks->onSuccess(HttpResponse{status, Bytes(body.begin(), body.end())});
        }
    } else if (callbacks->onFailure) {
        callbacks->onFailure(HttpError::forStatus(status));
    }
}

void ScriptedHttpClient::fail(std::size_t index, HttpErrorKind kind) {
    auto callbacks = take(index);
    if (callbacks && callbacks->onFailure) {
        callbacks->onFailure(HttpError{kind, 0, "scripted failure"});
    }
}

void ScriptedHttpClient::progress(std::size_t index, uint64_t loaded, uint64_t total) {
    if (!isPending(index)) {
        return;
    }
    // Calls a copy, as the callback may cancel its own request, which clears the stored one while
    // it runs.
    if (auto report = entries_.at(index)->callbacks.onProgress) {
        report(loaded, total);
    }
}

}  // namespace platform
