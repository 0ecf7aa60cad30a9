/*
 * Checks the two requests the launcher sends to its web service and the parsing of their replies.
 * A scripted HTTP client records each request, and the test answers or fails it by index, so the
 * callbacks run at a moment the test picks. The static read functions are also fed reply texts
 * directly.
 */
#include "loader/xml/XMLOption.h"

#include <gtest/gtest.h>

#include "platform/http/ScriptedHttpClient.h"

namespace loader::xml {
namespace {

TEST(XMLOptionTest, TheServiceInfoRequestSendsTheLaunchersNameTypeAndVersion) {
    platform::ScriptedHttpClient http;
    XMLOption option(http);
    std::optional<XMLOption::ServiceInfo> info;
    option.sendServiceInfoRequest(
        "http://web", [&](const auto& reply) { info = reply; }, [] {});
    ASSERT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(http.request(0).url, "http://web/web/GetIOSServerInfo.do");
    EXPECT_EQ(http.request(0).contentType, "text/xml");
    EXPECT_EQ(http.request(0).body,
              "<ROOT><register><gameName>Zado</gameName><clientType>android</clientType>"
              "<gameVersion>1.14</gameVersion></register></ROOT>");
    // The fields are gathered across the rows: the later serveUrl wins, while CDNUrl from the
    // first row survives although the second row has none.
    http.respond(0,
                 "<info><a><serveUrl>http://one</serveUrl><CDNUrl>http://cdn</CDNUrl></a>"
                 "<b><serveUrl>http://two</serveUrl><requestURL>tag</requestURL></b></info>");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->serveUrl, "http://two");
    EXPECT_EQ(info->cdnUrl, "http://cdn");
    EXPECT_EQ(info->requestURL, "tag");
    EXPECT_FALSE(XMLOption::readServiceInfo("<info><a>"));
    // The names of the root and the row do not matter, and a field that does not appear stays
    // unset.
    EXPECT_FALSE(XMLOption::readServiceInfo("<x><r><serveUrl>u</serveUrl></r></x>")->cdnUrl);
}

TEST(XMLOptionTest, TheVersionReplyGivesTheLaterGameFileFieldsOrEmptyTexts) {
    struct Case {
        const char* reply;
        const char* fileName;
        const char* fileVersion;
    };
    // gameFile counts only inside a row under the root, so a fileVersion directly in the row or a
    // gameFile directly under the root gives empty texts. In the second case 1.31 replaces 1.30,
    // and the empty fileVersion after it does not wipe it.
    const Case cases[] = {
        {"<r><row><gameFile><fileName>a.zmod</fileName><fileVersion>1.30</fileVersion>"
         "</gameFile></row></r>",
         "a.zmod", "1.30"},
        {"<r><row><gameFile><fileVersion>1.30</fileVersion></gameFile></row>"
         "<row><gameFile><fileVersion>1.31</fileVersion><fileVersion/></gameFile></row></r>",
         "", "1.31"},
        {"<r><row><fileVersion>1.30</fileVersion></row></r>", "", ""},
        {"<r><gameFile><fileVersion>1.30</fileVersion></gameFile></r>", "", ""},
        {"not xml", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const auto event = XMLOption::readVersion(c.reply);
        EXPECT_EQ(event.getFileName(), c.fileName);
        EXPECT_EQ(event.getFileVersion(), c.fileVersion);
    }
}

TEST(XMLOptionTest, TheVersionRequestIsAnEmptyPostAndAFailureIsAnIoError) {
    platform::ScriptedHttpClient http;
    XMLOption option(http);
    int ioErrors = 0;
    int completions = 0;
    option.sendGetCurrentProgramVersionXmlToServer(
        "http://web", [&](const auto&) { ++completions; }, [&] { ++ioErrors; });
    EXPECT_EQ(http.request(0).url, "http://web/web/GetZadoGameAndriodVersion.do");
    EXPECT_EQ(http.request(0).body, "");
    http.fail(0);
    EXPECT_EQ(ioErrors, 1);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace loader::xml
