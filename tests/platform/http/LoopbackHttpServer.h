#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../net/LoopbackPeer.h"

namespace platform::testing {

struct HttpExchange {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

// A small HTTP/1.1 server on a loopback port, one thread per connection. The handler writes
// the raw reply (status line, headers, body) on the descriptor as it likes, so tests can send
// slow, chunked or oversized replies. A connection serves further requests until either side
// closes it, so a reply that keeps it alive lets the client send the next request on it.
class LoopbackHttpServer {
public:
    using Handler = std::function<void(const HttpExchange&, int fd, const std::atomic<bool>& stop)>;

    explicit LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    ~LoopbackHttpServer() {
        stop_ = true;
        acceptor_.join();
        for (auto& worker : workers_) {
            worker.join();
        }
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(listener_.port()) + path;
    }
    std::vector<HttpExchange> exchanges() const {
        std::lock_guard lock(mutex_);
        return exchanges_;
    }
    std::size_t exchangeCount(const std::string& path) const {
        std::lock_guard lock(mutex_);
        return static_cast<std::size_t>(
            std::count_if(exchanges_.begin(), exchanges_.end(),
                          [&](const HttpExchange& exchange) { return exchange.path == path; }));
    }

    static void reply(int fd, int status, const std::string& body,
                      const std::string& contentType = "text/xml") {
        sendAll(fd, head(status, body.size(), contentType) + "Connection: close\r\n\r\n" + body);
    }
    static void replyKeepingAlive(int fd, int status, const std::string& body) {
        sendAll(fd, head(status, body.size(), "text/xml") + "\r\n" + body);
    }
    // What a server does that drops a request: the connection ends, no byte of a reply sent.
    static void closeWithoutReply(int fd) { ::shutdown(fd, SHUT_RDWR); }

private:
    static std::string head(int status, std::size_t length, const std::string& contentType) {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: " + contentType +
               "\r\nContent-Length: " + std::to_string(length) + "\r\n";
    }

    void acceptLoop() {
        while (!stop_) {
            const int fd = listener_.accept(20);
            if (fd >= 0) {
                workers_.emplace_back([this, fd] { serve(fd); });
            }
        }
    }

    // More bytes from the peer; false once it closed or the server stops.
    bool receiveMore(int fd, std::string& raw) {
        char chunk[4096];
        while (!stop_) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, 20) != 1) {
                continue;
            }
            const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
            if (got <= 0) {
                return false;
            }
            raw.append(chunk, static_cast<std::size_t>(got));
            return true;
        }
        return false;
    }

    void serve(int fd) {
        std::string raw;
        while (serveOne(fd, raw)) {
        }
        ::close(fd);
    }

    // Reads one request from the connection and hands it to the handler; false when the
    // connection has ended.
    bool serveOne(int fd, std::string& raw) {
        std::size_t headerEnd;
        while ((headerEnd = raw.find("\r\n\r\n")) == std::string::npos) {
            if (!receiveMore(fd, raw)) {
                return false;
            }
        }
        HttpExchange exchange = parseHead(raw.substr(0, headerEnd));
        raw.erase(0, headerEnd + 4);
        const std::size_t length = std::stoul(
            exchange.headers.contains("content-length") ? exchange.headers["content-length"] : "0");
        while (raw.size() < length && receiveMore(fd, raw)) {
        }
        exchange.body = raw.substr(0, length);
        raw.erase(0, std::min(length, raw.size()));
        {
            std::lock_guard lock(mutex_);
            exchanges_.push_back(exchange);
        }
        try {
            handler_(exchange, fd, stop_);
        } catch (const std::exception&) {
            // The client went away mid-reply, which some tests do on purpose.
            return false;
        }
        return true;
    }

    static HttpExchange parseHead(const std::string& head) {
        HttpExchange exchange;
        std::size_t lineEnd = head.find("\r\n");
        const std::string requestLine = head.substr(0, lineEnd);
        const std::size_t firstSpace = requestLine.find(' ');
        const std::size_t secondSpace = requestLine.find(' ', firstSpace + 1);
        exchange.method = requestLine.substr(0, firstSpace);
        exchange.path = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
        while (lineEnd != std::string::npos) {
            const std::size_t start = lineEnd + 2;
            lineEnd = head.find("\r\n", start);
            const std::string line = head.substr(start, lineEnd - start);
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos) {
                continue;
            }
            std::string name = line.substr(0, colon);
            for (char& c : name) {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            exchange.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
        }
        return exchange;
    }

    Handler handler_;
    LoopbackListener listener_;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::vector<std::thread> workers_;
    mutable std::mutex mutex_;
    std::vector<HttpExchange> exchanges_;
};

}  // namespace platform::testing
