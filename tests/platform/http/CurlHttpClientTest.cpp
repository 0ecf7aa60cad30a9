/*
 * Runs the HTTP client against a server on the loopback address and checks that each request ends
 * in exactly one report, or in none once it is cancelled. The server answers by path, either
 * through the fixed routes or, where the order matters, only when the test releases a reply.
 * Client callbacks arrive while the test runs the event loop, and they fill an Outcome that the
 * test then inspects. The handle returned for a request must be kept, because dropping it cancels
 * the request.
 */
#include "platform/http/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackHttpServer.h"

using namespace platform;
using namespace platform::testing;

namespace {

using namespace std::chrono_literals;

// Sleeps in steps of 10 ms, so a server that is shutting down does not have to sit out the whole
// delay.
void waitUnlessStopped(const std::atomic<bool>& stop, std::chrono::milliseconds total) {
    for (auto waited = 0ms; waited < total && !stop; waited += 10ms) {
        std::this_thread::sleep_for(10ms);
    }
}

void route(const HttpExchange& request, int fd, const std::atomic<bool>& stop) {
    if (request.path == "/web/echo") {
        LoopbackHttpServer::reply(fd, 200, "<echo>" + request.body + "</echo>");
    } else if (request.path == "/slow") {
        waitUnlessStopped(stop, 3000ms);
        LoopbackHttpServer::reply(fd, 200, "late");
    } else if (request.path == "/big-declared") {
        LoopbackHttpServer::reply(fd, 200, std::string(5000, 'x'));
    } else if (request.path == "/big-chunked") {
        // No length is announced, so the client can find the body too large only by counting what
        // arrives. Each chunk size is hexadecimal: 3e8 is 3 * 256 + 14 * 16 + 8 = 1000 bytes, and
        // five chunks make 5000.
        sendAll(fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
        for (int i = 0; i < 5; ++i) {
            sendAll(fd, "3e8\r\n" + std::string(1000, 'y') + "\r\n");
        }
        sendAll(fd, "0\r\n\r\n");
    } else if (request.path == "/download") {
        sendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 300000\r\n\r\n");
        // Ten parts of 30000 bytes add up to the announced 300000. Part i is filled with the
        // letter 'a' + i, so a complete body ends in 'j'. The pauses spread the parts out, which
        // gives the client several chances to report progress.
        for (int i = 0; i < 10; ++i) {
            sendAll(fd, std::string(30000, static_cast<char>('a' + i)));
            waitUnlessStopped(stop, 20ms);
        }
    } else {
        LoopbackHttpServer::reply(fd, 404, "<error/>");
    }
}

// Counts the outcomes of one request, so that "exactly one" can be checked.
struct Outcome {
    std::vector<HttpResponse> successes;
    std::vector<HttpError> failures;
    std::vector<std::pair<uint64_t, uint64_t>> progress;

    // The callbacks hold a pointer to this object, so it must stay in place until the request has
    // ended or been cancelled.
    HttpCallbacks callbacks(bool withProgress = false) {
        HttpCallbacks result{[this](const HttpResponse& r) { successes.push_back(r); },
                             [this](const HttpError& e) { failures.push_back(e); }, nullptr};
        if (withProgress) {
            result.onProgress = [this](uint64_t loaded, uint64_t total) {
                progress.emplace_back(loaded, total);
            };
        }
        return result;
    }
    bool done() const { return !successes.empty() || !failures.empty(); }
    // Gives an empty text both for no success and for an empty body; tests that must tell them
    // apart look at the list of successes.
    std::string body() const {
        return successes.empty() ? ""
                                 : std::string(successes[0].body.begin(), successes[0].body.end());
    }
};

// Requests wait at the server until the test answers them, each by its path: with a reply, or
// by closing the connection without one.
class HeldReplies {
public:
    // The answer is stored by path and stays, so it may be given before or after the request
    // arrives.
    void answer(const std::string& path, bool drop = false) {
        std::lock_guard lock(mutex_);
        answers_[path] = drop;
    }
    // Blocks its caller until the path has an answer, and returns without a reply when the server
    // stops.
    void serve(const HttpExchange& request, int fd, const std::atomic<bool>& stop) {
        while (!stop) {
            std::optional<bool> drop;
            {
                // The lock covers the lookup only. Sleeping or replying under it would hold up the
                // test and the other waiting requests.
                std::lock_guard lock(mutex_);
                if (auto found = answers_.find(request.path); found != answers_.end()) {
                    drop = found->second;
                }
            }
            if (drop) {
                *drop ? LoopbackHttpServer::closeWithoutReply(fd)
                      : LoopbackHttpServer::reply(fd, 200, "<ok>" + request.path + "</ok>");
                return;
            }
            std::this_thread::sleep_for(5ms);
        }
    }

private:
    std::mutex mutex_;
    std::map<std::string, bool> answers_;
};

struct CurlHttpClientTest : ::testing::Test {
    RealClock clock;
    // Built on the clock, which therefore has to be declared before it.
    EventLoop loop{clock};
    LoopbackHttpServer server{route};

    // A failed ASSERT leaves only this helper and not the calling test, so callers check the list
    // sizes again before they index into them.
    void finish(Outcome& outcome, int timeoutMs = 5000) {
        ASSERT_TRUE(runUntil(
            loop, [&] { return outcome.done(); }, timeoutMs));
        loop.runOnce(20);  // a second report would show up here
        EXPECT_EQ(outcome.successes.size() + outcome.failures.size(), 1u);
    }
};

TEST_F(CurlHttpClientTest, PostSendsTheBodyWithItsContentTypeAndNothingElse) {
    CurlHttpClient http(loop);
    // The large body is there for the "expect" check below: for larger posts libcurl can add an
    // Expect header and wait for the server's consent before sending the body.
    const std::string large =
        "<ROOT><login><userName>" + std::string(4000, 'n') + "</userName></login></ROOT>";
    for (const std::string& body : {std::string("<ROOT/>"), large}) {
        Outcome outcome;
        auto request = http.post(server.url("/web/echo"), body, "text/xml", outcome.callbacks());
        finish(outcome);
        ASSERT_EQ(outcome.successes.size(), 1u);
        EXPECT_EQ(outcome.successes[0].status, 200);
        EXPECT_EQ(outcome.body(), "<echo>" + body + "</echo>");
    }
    const auto exchanges = server.exchanges();
    ASSERT_EQ(exchanges.size(), 2u);
    for (const auto& exchange : exchanges) {
        EXPECT_EQ(exchange.method, "POST");
        EXPECT_EQ(exchange.headers.at("content-type"), "text/xml");
        EXPECT_FALSE(exchange.headers.contains("expect"));
    }
}

TEST_F(CurlHttpClientTest, EachKindOfFailureIsReportedOnce) {
    CurlHttpClient http(loop);
    struct Case {
        std::string url;
        HttpErrorKind kind;
        long status;
    };
    // The status is 0 wherever no HTTP reply came back. A file address is refused as a security
    // error, while a refused connection and an unusable address both count as network errors.
    const std::vector<Case> cases = {
        {server.url("/web/missing.do"), HttpErrorKind::Status, 404},
        {"http://127.0.0.1:" + std::to_string(closedPort()) + "/web/x", HttpErrorKind::Network, 0},
        {"file:///etc/passwd", HttpErrorKind::Security, 0},
        {"not an address", HttpErrorKind::Network, 0},
    };
    for (const auto& c : cases) {
        Outcome outcome;
        auto request = http.post(c.url, "<ROOT/>", "text/xml", outcome.callbacks());
        finish(outcome);
        ASSERT_EQ(outcome.failures.size(), 1u) << c.url;
        EXPECT_EQ(outcome.failures[0].kind, c.kind) << c.url << ": " << outcome.failures[0].message;
        EXPECT_EQ(outcome.failures[0].status, c.status) << c.url;
    }
}

// A web service that drops a request closes the connection without a word. The request must
// still have gone out once only (the service may have acted on it), and fail once: on a fresh
// connection, and on one kept alive by an earlier reply, where HTTP libraries like to retry.
TEST_F(CurlHttpClientTest, ConnectionClosedWithoutAReplyCarriesTheRequestOnceAndFailsOnce) {
    LoopbackHttpServer dropping([](const HttpExchange& request, int fd, const std::atomic<bool>&) {
        if (request.path == "/web/keep") {
            LoopbackHttpServer::replyKeepingAlive(fd, 200, "<ok/>");
        } else {
            LoopbackHttpServer::closeWithoutReply(fd);
        }
    });
    CurlHttpClient http(loop);
    for (const bool afterAKeptConnection : {false, true}) {
        // Each pass has its own path, so the count at the end covers this pass alone. The second
        // pass first fetches a reply that leaves its connection open for the request that is
        // dropped.
        const std::string path =
            afterAKeptConnection ? "/web/ZadoGame/RegisterFigure.do" : "/web/CheckUser.do";
        if (afterAKeptConnection) {
            Outcome kept;
            auto request =
                http.post(dropping.url("/web/keep"), "<ROOT/>", "text/xml", kept.callbacks());
            finish(kept);
            ASSERT_EQ(kept.body(), "<ok/>");
        }
        Outcome outcome;
        auto request = http.post(dropping.url(path), "<ROOT/>", "text/xml", outcome.callbacks());
        finish(outcome);
        ASSERT_EQ(outcome.failures.size(), 1u) << path;
        EXPECT_EQ(outcome.failures[0].kind, HttpErrorKind::Network) << path;
        // Any copy of the request would have reached the server long before it failed.
        EXPECT_EQ(dropping.exchangeCount(path), 1u) << path;
    }
}

TEST_F(CurlHttpClientTest, ReplySlowerThanTheTimeOutFails) {
    HttpSettings settings;
    // Far below the 3000 ms that the slow route waits.
    settings.timeoutMs = 200;
    CurlHttpClient http(loop, settings);
    Outcome outcome;
    auto request = http.get(server.url("/slow"), outcome.callbacks());
    finish(outcome);
    ASSERT_EQ(outcome.failures.size(), 1u);
    // The slow reply is a success once it comes, so a time-out proves the client gave up
    // before it, however long a loaded machine took to get there.
    EXPECT_EQ(outcome.failures[0].kind, HttpErrorKind::Timeout);
}

TEST_F(CurlHttpClientTest, BodyOverTheBoundFailsWithOrWithoutADeclaredLength) {
    HttpSettings settings;
    // Both big replies carry 5000 bytes, five times this bound.
    settings.maxBodyBytes = 1000;
    CurlHttpClient http(loop, settings);
    for (const std::string path : {"/big-declared", "/big-chunked"}) {
        Outcome outcome;
        auto request = http.get(server.url(path), outcome.callbacks());
        finish(outcome);
        ASSERT_EQ(outcome.failures.size(), 1u) << path;
        EXPECT_EQ(outcome.failures[0].kind, HttpErrorKind::TooLarge) << path;
    }
    // The same client still works after the two failures: this reply is 6 + 5 + 7 = 18 bytes long
    // and fits.
    Outcome fits;
    auto request = http.post(server.url("/web/echo"), "small", "text/xml", fits.callbacks());
    finish(fits);
    EXPECT_EQ(fits.body(), "<echo>small</echo>");
}

TEST_F(CurlHttpClientTest, DownloadReportsGrowingProgressThenTheWholeBody) {
    CurlHttpClient http(loop);
    Outcome outcome;
    auto request = http.get(server.url("/download"), outcome.callbacks(true));
    finish(outcome);
    ASSERT_EQ(outcome.successes.size(), 1u);
    EXPECT_EQ(outcome.successes[0].body.size(), 300000u);
    EXPECT_EQ(outcome.successes[0].body.back(), 'j');
    // Needs at least two reports, or the loop below would compare nothing.
    ASSERT_GE(outcome.progress.size(), 2u);
    for (std::size_t i = 1; i < outcome.progress.size(); ++i) {
        // Strictly greater, so a report that repeats the same byte count fails too.
        EXPECT_GT(outcome.progress[i].first, outcome.progress[i - 1].first);
    }
    EXPECT_EQ(outcome.progress.back(), (std::pair<uint64_t, uint64_t>{300000, 300000}));
}

TEST_F(CurlHttpClientTest, CancelledDownloadReportsNothing) {
    CurlHttpClient http(loop);
    Outcome outcome;
    auto request = http.get(server.url("/download"), outcome.callbacks(true));
    // Waiting for the first progress makes sure that the cancel hits a transfer already under way.
    ASSERT_TRUE(runUntil(loop, [&] { return !outcome.progress.empty(); }));
    request.reset();
    const auto progressSeen = outcome.progress.size();
    EXPECT_EQ(http.activeCount(), 0u);
    // Keeps the loop going for 400 ms, longer than the ten pauses of 20 ms in the route, so that a
    // late report would have time to arrive.
    runUntil(
        loop, [] { return false; }, 400);
    EXPECT_FALSE(outcome.done());
    EXPECT_EQ(outcome.progress.size(), progressSeen);
}

// Over the live bound a request waits until one on the wire ends, whether it was answered,
// failed or was cancelled; one cancelled while it waits never goes out and hears nothing.
TEST_F(CurlHttpClientTest, RequestsOverTheLiveBoundGoOutInOrderAsEarlierOnesEnd) {
    // Declared before the server, whose handler refers to it, so it is destroyed after the server.
    HeldReplies held;
    LoopbackHttpServer holding(
        [&](const HttpExchange& request, int fd, const std::atomic<bool>& stop) {
            held.serve(request, fd, stop);
        });
    HttpSettings settings;
    settings.maxLiveRequests = 2;
    CurlHttpClient http(loop, settings);
    std::array<Outcome, 6> outcomes;
    std::vector<Subscription> requests;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const std::string url = holding.url("/held/" + std::to_string(i));
        // Even numbers are GETs and odd ones POSTs, so both kinds pass through the queue.
        requests.push_back(i % 2 == 0
                               ? http.get(url, outcomes[i].callbacks())
                               : http.post(url, "<ROOT/>", "text/xml", outcomes[i].callbacks()));
    }
    auto arrived = [&] {
        std::vector<std::string> paths;
        for (const auto& exchange : holding.exchanges()) {
            paths.push_back(exchange.path);
        }
        return paths;
    };
    // Waits for the count of requests at the server, then a while longer for any beyond it.
    auto expectArrived = [&](std::size_t count) {
        runUntil(loop, [&] { return holding.exchanges().size() >= count; });
        runUntil(
            loop, [] { return false; }, 150);
        EXPECT_EQ(holding.exchanges().size(), count);
    };

    expectArrived(2);
    auto first = arrived();
    // The first two go out at the same time and may reach the server in either order.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<std::string>{"/held/0", "/held/1"}));

    // Number 2 is next in line but is cancelled while it waits, so the place freed by the answer
    // to 0 goes to 3.
    requests[2].reset();
    held.answer("/held/0");
    finish(outcomes[0]);
    expectArrived(3);
    // A dropped connection frees a place just as a reply does, and 4 goes out.
    held.answer("/held/1", true);
    finish(outcomes[1]);
    expectArrived(4);
    // Number 3 is live and unanswered here. Cancelling it makes room for 5, the fifth and last
    // request to arrive.
    requests[3].reset();
    expectArrived(5);
    EXPECT_EQ(http.activeCount(), 2u);
    held.answer("/held/4");
    held.answer("/held/5");
    finish(outcomes[4]);
    finish(outcomes[5]);

    // After the first two, one place came free at a time, so the order of arrival is exact and
    // needs no sorting.
    const auto paths = arrived();
    EXPECT_EQ(std::vector<std::string>(paths.begin() + 2, paths.end()),
              (std::vector<std::string>{"/held/3", "/held/4", "/held/5"}));
    EXPECT_EQ(outcomes[0].body(), "<ok>/held/0</ok>");
    ASSERT_EQ(outcomes[1].failures.size(), 1u);
    EXPECT_EQ(outcomes[1].failures[0].kind, HttpErrorKind::Network);
    EXPECT_FALSE(outcomes[2].done());
    EXPECT_FALSE(outcomes[3].done());
    EXPECT_EQ(outcomes[4].body(), "<ok>/held/4</ok>");
    EXPECT_EQ(outcomes[5].body(), "<ok>/held/5</ok>");
    // This is number 5, a POST that had to wait; its body and content type must have been kept
    // until it was sent.
    const HttpExchange waitedPost = holding.exchanges().back();
    EXPECT_EQ(waitedPost.method, "POST");
    EXPECT_EQ(waitedPost.body, "<ROOT/>");
    EXPECT_EQ(waitedPost.headers.at("content-type"), "text/xml");
    EXPECT_EQ(http.activeCount(), 0u);
}

// Two requests stay: one goes live when the quick one ends, the other is still waiting.
TEST_F(CurlHttpClientTest, HandlerMayDestroyTheClientWithOtherRequestsInFlightOrWaiting) {
    HttpSettings settings;
    settings.maxLiveRequests = 2;
    // Held by pointer so that the handler below can destroy the client from inside one of its own
    // callbacks.
    auto http = std::make_unique<CurlHttpClient>(loop, settings);
    std::array<Outcome, 3> slow;
    bool destroyed = false;
    auto slowRequest = http->get(server.url("/slow"), slow[0].callbacks());
    auto quickRequest = http->post(server.url("/web/echo"), "x", "text/xml",
                                   {[&](const HttpResponse&) {
                                        http.reset();
                                        destroyed = true;
                                    },
                                    nullptr, nullptr});
    // Slow and quick already fill the two places, so this request and the next start out waiting.
    auto laterRequest = http->get(server.url("/slow"), slow[1].callbacks());
    auto waitingRequest = http->get(server.url("/web/echo"), slow[2].callbacks());
    ASSERT_TRUE(runUntil(loop, [&] { return destroyed; }));
    slowRequest.reset();  // after the client is gone, the handles are harmless
    waitingRequest.reset();
    runUntil(
        loop, [] { return false; }, 100);
    // Destroying the client ends its requests silently: neither the live nor the waiting ones
    // report a failure.
    for (const Outcome& outcome : slow) {
        EXPECT_FALSE(outcome.done());
    }
}

}  // namespace
