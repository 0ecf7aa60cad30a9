/*
 * Opens the statistics screen against a scripted HTTP client and checks the requests it posts and
 * the values its pane shows after each reply. Opening with initShuJuTongJi sends a record request,
 * and the texts change only when a test answers it with respondLast or http.fail. The divorce goes
 * through the pane's button, a confirm form and a second request, and its outcome shows in the
 * shell's prompts, the events list and the partner line. Most tests open the screen several times
 * on one fixture, so values from an earlier reply are still there at the next opening.
 */
#include "zado/ui/lobby/ShuJuTongJiUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/ViewFinder.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/render/Renderer.h"
#include "platform/xml/XmlDocument.h"
#include "support/FakeShell.h"
#include "support/ShellFixture.h"
#include "zado/util/DefinitionEventName.h"
#include "zado/util/TableVariant.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::ui::lobby {
namespace {

using Pane = ShuJuTongJiPane;
using util::DefinitionEventName;

// The totals are the sums of the three roles: 3 + 5 + 4 gives the 12 wins and 1 + 2 + 1 the 4
// losses.
constexpr const char* kMarriedReply =
    "<root><info><win>12</win><lose>4</lose><policewin>3</policewin><policelose>1</policelose>"
    "<killwin>5</killwin><killlose>2</killlose><peoplewin>4</peoplewin>"
    "<peoplelose>1</peoplelose><known>88</known><charm>1200</charm><money>1500</money>"
    "<zadoSpouseName>bob</zadoSpouseName></info></root>";
constexpr const char* kSingleReply =
    "<root><info><win>12</win><lose>4</lose><known>88</known></info></root>";

// What the server reads of a field: all its text pieces, as a CDATA split in two gives two.
std::string receivedText(const platform::XmlNode& field) {
    std::string text;
    // For example, the name's ending arrives as one piece that closes with ]] and a second that
    // holds just >; only joined do they give ]]> again.
    for (const platform::XmlNode piece : field.children()) {
        text += piece.text();
    }
    return text;
}

class ShuJuTongJiUITest : public ShellFixture {
protected:
    ShuJuTongJiUITest() {
        user->setUrl("http://service");
        // Name and password both contain ]]>, which cannot stand inside a single CDATA section,
        // besides characters that XML text must escape.
        user->setUsername("al<i&ce]]>");
        user->setPwd("p<w&d]]>x");
        // The screen has to be on the stage for the taps to find its buttons.
        stage.addChild(screen);
        listeners.push_back(screen->addEventListener(DefinitionEventName::CLOSE_MY_RECORD_EVENT,
                                                     [this] { events.push_back("close"); }));
        listeners.push_back(screen->addEventListener(DefinitionEventName::KILLGAMELIHUNSUCCESS,
                                                     [this] { events.push_back("liHun"); }));
    }

    const platform::ScriptedHttpClient::Request& lastRequest() const {
        // Needs at least one request: the count is unsigned, and with none sent the index would
        // wrap around.
        return http.request(http.requestCount() - 1);
    }
    void respondLast(const std::string& body) { http.respond(http.requestCount() - 1, body); }

    const Pane& pane() const { return screen->pane(); }
    std::string value(Pane::Value which) const { return pane().valueText(which); }
    // The badge exists whether shown or not; being shown means that it hangs in the display tree.
    bool showsPartnerBadge() const { return pane().banLvBadge().parent() != nullptr; }
    bool showsLiHunBtn() const { return platform::ViewFinder::isTouchable(pane().liHunBtn()); }

    // Opens the screen with the married record on it and the divorce question up.
    void openMarriedAndAskLiHun() {
        // Returns void because the ASSERT_ macros used here require it. The confirm form is built
        // on demand, so it is checked before callers dereference it.
        screen->initShuJuTongJi(user);
        respondLast(kMarriedReply);
        ASSERT_TRUE(tapOn(pane().liHunBtn()));
        ASSERT_NE(pane().confirmForm(), nullptr);
    }

    // The order of these members matters: the poster holds on to http, and the screen is built
    // from the poster and the shell. Destruction runs backwards, so the test's reference to the
    // screen goes before the things it was given.
    platform::ScriptedHttpClient http;
    web::WebRequestPoster poster{http};
    testsupport::FakeShell shell;
    std::shared_ptr<entity::UserEntity> user = std::make_shared<entity::UserEntity>();
    std::shared_ptr<ShuJuTongJiUI> screen = std::make_shared<ShuJuTongJiUI>(poster, shell);
    std::vector<std::string> events;
    std::vector<platform::Subscription> listeners;
};

TEST_F(ShuJuTongJiUITest, EachOpeningAsksForTheRecordOfTheVariantInPlay) {
    struct VariantCase {
        const char* variant;
        const char* path;
    };
    // An empty variant is asked for at the text address, the same as \"text\".
    for (const VariantCase& c : {VariantCase{"yuyin", "/web/ZadoGame/GetZadoGameTongJi.do"},
                                 VariantCase{"text", "/web/ZadoGame/GetZadoTextGameTongJi.do"},
                                 VariantCase{"", "/web/ZadoGame/GetZadoTextGameTongJi.do"}}) {
        SCOPED_TRACE(c.variant);
        screen->setVariant(util::TableVariant::of(c.variant));
        // The same screen is opened in each round, so the count is compared with the one before:
        // exactly one request for each opening.
        const std::size_t before = http.requestCount();
        screen->initShuJuTongJi(user);
        ASSERT_EQ(http.requestCount(), before + 1);
        EXPECT_EQ(lastRequest().url, std::string("http://service") + c.path);
        EXPECT_EQ(lastRequest().contentType, "text/xml");
        // The name travels as CDATA, with its ]]> split over two sections; the password travels as
        // escaped element text.
        EXPECT_EQ(lastRequest().body,
                  "<ROOT><game><userName><![CDATA[al<i&ce]]]]><![CDATA[>]]></userName>"
                  "<pwd>p&lt;w&amp;d]]&gt;x</pwd></game></ROOT>");
    }
}

TEST_F(ShuJuTongJiUITest, TheAccountReachesTheServerUnchangedInBothRequests) {
    // CDATA keeps the blanks at both ends. The second ]] has no > behind it and so does not end a
    // section.
    user->setUsername("  a<&]]>]]b  ");
    // A password sent as element text loses white space at its ends, as every such field does.
    user->setPwd("]]>&<p\"'");
    openMarriedAndAskLiHun();
    ASSERT_TRUE(tapOn(*pane().confirmForm()->getAgreeBtn()));
    ASSERT_EQ(http.requestCount(), 2u);
    // Request 0 is the one for the record, request 1 the divorce. Parsing both back checks what a
    // reader gets, whichever way each field was written.
    for (std::size_t index = 0; index < 2; ++index) {
        SCOPED_TRACE(http.request(index).url);
        const auto document = platform::XmlDocument::parse(http.request(index).body);
        ASSERT_TRUE(document);
        const platform::XmlNode group = document.documentElement().child("game");
        EXPECT_EQ(receivedText(group.child("userName")), "  a<&]]>]]b  ");
        EXPECT_EQ(receivedText(group.child("pwd")), "]]>&<p\"'");
    }
}

TEST_F(ShuJuTongJiUITest, TheReplyFillsEveryValueTheGradeAndThePartnerLine) {
    screen->initShuJuTongJi(user);
    // Until the first reply every text is empty.
    EXPECT_EQ(value(Pane::kWin), "");
    EXPECT_FALSE(showsLiHunBtn());
    respondLast(kMarriedReply);

    // Four values are computed from 12 wins and 4 losses: 12 of 16 games is 75%, 4 of 16 is 25%,
    // the score is 12 - 4 = 8 and the games are 16. The others are the reply's own texts.
    const std::vector<std::pair<Pane::Value, std::string>> shown{
        {Pane::kWin, "12"},      {Pane::kWinning, "75%"},  {Pane::kLose, "4"},
        {Pane::kLosing, "25%"},  {Pane::kScore, "8"},      {Pane::kGameNumber, "16"},
        {Pane::kMoney, "1500"},  {Pane::kCharm, "1200"},   {Pane::kKnown, "88"},
        {Pane::kPoliceWin, "3"}, {Pane::kPoliceLose, "1"}, {Pane::kKillWin, "5"},
        {Pane::kKillLose, "2"},  {Pane::kPeopleWin, "4"},  {Pane::kPeopleLose, "1"}};
    for (const auto& [which, text] : shown) {
        EXPECT_EQ(value(which), text) << which;
    }
    EXPECT_EQ(pane().gradeName(), "二星平民");
    EXPECT_EQ(pane().banLvText(), "bob");
    EXPECT_TRUE(showsPartnerBadge());
    EXPECT_TRUE(showsLiHunBtn());
    // Filling the screen causes no further request and no prompt.
    EXPECT_TRUE(http.requestCount() == 1 && shell.prompts().empty());
}

TEST_F(ShuJuTongJiUITest, APartnerNameIsShownAsWrittenAndMasked) {
    screen->initShuJuTongJi(user);
    // The entities decode to <b> and &, which must appear as plain characters and not act as
    // markup, while the three characters between them are masked with one asterisk each.
    respondLast("<root><info><zadoSpouseName>&lt;b&gt;六合彩&amp;</zadoSpouseName></info></root>");
    EXPECT_EQ(pane().banLvText(), "<b>***&");
    EXPECT_TRUE(showsLiHunBtn());
}

TEST_F(ShuJuTongJiUITest, TheRepliesWithoutARecordShowWhatTheyLeave) {
    // A missing element and the value -1 both mean no partner. An empty element counts as a
    // partner with an empty name, so the divorce button and the badge are shown beside a blank
    // text.
    struct LeftCase {
        const char* name;
        const char* reply;
        std::string partner;
        bool liHunBtn;
    };
    // Two of the replies name the group i and not info; the empty partner text in the last case
    // shows that the element is found there all the same.
    for (const LeftCase& c : {
             LeftCase{"no partner element", kSingleReply, "暂无", false},
             LeftCase{"partner -1", "<root><i><zadoSpouseName>-1</zadoSpouseName></i></root>",
                      "暂无", false},
             LeftCase{"empty partner element", "<root><i><zadoSpouseName/></i></root>", "", true},
         }) {
        SCOPED_TRACE(c.name);
        screen->initShuJuTongJi(user);
        respondLast(c.reply);
        EXPECT_EQ(pane().banLvText(), c.partner);
        EXPECT_EQ(showsLiHunBtn(), c.liHunBtn);
        EXPECT_EQ(showsPartnerBadge(), c.liHunBtn);
    }
}

TEST_F(ShuJuTongJiUITest, AnotherRootEmptiesTheServersTextsAndShowsAnEmptyRecordsValues) {
    screen->initShuJuTongJi(user);
    respondLast(kMarriedReply);
    // The second opening starts from a filled screen, so every blank below has been cleared by the
    // reply and is not left from the start.
    screen->initShuJuTongJi(user);
    // Well-formed, but under another root nothing in it is used: neither the 30 wins nor the
    // partner appears.
    respondLast("<result><info><win>30</win><zadoSpouseName>bob</zadoSpouseName></info></result>");
    for (const Pane::Value which : {Pane::kWin, Pane::kLose, Pane::kMoney, Pane::kCharm,
                                    Pane::kKnown, Pane::kPoliceWin, Pane::kPeopleLose}) {
        EXPECT_EQ(value(which), "") << which;
    }
    // With no games at all the rates read 0%; the computed values show zeros where the server's
    // own texts go blank.
    EXPECT_EQ(value(Pane::kWinning), "0%");
    EXPECT_EQ(value(Pane::kLosing), "0%");
    EXPECT_EQ(value(Pane::kScore), "0");
    EXPECT_EQ(value(Pane::kGameNumber), "0");
    EXPECT_EQ(pane().gradeName(), "一星平民");
    EXPECT_EQ(pane().banLvText(), "暂无");
    EXPECT_FALSE(showsPartnerBadge());
}

TEST_F(ShuJuTongJiUITest, AFailureOrAnUnreadableReplyKeepsTheValuesOfTheLastOpening) {
    screen->initShuJuTongJi(user);
    respondLast(kMarriedReply);
    // None of these parses as a document. The second breaks off after a complete win element, and
    // its 99 must not reach the screen. Unlike a readable reply with another root, they leave the
    // old values in place.
    for (const char* reply : {"", "<root><info><win>99</win>", "plain text"}) {
        SCOPED_TRACE(reply);
        screen->initShuJuTongJi(user);
        respondLast(reply);
        EXPECT_EQ(value(Pane::kWin), "12");
        EXPECT_EQ(pane().banLvText(), "bob");
    }
    screen->initShuJuTongJi(user);
    // A request that fails outright is treated the same way, and silently: no prompt is raised.
    http.fail(http.requestCount() - 1);
    EXPECT_EQ(value(Pane::kWinning), "75%");
    EXPECT_TRUE(showsLiHunBtn());
    EXPECT_TRUE(shell.prompts().empty());
}

TEST_F(ShuJuTongJiUITest, ATaskRewardUpdatesWinsCharmRatesFameAndScoreButNotTheGrade) {
    screen->initShuJuTongJi(user);
    respondLast(kMarriedReply);
    // The arguments are wins, losses, fame and charm. 400 wins and 100 losses give 80%, 20% and a
    // score of 300. The losses enter only these results; the loss text itself stays at 4.
    screen->updateData("400", "100", "95", "1300");
    EXPECT_EQ(value(Pane::kWin), "400");
    EXPECT_EQ(value(Pane::kCharm), "1300");
    EXPECT_EQ(value(Pane::kKnown), "95");
    EXPECT_EQ(value(Pane::kWinning), "80%");
    EXPECT_EQ(value(Pane::kLosing), "20%");
    EXPECT_EQ(value(Pane::kScore), "300");
    // The grade, the losses, the games and the rest keep the reply's values.
    EXPECT_EQ(pane().gradeName(), "二星平民");
    EXPECT_EQ(value(Pane::kLose), "4");
    EXPECT_EQ(value(Pane::kGameNumber), "16");
    EXPECT_EQ(value(Pane::kMoney), "1500");

    // Text that is not a number counts as 0, so the rate is again 0% and the score 0.
    screen->updateData("x", "", "", "");
    EXPECT_EQ(value(Pane::kWinning), "0%");
    EXPECT_EQ(value(Pane::kScore), "0");
}

TEST_F(ShuJuTongJiUITest, TheCloseButtonRaisesTheCloseEvent) {
    ASSERT_TRUE(testsupport::TestFinger::tap(stage, "tongJiCloseBtn"));
    EXPECT_EQ(events, std::vector<std::string>{"close"});
}

TEST_F(ShuJuTongJiUITest, CancellingTheDivorceQuestionOnlyClosesIt) {
    openMarriedAndAskLiHun();
    EXPECT_TRUE(platform::ViewFinder::containsText(*pane().confirmForm(), "您确定要离婚吗？"));
    ASSERT_TRUE(tapOn(*pane().confirmForm()->getNoAgreeBtn()));
    // Cancelling takes the form out of the display tree, but the pane still owns it, which is why
    // it can be dereferenced here.
    EXPECT_EQ(pane().confirmForm()->parent(), nullptr);
    EXPECT_EQ(http.requestCount(), 1u);
    // The question is built once and asked again.
    const auto* asked = pane().confirmForm().get();
    ASSERT_TRUE(tapOn(pane().liHunBtn()));
    EXPECT_EQ(pane().confirmForm().get(), asked);
    EXPECT_NE(asked->parent(), nullptr);
}

TEST_F(ShuJuTongJiUITest, ConfirmingSendsTheDivorceAndItsSuccessChangesOnlyThePartnerLine) {
    openMarriedAndAskLiHun();
    ASSERT_TRUE(tapOn(*pane().confirmForm()->getAgreeBtn()));
    EXPECT_EQ(pane().confirmForm()->parent(), nullptr);
    ASSERT_EQ(http.requestCount(), 2u);
    EXPECT_EQ(lastRequest().url, "http://service/web/ZadoGame/ZadoGameUserLiHun.do");
    // Here the password goes as CDATA too, unlike in the record request, where it is escaped text.
    EXPECT_EQ(lastRequest().body,
              "<ROOT><game><userName><![CDATA[al<i&ce]]]]><![CDATA[>]]></userName>"
              "<pwd><![CDATA[p<w&d]]]]><![CDATA[>x]]></pwd></game></ROOT>");

    respondLast("<root><r><res>1</res></r></root>");
    // One successful reply has three effects: the prompt, the event to listeners and a partner
    // line back to its state without a partner.
    EXPECT_EQ(shell.prompts(), std::vector<std::string>{"离婚成功。"});
    EXPECT_EQ(events, std::vector<std::string>{"liHun"});
    EXPECT_EQ(pane().banLvText(), "暂无");
    EXPECT_FALSE(showsPartnerBadge());
    EXPECT_FALSE(showsLiHunBtn());
    // The record is not asked for again, so the other values are still those of the first reply.
    EXPECT_EQ(value(Pane::kWin), "12");
    EXPECT_EQ(value(Pane::kCharm), "1200");
}

TEST_F(ShuJuTongJiUITest, EveryOtherDivorceReplyFails) {
    struct OutcomeCase {
        const char* reply;
        std::vector<std::string> prompts;
    };
    const std::vector<std::string> failed{"离婚失败。"};
    // Success needs res to be exactly 1 under a root named root. A blank before the 1 fails, as
    // does another element name, and so does a res of 1 followed by a second one of 2. Unreadable
    // replies end in the same prompt.
    for (const OutcomeCase& c : {
             OutcomeCase{"<root><r><res>0</res></r></root>", failed},
             OutcomeCase{"<root><r><flg>1</flg></r></root>", failed},
             OutcomeCase{"<root/>", failed},
             OutcomeCase{"<root><r><res>1</res></r><s><res>2</res></s></root>", failed},
             OutcomeCase{"<root><r><res> 1</res></r></root>", failed},
             OutcomeCase{"<other><r><res>1</res></r></other>", failed},
             OutcomeCase{"", failed},
             OutcomeCase{"<root><r><res>1</res>", failed},
             OutcomeCase{"res=1", failed},
         }) {
        SCOPED_TRACE(c.reply);
        // The shell collects calls over all rounds, so they are cleared to compare one round's
        // prompts alone. events is left as it is, since no round may add to it.
        shell.calls.clear();
        // Opens the screen anew in each round, which adds two requests; respondLast then answers
        // the divorce, the newer of them.
        openMarriedAndAskLiHun();
        ASSERT_TRUE(tapOn(*pane().confirmForm()->getAgreeBtn()));
        respondLast(c.reply);
        EXPECT_EQ(shell.prompts(), c.prompts);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(pane().banLvText(), "bob");
        EXPECT_TRUE(showsLiHunBtn());
    }
}

TEST_F(ShuJuTongJiUITest, AFailedDivorceRequestSaysItFailed) {
    openMarriedAndAskLiHun();
    ASSERT_TRUE(tapOn(*pane().confirmForm()->getAgreeBtn()));
    // Unlike a failed record request, which stays silent, a failed divorce is reported, and the
    // partner remains on the screen.
    http.fail(http.requestCount() - 1);
    EXPECT_EQ(shell.prompts(), std::vector<std::string>{"离婚失败。"});
    EXPECT_TRUE(showsLiHunBtn());
}

TEST_F(ShuJuTongJiUITest, AReplyAfterTheScreenIsGoneIsDropped) {
    screen->initShuJuTongJi(user);
    // The test gives up what it holds of the screen, the stage's child, the subscriptions and its
    // own pointer, while the request is still open. The reply then arrives with no screen to fill.
    stage.removeChild(screen.get());
    listeners.clear();
    screen.reset();
    respondLast(kMarriedReply);
    // The poster outlives the screen and must still finish the request, not keep it waiting.
    EXPECT_EQ(poster.pendingCount(), 0u);
}

TEST_F(ShuJuTongJiUITest, TheFilledScreenIsDrawnWithItsTexts) {
    screen->setVariant(util::TableVariant::of("yuyin"));
    screen->initShuJuTongJi(user);
    respondLast(kMarriedReply);
    platform::Renderer renderer(stage, 720, 1280);
    renderer.render();
    const auto folder = std::filesystem::path(ZADO_BINARY_DIR) / "screenshots";
    // Writing the picture needs the folder; the call does nothing when it already exists.
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer.writePng((folder / "ShuJuTongJiUI.png").string()));

    // The grade title's and the partner's colours appear only where their texts are drawn.
    int titlePixels = 0;
    int partnerPixels = 0;
    for (int y = 0; y < 1280; ++y) {
        for (int x = 0; x < 720; ++x) {
            // The mask drops the top eight bits, so the comparison looks at the colour only.
            const uint32_t rgb = renderer.frame().pixel(x, y) & 0xFFFFFF;
            titlePixels += rgb == 0x5DFFFA ? 1 : 0;
            partnerPixels += rgb == 0xFFEE06 ? 1 : 0;
        }
    }
    // Lower bounds and not exact counts, so the check asks for a clearly drawn text without
    // depending on the precise glyph shapes.
    EXPECT_GT(titlePixels, 200);
    EXPECT_GT(partnerPixels, 100);
}

}  // namespace
}  // namespace zado::ui::lobby
