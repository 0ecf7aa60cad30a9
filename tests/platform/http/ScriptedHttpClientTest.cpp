/*
 * Checks the scripted HTTP client by issuing three requests, answering them by index in a
 * different order and comparing the one list to which all callbacks append. Indices follow the
 * order of the calls: 0 is the post, 1 the first get and 2 the get that is cancelled.
 */
#include "platform/http/ScriptedHttpClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

TEST(ScriptedHttpClientTest, RecordsRequestsAndAnswersEachOnceUnlessCancelled) {
    ScriptedHttpClient http;
    std::vector<std::string> outcomes;
    HttpCallbacks callbacks{
        [&](const HttpResponse& r) {
            outcomes.push_back(std::string(r.body.begin(), r.body.end()));
        },
        [&](const HttpError& e) { outcomes.push_back("failed " + std::to_string(e.status)); },
        [&](uint64_t loaded, uint64_t total) {
            outcomes.push_back(std::to_string(loaded) + "/" + std::to_string(total));
        }};
    auto login = http.post("http://s/web/CheckUser.do", "<ROOT/>", "text/xml", callbacks);
    auto missing = http.get("http://s/web/resources/images/a.png", callbacks);
    auto cancelled = http.get("http://s/b", callbacks);

    ASSERT_EQ(http.requestCount(), 3u);
    EXPECT_EQ(http.request(0).method, "POST");
    EXPECT_EQ(http.request(0).body, "<ROOT/>");
    EXPECT_EQ(http.request(0).contentType, "text/xml");
    EXPECT_EQ(http.request(1).method, "GET");

    // Dropping the handle is the cancellation, so the answer to request 2 below leaves no entry.
    cancelled.reset();
    EXPECT_TRUE(http.isCancelled(2));
    http.respond(2, "never");
    http.progress(1, 5, 10);
    http.respond(1, "", 404);
    http.respond(0, "<root loginSuccess=\"1\"/>");
    // Request 0 has had its answer, so this one must not add a fourth outcome.
    http.respond(0, "twice");

    EXPECT_EQ(outcomes,
              (std::vector<std::string>{"5/10", "failed 404", "<root loginSuccess=\"1\"/>"}));
    EXPECT_FALSE(http.isPending(0));
}

}  // namespace
