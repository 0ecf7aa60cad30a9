/*
 * Drives a poster against a scripted HTTP client instead of a network. A test posts an envelope,
 * then plays the server by answering or failing a request by its index, counted from 0 in posting
 * order. The handlers append to a list or set a flag, so the checks can compare what ran, in what
 * order and how often. The pending count shows whether the poster still holds a request after its
 * outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/http/ScriptedHttpClient.h"
#include "zado/web/NamedEnvelope.h"
#include "zado/web/WebRequestPoster.h"

using platform::HttpErrorKind;
using platform::ScriptedHttpClient;
using zado::web::NamedEnvelope;
using zado::web::WebRequestPoster;

namespace {

class WebRequestPosterTest : public ::testing::Test {
protected:
    void postLogin() {
        poster.post(
            "http://127.0.0.1:8123", "/web/CheckUser.do",
            NamedEnvelope("login").text("userName", "ann"),
            [this](const std::string& reply) { outcomes.push_back("reply:" + reply); },
            [this] { outcomes.push_back("failure"); });
    }

    // Declared before the poster, which is built on it: members are destroyed in reverse order, so
    // the client outlives the poster.
    ScriptedHttpClient http;
    WebRequestPoster poster{http};
    std::vector<std::string> outcomes;
};

TEST_F(WebRequestPosterTest, PostsTheEnvelopeAsXmlToTheBaseAndPath) {
    postLogin();
    ASSERT_EQ(http.requestCount(), 1u);
    const auto& request = http.request(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, "http://127.0.0.1:8123/web/CheckUser.do");
    EXPECT_EQ(request.contentType, "text/xml");
    EXPECT_EQ(request.body, "<ROOT><login><userName>ann</userName></login></ROOT>");
    EXPECT_EQ(poster.pendingCount(), 1u);
}

TEST_F(WebRequestPosterTest, ExactlyOneHandlerRunsOnce) {
    struct Case {
        const char* name;
        void (*answer)(ScriptedHttpClient&);
        const char* outcome;
    };
    const Case cases[] = {
        {"reply", [](ScriptedHttpClient& h) { h.respond(0, "<root/>"); }, "reply:<root/>"},
        {"empty reply", [](ScriptedHttpClient& h) { h.respond(0, ""); }, "reply:"},
        {"no connection", [](ScriptedHttpClient& h) { h.fail(0); }, "failure"},
        {"time-out", [](ScriptedHttpClient& h) { h.fail(0, HttpErrorKind::Timeout); }, "failure"},
        {"error status", [](ScriptedHttpClient& h) { h.respond(0, "<root/>", 500); }, "failure"},
    };
    // A fresh client and poster per case keep the request index at 0 and stop outcomes leaking
    // between cases.
    for (const Case& c : cases) {
        ScriptedHttpClient client;
        WebRequestPoster own(client);
        std::vector<std::string> seen;
        own.post(
            "http://h", "/web/x.do", NamedEnvelope(),
            [&seen](const std::string& reply) { seen.push_back("reply:" + reply); },
            [&seen] { seen.push_back("failure"); });
        c.answer(client);
        // The request already has its outcome here; a second reply and a late failure must add
        // nothing to the list.
        client.respond(0, "<again/>");
        client.fail(0);
        // Comparing whole lists checks the count as well as the text: a repeated handler would
        // give two entries.
        EXPECT_EQ(seen, std::vector<std::string>{c.outcome}) << c.name;
        EXPECT_EQ(own.pendingCount(), 0u) << c.name;
    }
}

TEST_F(WebRequestPosterTest, RequestsWithoutHandlersAreSentAndForgotten) {
    poster.post("http://h", "/web/DORLZadoGameHall.do", NamedEnvelope("login"));
    poster.post("http://h", "/web/CheckIOSUserZadoDaoJu.do", NamedEnvelope("login"));
    http.respond(0, "<root/>");
    http.fail(1);
    EXPECT_EQ(poster.pendingCount(), 0u);
}

TEST_F(WebRequestPosterTest, RepliesArriveInTheirOwnOrder) {
    postLogin();
    postLogin();
    // Answered in reverse of posting, so the outcomes must follow the answers and not the posts.
    http.respond(1, "second");
    http.respond(0, "first");
    EXPECT_EQ(outcomes, (std::vector<std::string>{"reply:second", "reply:first"}));
}

TEST_F(WebRequestPosterTest, AThrowingHandlerIsContained) {
    poster.post("http://h", "/web/a.do", NamedEnvelope(),
                [](const std::string&) { throw std::runtime_error("bad reply"); });
    // The handler runs inside this call, so an escaping exception would surface here.
    EXPECT_NO_THROW(http.respond(0, "<root/>"));
    EXPECT_EQ(poster.pendingCount(), 0u);
}

TEST(WebRequestPosterLifetimeTest, ADestroyedPosterIsNeverCalledBack) {
    ScriptedHttpClient http;
    bool called = false;
    auto poster = std::make_unique<WebRequestPoster>(http);
    poster->post(
        "http://h", "/web/a.do", NamedEnvelope(), [&called](const std::string&) { called = true; },
        [&called] { called = true; });
    // Destroyed while request 0 is still open; the reply below must then reach neither handler.
    poster.reset();
    EXPECT_TRUE(http.isCancelled(0));
    http.respond(0, "<root/>");
    EXPECT_FALSE(called);
}

}  // namespace
