/*
 * Runs HTTP requests on the event loop through curl's multi-socket interface. post and get put a
 * request into a Transfer, which waits in a queue until a slot is free and then gets a curl
 * handle. curl asks for socket watches and a timer through onSocket and onTimer; when one fires,
 * drive passes the event to curl and deliverEvents hands out progress and results. The transfer
 * map owns a request until take removes it, for a cancellation or for its outcome, so a request
 * ends only once.
 */
#include "platform/http/CurlHttpClient.h"

#include <poll.h>

#include <algorithm>
#include <mutex>
#include <optional>

#include "platform/log/Log.h"

namespace platform {

namespace {

void initialiseCurlOnce() {
    static std::once_flag once;
    // curl's global setup must happen once per process, however many clients there are.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Sorts out failures of the TLS setup or certificate checks. A URL whose scheme is neither http
// nor https also ends here, because goLive limits the protocols and curl then reports an
// unsupported one.
bool isSecurityFailure(CURLcode result) {
    switch (result) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return true;
        default:
            return false;
    }
}

}  // namespace

// One request from queueing to outcome. curl holds raw pointers to this object, its body and its
// header list, so it must keep its address while the handle is live; that is why it lives behind a
// unique_ptr and cannot be copied.
struct CurlHttpClient::Transfer {
    uint64_t id = 0;
    std::string url;
    bool post = false;
    std::string requestBody;
    std::string contentType;
    HttpCallbacks callbacks;
    // Made when the request goes live, not while it waits.
    CURL* easy = nullptr;
    // curl does not copy this list, so it is freed only after the handle is cleaned up.
    curl_slist* headers = nullptr;
    Subscription startFailure;
    Bytes body;
    uint64_t maxBodyBytes = 0;
    bool tooLarge = false;
    uint64_t loaded = 0;
    uint64_t total = 0;
    // Set by onProgress and cleared by deliverEvents, so several changes between two deliveries
    // become one report with the latest numbers.
    bool progressChanged = false;

    Transfer() = default;
    ~Transfer() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
};

CurlHttpClient::CurlHttpClient(EventLoop& loop, HttpSettings settings)
    : loop_(loop), settings_(std::move(settings)) {}

// curl and its TLS library are set up with the first request: a client that asks nothing yet
// (the login screen) does not carry their memory.
void CurlHttpClient::prepareMulti() {
    if (multi_ != nullptr) {
        return;
    }
    initialiseCurlOnce();
    multi_ = curl_multi_init();
    // With these two callbacks curl does no waiting itself: it says which sockets and which
    // timeout it cares about, and the event loop watches them.
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &CurlHttpClient::onSocket);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &CurlHttpClient::onTimer);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
}

CurlHttpClient::~CurlHttpClient() {
    *alive_ = false;
    // Handles must leave the multi handle before they are cleaned up, and the multi handle goes
    // last. Clearing the map cleans up the easy handles through the Transfer destructor. Waiting
    // requests have no handle to detach.
    for (auto& [id, transfer] : transfers_) {
        if (transfer->easy != nullptr) {
            curl_multi_remove_handle(multi_, transfer->easy);
        }
    }
    transfers_.clear();
    watches_.clear();
    timer_.reset();
    if (multi_ != nullptr) {
        curl_multi_cleanup(multi_);
    }
}

Subscription CurlHttpClient::post(const std::string& url, std::string body,
                                  const std::string& contentType, HttpCallbacks callbacks) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = url;
    transfer->post = true;
    transfer->requestBody = std::move(body);
    transfer->contentType = contentType;
    transfer->callbacks = std::move(callbacks);
    return enqueue(std::move(transfer));
}

Subscription CurlHttpClient::get(const std::string& url, HttpCallbacks callbacks) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = url;
    transfer->callbacks = std::move(callbacks);
    return enqueue(std::move(transfer));
}

Subscription CurlHttpClient::enqueue(std::unique_ptr<Transfer> transfer) {
    prepareMulti();
    const uint64_t id = nextId_++;
    transfer->id = id;
    // The transfer must be in the map before its id is queued, because startWaiting looks up each
    // queued id with at().
    transfers_.emplace(id, std::move(transfer));
    waiting_.push_back(id);
    startWaiting();
    // The subscription may outlive the client. The weak pointer and the flag turn a late cancel
    // into a no-op instead of a call on a destroyed object.
    std::weak_ptr<bool> alive = alive_;
    return Subscription([this, alive, id] {
        if (auto living = alive.lock(); living && *living) {
            cancel(id);
        }
    });
}

void CurlHttpClient::startWaiting() {
    // At least one request may be live, or a setting of 0 would leave the queue waiting forever.
    const std::size_t bound = std::max<std::size_t>(1, settings_.maxLiveRequests);
    while (live_ < bound && !waiting_.empty()) {
        const uint64_t id = waiting_.front();
        waiting_.pop_front();
        goLive(*transfers_.at(id));
    }
}

void CurlHttpClient::goLive(Transfer& transfer) {
    transfer.easy = curl_easy_init();
    if (transfer.easy == nullptr) {
        // The failure is reported from the loop, so the caller has its subscription before
        // onFailure runs. live_ was not raised, so no slot is lost.
        transfer.startFailure = loop_.callLater(0, [this, id = transfer.id] { failToStart(id); });
        return;
    }
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    if (transfer.post) {
        // curl keeps only the pointer for POSTFIELDS, so the body must stay unchanged in the
        // transfer until the request ends. The size is passed separately, which lets the body
        // contain NUL bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.requestBody.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer.requestBody.size()));
        const std::string contentTypeHeader = "Content-Type: " + transfer.contentType;
        transfer.headers = curl_slist_append(transfer.headers, contentTypeHeader.c_str());
        // The body goes at once: no "Expect: 100-continue" round trip for larger bodies.
        transfer.headers = curl_slist_append(transfer.headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    transfer.maxBodyBytes = settings_.maxBodyBytes;
    // Lets deliverEvents get from a finished curl handle back to its transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A request goes out once. libcurl sends a request again on a fresh connection when a
    // reused one ends without a byte of reply ("Connection died, retrying a fresh connect"),
    // and has no switch to stop that; but the server may have acted on the first copy. The
    // retry is only ever made for a reused connection, so each transfer gets a connection of
    // its own (FRESH_CONNECT) and closes it when done (FORBID_REUSE: one that nobody may reuse
    // is not worth keeping open).
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    // The limit covers the whole transfer but starts only when the request goes live; time spent
    // in the queue does not count.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.timeoutMs));
    // Stops a reply whose announced size is too large; onBody enforces the same bound on the bytes
    // that actually arrive.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(settings_.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlHttpClient::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    // curl's progress calls are off by default and are switched on only for a request with a
    // handler. So progressChanged can be set only where onProgress is callable.
    if (transfer.callbacks.onProgress) {
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &CurlHttpClient::onProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    }
    if (!settings_.caBundlePath.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, settings_.caBundlePath.c_str());
    }
    ++live_;
    curl_multi_add_handle(multi_, easy);
}

// Moves the request out of the map before any handler runs. A handler that cancels its own request
// then finds nothing to cancel, and the transfer stays alive in the caller's hands.
std::unique_ptr<CurlHttpClient::Transfer> CurlHttpClient::take(uint64_t id) {
    auto found = transfers_.find(id);
    if (found == transfers_.end()) {
        return nullptr;
    }
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    transfers_.erase(found);
    return transfer;
}

void CurlHttpClient::failToStart(uint64_t id) {
    std::unique_ptr<Transfer> transfer = take(id);
    if (transfer && transfer->callbacks.onFailure) {
        transfer->callbacks.onFailure({HttpErrorKind::Network, 0, "cannot start a request"});
    }
}

void CurlHttpClient::cancel(uint64_t id) {
    std::unique_ptr<Transfer> transfer = take(id);
    if (!transfer) {
        return;
    }
    // No handle means that the request is still queued, failed to start, or has finished and
    // awaits delivery. In none of these cases does it hold a slot, so live_ stays as it is; the
    // erase matters only for a queued one.
    if (transfer->easy == nullptr) {
        std::erase(waiting_, id);
        return;
    }
    curl_multi_remove_handle(multi_, transfer->easy);
    --live_;
    // The freed slot goes to the next waiting request at once.
    startWaiting();
}

int CurlHttpClient::onSocket(CURL*, curl_socket_t fd, int what, void* client, void*) {
    auto* self = static_cast<CurlHttpClient*>(client);
    if (what == CURL_POLL_REMOVE) {
        self->watches_.erase(fd);
        return 0;
    }
    // Translates curl's wish into poll flags; the callback below translates the poll result back.
    // Storing under the same descriptor replaces an earlier watch when curl changes its mind about
    // direction.
    short events = 0;
    events |= (what == CURL_POLL_IN || what == CURL_POLL_INOUT) ? POLLIN : 0;
    events |= (what == CURL_POLL_OUT || what == CURL_POLL_INOUT) ? POLLOUT : 0;
    self->watches_[fd] = self->loop_.watchFd(fd, events, [self, fd](short revents) {
        int flags = 0;
        flags |= (revents & POLLIN) != 0 ? CURL_CSELECT_IN : 0;
        flags |= (revents & POLLOUT) != 0 ? CURL_CSELECT_OUT : 0;
        // Errors and hang-ups are passed on as well, so that curl notices the broken connection
        // and ends the transfer.
        flags |= (revents & (POLLERR | POLLHUP | POLLNVAL)) != 0 ? CURL_CSELECT_ERR : 0;
        self->drive(fd, flags);
    });
    return 0;
}

int CurlHttpClient::onTimer(CURLM*, long timeoutMs, void* client) {
    auto* self = static_cast<CurlHttpClient*>(client);
    // curl passes -1 to say that it needs no timer any more.
    if (timeoutMs < 0) {
        self->timer_.reset();
        return 0;
    }
    // curl must not be re-entered from here; the loop calls back on its next pass.
    self->timer_ = self->loop_.callLater(timeoutMs, [self] {
        self->timer_ = Subscription();
        // CURL_SOCKET_TIMEOUT tells curl that time has passed rather than that a socket is ready.
        // New transfers also get going this way, since adding a handle makes curl ask for a timer.
        self->drive(CURL_SOCKET_TIMEOUT, 0);
    });
    return 0;
}

size_t CurlHttpClient::onBody(char* data, size_t size, size_t count, void* context) {
    auto* transfer = static_cast<Transfer*>(context);
    const size_t bytes = size * count;
    // A body may reach the limit exactly: with a limit of 100 and 90 bytes held, 10 more are
    // accepted and 20 are refused. The flag is needed because curl reports the stop as a plain
    // write error.
    if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
        transfer->tooLarge = true;
        return 0;  // makes curl stop the transfer
    }
    transfer->body.insert(transfer->body.end(), data, data + bytes);
    return bytes;
}

int CurlHttpClient::onProgress(void* context, curl_off_t downloadTotal, curl_off_t downloadNow,
                               curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(context);
    const auto loaded = static_cast<uint64_t>(std::max<curl_off_t>(0, downloadNow));
    const auto total = static_cast<uint64_t>(std::max<curl_off_t>(0, downloadTotal));
    // curl calls this often with unchanged numbers; only a change is noted, and only once some
    // bytes have arrived. The handler is not called here, as it could cancel the request while
    // curl is still working on it.
    if (loaded != transfer->loaded || total != transfer->total) {
        transfer->loaded = loaded;
        transfer->total = total;
        transfer->progressChanged = loaded > 0;
    }
    return 0;
}

void CurlHttpClient::drive(curl_socket_t fd, int events) {
    int running = 0;
    curl_multi_socket_action(multi_, fd, events, &running);
    deliverEvents();
}

HttpError CurlHttpClient::errorOf(const Transfer& transfer, CURLcode result) const {
    // Comes first because a transfer stopped by onBody carries curl's write error, which would
    // otherwise end up as a Network failure.
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        return {HttpErrorKind::TooLarge, 0,
                "reply larger than " + std::to_string(settings_.maxBodyBytes) + " bytes"};
    }
    if (result == CURLE_OPERATION_TIMEDOUT) {
        return {HttpErrorKind::Timeout, 0, curl_easy_strerror(result)};
    }
    if (isSecurityFailure(result)) {
        return {HttpErrorKind::Security, 0, curl_easy_strerror(result)};
    }
    return {HttpErrorKind::Network, 0, curl_easy_strerror(result)};
}

void CurlHttpClient::deliverEvents() {
    // Everything is gathered first and handed out afterwards, each time checking that the
    // request (and this client) still exist: a handler may cancel or destroy them.
    struct Finished {
        uint64_t id;
        long status;
        std::optional<HttpError> error;
    };
    std::vector<Finished> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        long status = 0;
        std::optional<HttpError> error;
        if (message->data.result != CURLE_OK) {
            // The result is read before the handle is removed below, since removal invalidates
            // curl's message.
            error = errorOf(*transfer, message->data.result);
        } else {
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
            // Redirects are not followed, so a 302 counts as a failure just as a 404 does, while a
            // 204 is a success.
            if (status < 200 || status > 299) {
                error = HttpError::forStatus(status);
            }
        }
        // Its buffers go now: the reply is in the transfer, and the next request may start.
        curl_multi_remove_handle(multi_, transfer->easy);
        curl_easy_cleanup(transfer->easy);
        transfer->easy = nullptr;
        // The slot is free although the transfer stays in the map until its outcome is delivered.
        // With easy now null, a cancel in between does not lower live_ a second time.
        --live_;
        finished.push_back({transfer->id, status, std::move(error)});
    }
    // Runs before any handler, so requests already queued get the free slots ahead of those that a
    // handler posts.
    startWaiting();

    std::weak_ptr<bool> alive = alive_;
    std::vector<uint64_t> progressed;
    // Ids are collected first because a handler may add or cancel requests and so change the map
    // during the walk. Finished transfers are still in it, so their last progress comes before
    // their outcome.
    for (const auto& [id, transfer] : transfers_) {
        if (transfer->progressChanged) {
            progressed.push_back(id);
        }
    }
    for (uint64_t id : progressed) {
        auto found = transfers_.find(id);
        if (found == transfers_.end() || !found->second->progressChanged) {
            continue;
        }
        Transfer& transfer = *found->second;
        transfer.progressChanged = false;
        // The handler is copied because it may cancel its own request, which destroys the transfer
        // and the original function while it runs.
        auto report = transfer.callbacks.onProgress;
        report(transfer.loaded, transfer.total);
        // alive_ goes away with the client, so an expired pointer means that the handler destroyed
        // it and no member may be touched again.
        if (alive.expired()) {
            return;
        }
    }

    for (auto& [id, status, error] : finished) {
        std::unique_ptr<Transfer> transfer = take(id);
        if (!transfer) {
            continue;  // cancelled by an earlier handler
        }
        if (error) {
            ZADO_LOG(Debug, "web request failed: " << error->message);
            if (transfer->callbacks.onFailure) {
                transfer->callbacks.onFailure(*error);
            }
        } else if (transfer->callbacks.onSuccess) {
            transfer->callbacks.onSuccess(HttpResponse{status, std::move(transfer->body)});
        }
        if (alive.expired()) {
            return;
        }
    }
}

}  // namespace platform
