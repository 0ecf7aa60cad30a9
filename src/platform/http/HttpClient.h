#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/bytes/Bytes.h"
#include "platform/loop/Subscription.h"

namespace platform {

enum class HttpErrorKind {
    Network,   // no reply: unreachable, refused, reset, malformed address
    Security,  // refused for safety: a certificate that does not match, a scheme other than http(s)
    Timeout,   // no whole reply within the time-out
    Status,    // the server answered with a status outside 2xx
    TooLarge,  // the reply body is larger than the bound
};

struct HttpError {
    HttpErrorKind kind = HttpErrorKind::Network;
    long status = 0;  // the HTTP status when kind is Status
    std::string message;

    static HttpError forStatus(long status) {
        return {HttpErrorKind::Status, status, "HTTP status " + std::to_string(status)};
    }
};

struct HttpResponse {
    long status = 0;
    Bytes body;
};

// Exactly one of onSuccess and onFailure runs, once, on the loop thread; none runs after the
// request's handle is dropped. onProgress reports bytes received so far and the total the
// server announced (0 when it announced none).
struct HttpCallbacks {
    std::function<void(const HttpResponse&)> onSuccess;
    std::function<void(const HttpError&)> onFailure;
    std::function<void(uint64_t loaded, uint64_t total)> onProgress;
};

struct HttpSettings {
    int64_t timeoutMs = 30000;
    uint64_t maxBodyBytes = 64ull * 1024 * 1024;
    // Certificates to trust instead of the system's (empty: the system's).
    std::string caBundlePath;
    // At most this many requests are on the wire at once; later ones wait their turn in the
    // order they were made. A waiting request holds only its address and body, where one
    // handed to the HTTP library holds buffers of its own.
    std::size_t maxLiveRequests = 16;
};

// Web requests. Each goes out once: the client never sends it again, whatever became of its
// connection. The returned handle cancels the request when it is reset or destroyed, so a
// caller that goes away first is never called back.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual Subscription post(const std::string& url, std::string body,
                              const std::string& contentType, HttpCallbacks callbacks) = 0;
    virtual Subscription get(const std::string& url, HttpCallbacks callbacks) = 0;
};

}  // namespace platform
