#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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
// slow, chunked or oversized replies. Every connection is closed after one reply.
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

    static void reply(int fd, int status, const std::string& body,
                      const std::string& contentType = "text/xml") {
        sendAll(fd, "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: " + contentType +
                        "\r\nContent-Length: " + std::to_string(body.size()) +
                        "\r\nConnection: close\r\n\r\n" + body);
    }

private:
    void acceptLoop() {
        while (!stop_) {
            const int fd = listener_.accept(20);
            if (fd >= 0) {
                workers_.emplace_back([this, fd] { serve(fd); });
            }
        }
    }

    void serve(int fd) {
        std::string raw;
        char chunk[4096];
        std::size_t headerEnd;
        while ((headerEnd = raw.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
            if (got <= 0) {
                ::close(fd);
                return;
            }
            raw.append(chunk, static_cast<std::size_t>(got));
        }
        HttpExchange exchange = parseHead(raw.substr(0, headerEnd));
        exchange.body = raw.substr(headerEnd + 4);
        const std::size_t length = std::stoul(
            exchange.headers.contains("content-length") ? exchange.headers["content-length"] : "0");
        while (exchange.body.size() < length) {
            const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
            if (got <= 0) {
                break;
            }
            exchange.body.append(chunk, static_cast<std::size_t>(got));
        }
        {
            std::lock_guard lock(mutex_);
            exchanges_.push_back(exchange);
        }
        try {
            handler_(exchange, fd, stop_);
        } catch (const std::exception&) {
            // The client went away mid-reply, which some tests do on purpose.
        }
        ::close(fd);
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
