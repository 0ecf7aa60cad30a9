#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "platform/http/HttpClient.h"
#include "platform/loop/EventLoop.h"

namespace platform {

// HTTP and HTTPS through libcurl's multi interface, driven by the event loop's descriptor
// watches and timers: no thread of its own. Handlers run after curl has returned, so they may
// start, cancel or destroy anything, this client included. Requests over the settings' live
// bound wait in a queue of this client's own and reach curl only when one on the wire ends:
// a table's worth of content requests made at once would otherwise each hold curl's buffers.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(EventLoop& loop, HttpSettings settings = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    Subscription post(const std::string& url, std::string body, const std::string& contentType,
                      HttpCallbacks callbacks) override;
    Subscription get(const std::string& url, HttpCallbacks callbacks) override;

    // Requests made and not yet answered, waiting ones included.
    std::size_t activeCount() const { return transfers_.size(); }

private:
    void prepareMulti();
    struct Transfer;

    Subscription enqueue(std::unique_ptr<Transfer> transfer);
    void startWaiting();
    void goLive(Transfer& transfer);
    void failToStart(uint64_t id);
    // The request, no longer among this client's; null when it is gone already.
    std::unique_ptr<Transfer> take(uint64_t id);
    void cancel(uint64_t id);
    void drive(curl_socket_t fd, int events);
    void deliverEvents();
    HttpError errorOf(const Transfer& transfer, CURLcode result) const;

    static int onSocket(CURL* easy, curl_socket_t fd, int what, void* client, void* socketData);
    static int onTimer(CURLM* multi, long timeoutMs, void* client);
    static size_t onBody(char* data, size_t size, size_t count, void* transfer);
    static int onProgress(void* transfer, curl_off_t downloadTotal, curl_off_t downloadNow,
                          curl_off_t uploadTotal, curl_off_t uploadNow);

    EventLoop& loop_;
    HttpSettings settings_;
    CURLM* multi_ = nullptr;
    uint64_t nextId_ = 1;
    std::map<uint64_t, std::unique_ptr<Transfer>> transfers_;
    std::deque<uint64_t> waiting_;  // in the order the requests were made
    std::size_t live_ = 0;          // requests handed to curl
    std::map<curl_socket_t, Subscription> watches_;
    Subscription timer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
