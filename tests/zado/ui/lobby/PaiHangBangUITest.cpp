/*
 * Plays the leaderboard through its controller and a scripted HTTP client: a test opens the board
 * or taps something, answers the resulting request by its index, and then reads the headings,
 * rows, own rank and the shell's message log. A request stays open until the test answers it,
 * which lets replies come late, out of order or after the controller is gone. Row cells are
 * pooled, so being in the pool and being on view are checked separately. The second fixture starts
 * from a loaded board of five players and adds the figure request that a row tap sends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/ScriptedHttpClient.h"
#include "support/FakeShell.h"
#include "support/ShellFixture.h"
#include "zado/entity/FigureDescriptor.h"
#include "zado/ui/lobby/PaiHangBangReader.h"
#include "zado/ui/lobby/PaiHangBangUI.h"
#include "zado/ui/lobby/PaiHangXingXiangReader.h"
#include "zado/util/TableVariant.h"
#include "zado/web/WebRequestPoster.h"

using zado::entity::UserEntity;
using zado::ui::lobby::PaiHangBangPane;
using zado::ui::lobby::PaiHangBangReader;
using zado::ui::lobby::PaiHangBangUI;
using zado::ui::lobby::PaiHangBoard;
using zado::ui::lobby::PaiHangXingXiangReader;
using zado::ui::lobby::PaimingListCellUI;
using zado::ui::lobby::PaimingListUI;

namespace {

constexpr const char* kService = "http://service";

// One reply row: a name and the overall pair of counts.
struct Row {
    std::string name;
    int win;
    int lose;
};

// Names go into the XML as they stand, so a caller has to escape markup characters itself. The
// element names default to the overall pair; a test for another board must pass that board's pair,
// or its counts read as zero.
std::string boardReply(const std::vector<Row>& rows, const std::string& winsElement = "win",
                       const std::string& losesElement = "lose") {
    std::string text = "<root>";
    for (const Row& row : rows) {
        text += "<row><userName>" + row.name + "</userName><" + winsElement + ">" +
                std::to_string(row.win) + "</" + winsElement + "><" + losesElement + ">" +
                std::to_string(row.lose) + "</" + losesElement + "></row>";
    }
    return text + "</root>";
}

// The nets fall by one from row to row (100, 99, 98 and so on), so there are no ties and the rank
// is the position plus one. The fixture's user, player2, therefore ranks 3 whenever at least three
// rows are sent.
std::vector<Row> namedRows(int count) {
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back({"player" + std::to_string(i), 100 - i, 0});
    }
    return rows;
}

class PaiHangBangUITest : public ShellFixture {
protected:
    PaiHangBangUITest() {
        // Naming the variant keeps the request paths independent of the shared default setting.
        board->setVariant(zado::util::TableVariant::of("yuyin"));
        me->setUrl(kService);
        me->setUsername("player2");
        stage.addChild(board);
        // The handle is kept in a member, so the subscription is not tied to the constructor's
        // scope.
        closes = board->addEventListener(PaiHangBangUI::CLOSE_PAI_HANG_BANG_EVENT,
                                         [this] { ++closeEvents; });
    }

    void open() { board->initPaiHangBang(me); }
    // Needs at least one request: the count is unsigned, and subtracting from zero would wrap to a
    // huge index.
    void respondLast(const std::string& body) { http.respond(http.requestCount() - 1, body); }
    const platform::ScriptedHttpClient::Request& lastRequest() const {
        return http.request(http.requestCount() - 1);
    }
    PaiHangBangPane& pane() { return board->pane(); }
    const PaimingListUI& rows() { return pane().rowList(); }
    std::vector<std::string> headings() {
        std::vector<std::string> texts;
        for (int i = 0; i < PaiHangBoard::kHeadingCount; ++i) {
            texts.push_back(pane().heading(i));
        }
        return texts;
    }
    // Counts the cells whose parent is the row list. The pool's size would not do, since it keeps
    // the cells of a longer board shown before.
    int attachedRows() {
        int count = 0;
        for (const auto& cell : rows().pool()) {
            count += cell->parent() == &rows() ? 1 : 0;
        }
        return count;
    }
    // Addresses the pool, so it also reaches cells that are detached at the moment.
    const PaimingListCellUI& cell(int i) { return *rows().pool().at(i); }

    platform::ScriptedHttpClient http;
    zado::web::WebRequestPoster poster{http};
    zado::testsupport::FakeShell shell;
    std::shared_ptr<UserEntity> me = std::make_shared<UserEntity>();
    // Declared after the client, the poster and the shell it is built from, so the fixture's own
    // pointer to it is released before they are destroyed.
    std::shared_ptr<PaiHangBangUI> board =
        std::make_shared<PaiHangBangUI>(poster, shell, std::make_shared<killrw::RenWuUtil>(), loop);
    platform::Subscription closes;
    int closeEvents = 0;
};

TEST_F(PaiHangBangUITest, OpeningAsksForTheOverallBoardAndShowsItRanked) {
    // Building the board sends nothing: the request count checked after opening is exactly one.
    EXPECT_EQ(pane().paiMingText().text(), "");
    EXPECT_EQ(rows().rowCount(), 0);
    open();
    EXPECT_EQ(shell.takeLog(), std::vector<std::string>{"sys:正在获取列表....."});
    ASSERT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(lastRequest().url, "http://service/web/ZadoGame/GetZadoGamePaiHangBang.do");
    EXPECT_EQ(lastRequest().body, "<ROOT></ROOT>");
    EXPECT_EQ(lastRequest().contentType, "text/xml");

    // The two rows at 30 share rank 1, so player2 is third in the list but ranks 2.
    respondLast(boardReply({{"a", 30, 0}, {"b", 30, 0}, {"player2", 12, 0}, {"d", 5, 0}}));
    EXPECT_EQ(shell.takeLog(), std::vector<std::string>{"sys-"});
    EXPECT_EQ(headings(), (std::vector<std::string>{"名次", "用户名", "积分", "得分", "失分"}));
    EXPECT_EQ(pane().paiMingText().text(), "2");
    EXPECT_EQ(rows().rowCount(), 4);
    EXPECT_EQ(board->getMyPaiMing(), "2");
}

TEST_F(PaiHangBangUITest, EachBoardButtonAsksForItsBoardAnewAndShowsItsHeadings) {
    board->setVariant(zado::util::TableVariant::of("text"));
    open();
    respondLast(boardReply(namedRows(2)));
    struct Case {
        const char* button;
        const char* path;
        const char* wins;
        const char* loses;
        const char* scoreHeading;
    };
    // The last entry repeats the one before it: tapping the button of the board already on view
    // must send a new request, not reuse the old rows.
    const std::vector<Case> cases{
        {"ssBang", "GetZadoTextGameShaShouBang.do", "zadoWin", "zadoLose", "卧底总分"},
        {"jcBang", "GetZadoTextGameJingChaBang.do", "policeWin", "policeLose", "侦探总分"},
        {"yxBang", "GetZadoTextGamePingMinBang.do", "peopleWin", "peopleLose", "平民总分"},
        {"mlBang", "GetZadoTextGameCharmBang.do", "charmWin", "charmLose", "魅力值"},
        {"mqBang", "GetZadoTextGameKnownBang.do", "knownWin", "knownLose", "名气值"},
        {"zhBang", "GetZadoTextGamePaiHangBang.do", "win", "lose", "积分"},
        {"zhBang", "GetZadoTextGamePaiHangBang.do", "win", "lose", "积分"},
    };
    for (const Case& testCase : cases) {
        // Taking the log also empties it, so the comparison after the tap sees nothing but that
        // tap's messages.
        shell.takeLog();
        const std::size_t before = http.requestCount();
        ASSERT_TRUE(zado::testsupport::TestFinger::tap(stage, testCase.button));
        ASSERT_EQ(http.requestCount(), before + 1) << testCase.button;
        EXPECT_EQ(lastRequest().url, std::string(kService) + "/web/ZadoGame/" + testCase.path);
        EXPECT_EQ(shell.takeLog(), std::vector<std::string>{"sys:正在获取列表....."});
        // The counts are sent under the tested board's elements alone. The scores 9 - 4 = 5 and 1
        // - 7 = -6 appear only if the reader uses that pair; any other would give 0.
        respondLast(boardReply({{"x", 9, 4}, {"player2", 1, 7}}, testCase.wins, testCase.loses));
        EXPECT_EQ(pane().heading(2), testCase.scoreHeading);
        EXPECT_EQ(cell(0).column(PaimingListCellUI::kJifen).text(), "5") << testCase.button;
        EXPECT_EQ(cell(1).column(PaimingListCellUI::kJifen).text(), "-6") << testCase.button;
        EXPECT_EQ(pane().paiMingText().text(), "2");
    }
}

TEST_F(PaiHangBangUITest, AFailedRequestKeepsTheBoardOnViewAndAnUnusableReplyEmptiesIt) {
    open();
    respondLast(boardReply(namedRows(4)));
    pane().rowList().clickPaimingListCellUI(1);
    shell.takeLog();

    board->clickSsBangBtn();
    http.fail(http.requestCount() - 1);
    EXPECT_EQ(shell.takeLog(), (std::vector<std::string>{"sys:正在获取列表.....",
                                                         "prompt:请检查网络是否已经连接", "sys-"}));
    // The heading still belongs to the overall board, because a click does not change it; it
    // follows the reply. After a failed request the old rows and the own rank therefore still fit
    // their heading.
    EXPECT_EQ(pane().heading(2), "积分");
    EXPECT_EQ(pane().paiMingText().text(), "3");
    EXPECT_EQ(attachedRows(), 4);

    for (const std::string unusable : {"<html>502</html>", "<root/>", "garbage<"}) {
        board->clickMlBangBtn();
        respondLast(unusable);
        // An unusable reply is still an answer for the board asked for: the heading changes to it,
        // while rows, highlight and own rank are cleared.
        EXPECT_EQ(pane().heading(2), "魅力值") << unusable;
        EXPECT_EQ(pane().paiMingText().text(), "****") << unusable;
        EXPECT_EQ(attachedRows(), 0) << unusable;
        EXPECT_EQ(rows().highlighted(), -1);
        EXPECT_FALSE(board->paiHangList().has_value());
        const auto log = shell.takeLog();
        EXPECT_EQ(log.back(), "sys-");
        // Only a body that is no whole XML counts as a failed request.
        const bool broken = unusable == std::string("garbage<");
        EXPECT_EQ(std::count(log.begin(), log.end(), "prompt:Error:服务器的回复无法读取"),
                  broken ? 1 : 0)
            << unusable;
        // The screen stays usable.
        board->clickZhBangBtn();
        respondLast(boardReply(namedRows(4)));
        EXPECT_EQ(attachedRows(), 4);
    }
}

TEST_F(PaiHangBangUITest, AReplyLongerThanAnyBoardIsRefusedUnread) {
    open();
    std::string huge = boardReply(namedRows(1));
    // The padding goes in just before the closing root tag, so the XML stays well formed and its
    // length alone is the reason for the refusal.
    huge.insert(huge.size() - std::string("</root>").size(),
                std::string(PaiHangBangReader::kMaxReplyBytes, ' '));
    respondLast(huge);
    EXPECT_FALSE(board->paiHangList().has_value());
    EXPECT_EQ(attachedRows(), 0);
    EXPECT_THAT(shell.takeLog(), ::testing::Contains("prompt:Error:服务器的回复无法读取"));
    // A board of as many rows as is kept fits.
    board->clickZhBangBtn();
    // Ties the two limits together: kMaxReplyBytes has to leave room for a reply of kMaxRows rows,
    // so raising one may mean raising the other.
    respondLast(boardReply(namedRows(PaiHangBangReader::kMaxRows)));
    EXPECT_EQ(attachedRows(), static_cast<int>(PaiHangBangReader::kMaxRows));
}

TEST_F(PaiHangBangUITest, TheReplyArrivingLastDecidesWhatIsOnView) {
    open();
    board->clickJcBangBtn();
    // Indexes follow the order of asking: opening sent request 0 and the button sent request 1.
    // They are answered the other way round.
    const std::size_t overall = 0;
    const std::size_t detective = 1;
    http.respond(detective, boardReply({{"player2", 3, 1}}, "policeWin", "policeLose"));
    EXPECT_EQ(pane().heading(2), "侦探总分");
    EXPECT_EQ(pane().paiMingText().text(), "1");
    // The older request is answered last and replaces the newer board completely, heading
    // included. Player2 moves from rank 1 among one row to rank 3 among five.
    http.respond(overall, boardReply(namedRows(5)));
    EXPECT_EQ(pane().heading(2), "积分");
    EXPECT_EQ(pane().paiMingText().text(), "3");
    EXPECT_EQ(rows().rowCount(), 5);
}

TEST_F(PaiHangBangUITest, AReplyAfterTheControllerIsGoneIsDropped) {
    open();
    board->clickMqBangBtn();
    // The stage and the fixture both hold the controller, so both must let go before it can be
    // destroyed with two requests still open.
    stage.removeChildren();
    board.reset();
    http.respond(0, boardReply(namedRows(3)));
    http.fail(1);
    // The two waiting messages from the requests are all there is. Neither the reply nor the
    // failure adds an entry, not even the one that normally ends the waiting message.
    EXPECT_EQ(shell.takeLog(),
              (std::vector<std::string>{"sys:正在获取列表.....", "sys:正在获取列表....."}));
}

TEST_F(PaiHangBangUITest, TheReturnButtonRaisesTheCloseEventAndTheRowsStay) {
    open();
    respondLast(boardReply(namedRows(3)));
    const auto& button = pane().returnButton();
    // The button is placed from measured sizes: its right edge ends 2 short of the width of the
    // pane's first child. Inserting another child at index 0 would change what is measured here.
    EXPECT_DOUBLE_EQ(button.x() + button.width(), pane().getChildAt(0)->width() - 2);
    EXPECT_DOUBLE_EQ(button.y(), button.height() + 2);
    ASSERT_TRUE(tapOn(button));
    // The button announces the wish to close and does nothing else to the board: the rows stay and
    // no request goes out. Taking the board off the screen is up to whoever listens.
    EXPECT_EQ(closeEvents, 1);
    EXPECT_EQ(rows().rowCount(), 3);
    EXPECT_EQ(http.requestCount(), 1u);
}

TEST_F(PaiHangBangUITest, MedalsAndColoursFollowTheListPositionNotTheRank) {
    open();
    // The nets 9, 9, 4, 2, 2 rank as 1, 1, 2, 3, 3. Row b shares rank 1 but gets the second medal,
    // row c ranks 2 and gets the third, and the last two rows both show the number 3.
    respondLast(boardReply({{"a", 9, 0}, {"b", 9, 0}, {"c", 4, 0}, {"d", 2, 0}, {"e", 2, 0}}));
    struct Expected {
        const char* medal;
        uint32_t color;
        const char* rankText;
    };
    const std::vector<Expected> expected{{"Num1Pic", 0xFF0000, nullptr},
                                         {"Num2Pic", 0xFF9500, nullptr},
                                         {"Num3Pic", 0xFFF600, nullptr},
                                         {nullptr, 0xFFFFFF, "3"},
                                         {nullptr, 0xFFFFFF, "3"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const PaimingListCellUI& row = cell(static_cast<int>(i));
        const auto& rank = row.column(PaimingListCellUI::kMingci);
        if (expected[i].medal != nullptr) {
            ASSERT_NE(row.shownMedal(), nullptr) << i;
            EXPECT_EQ(row.shownMedal()->name(), expected[i].medal);
            EXPECT_EQ(rank.parent(), nullptr) << "a medalled row shows no rank number";
        } else {
            EXPECT_EQ(row.shownMedal(), nullptr) << i;
            EXPECT_EQ(rank.parent(), &row);
            EXPECT_EQ(rank.text(), expected[i].rankText);
        }
        // The colour applies to all columns of a row, including the rank column that a medalled
        // row keeps detached.
        for (int column = 0; column < PaimingListCellUI::kColumnCount; ++column) {
            const auto& text = row.column(static_cast<PaimingListCellUI::Column>(column));
            EXPECT_EQ(text.defaultTextFormat().color, expected[i].color) << i << "/" << column;
        }
        // Rows are 52 apart, so the fifth starts at 208.
        EXPECT_DOUBLE_EQ(row.y(), 52.0 * static_cast<double>(i));
    }

    // Two rows: two medals and no white row; the third cell is detached, keeping its texts.
    board->clickZhBangBtn();
    respondLast(boardReply({{"f", 1, 0}, {"g", 0, 0}}));
    EXPECT_EQ(attachedRows(), 2);
    EXPECT_EQ(cell(1).shownMedal()->name(), "Num2Pic");
    EXPECT_EQ(cell(2).column(PaimingListCellUI::kYonghuming).text(), "c");
    EXPECT_EQ(cell(1).column(PaimingListCellUI::kYonghuming).text(), "g");
}

TEST_F(PaiHangBangUITest, CellsArePooledByPosition) {
    open();
    respondLast(boardReply(namedRows(4)));
    // A copy of the pointers, taken while four rows are shown, so the later comparison is about
    // the identity of the cells and not their contents.
    const std::vector<std::shared_ptr<PaimingListCellUI>> first = rows().pool();
    board->clickZhBangBtn();
    respondLast(boardReply(namedRows(2)));
    EXPECT_EQ(attachedRows(), 2);
    // Shrinking to two rows detaches cells without discarding them. Growing to seven then reuses
    // these four and creates three.
    EXPECT_EQ(rows().pool().size(), 4u);
    board->clickZhBangBtn();
    respondLast(boardReply(namedRows(7)));
    ASSERT_EQ(rows().pool().size(), 7u);
    EXPECT_EQ(attachedRows(), 7);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(rows().pool()[i], first[i]) << "cell " << i << " is reused";
    }
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(cell(i).getIndex(), i);
        EXPECT_DOUBLE_EQ(cell(i).y(), 52.0 * i);
    }
    board->clickZhBangBtn();
    // The childless row is skipped, which gives an empty list rather than a missing one. On the
    // screen both look the same: no rows, and asterisks for the own rank.
    respondLast("<root><row/></root>");
    EXPECT_EQ(attachedRows(), 0);
    EXPECT_EQ(pane().paiMingText().text(), "****");
}

TEST_F(PaiHangBangUITest, ATapMovesTheHighlightAndTheNextBoardClearsIt) {
    open();
    respondLast(boardReply(namedRows(5)));
    ASSERT_TRUE(tapOn(cell(3)));
    EXPECT_EQ(rows().highlighted(), 3);
    EXPECT_TRUE(cell(3).showsBG());
    ASSERT_TRUE(tapOn(cell(1)));
    EXPECT_FALSE(cell(3).showsBG());
    EXPECT_TRUE(cell(1).showsBG());
    ASSERT_TRUE(tapOn(cell(1)));
    EXPECT_TRUE(cell(1).showsBG()) << "a tap on the highlighted row keeps it";
    // One request for the board and one for each of the three taps; the second tap on row 1 asks
    // again although that row is already highlighted.
    EXPECT_EQ(http.requestCount(), 4u) << "each row tap asks for that row's figure";

    board->clickYxBangBtn();
    respondLast(boardReply(namedRows(5), "peopleWin", "peopleLose"));
    EXPECT_EQ(rows().highlighted(), -1);
    EXPECT_FALSE(cell(1).showsBG());
    // The highlight picture is taken out of the cell, not merely hidden. This matters because the
    // cell is used again for the next board.
    EXPECT_EQ(cell(1).getChildByName("PaihangBGPic"), nullptr);
}

TEST_F(PaiHangBangUITest, UserNamesShowAsWrittenAndMasked) {
    open();
    // The escaped sign is decoded by the XML reader and must then appear as a plain character
    // instead of starting markup in the text field. The banned word of two characters becomes two
    // asterisks.
    respondLast(boardReply({{"a&lt;b", 1, 0}, {"我沙比了", 0, 0}}));
    EXPECT_EQ(cell(0).column(PaimingListCellUI::kYonghuming).text(), "a<b");
    EXPECT_EQ(cell(1).column(PaimingListCellUI::kYonghuming).text(), "我**了");
}

TEST_F(PaiHangBangUITest, ALongBoardScrollsAndTheNextStartsAtTheTop) {
    open();
    respondLast(boardReply(namedRows(20)));
    // Guards the rest of the test: with a list shorter than the visible area there would be
    // nothing to scroll.
    ASSERT_GT(rows().height(), PaiHangBangPane::kScrollHeight);
    EXPECT_EQ(pane().scrollBox().getCartBody().get(), &rows());
    zado::ui::shell::ScrollBarTool& box = pane().scrollBox();
    box.setPosition(1.0);
    // The new position is read after one frame of the loop has passed. A negative body position
    // means the rows have moved up.
    loop.advance(platform::EventLoop::kDefaultFrameIntervalMs);
    EXPECT_LT(box.getBodyY(), 0) << "the rows scrolled up";

    board->clickZhBangBtn();
    respondLast(boardReply(namedRows(20)));
    loop.advance(platform::EventLoop::kDefaultFrameIntervalMs);
    EXPECT_DOUBLE_EQ(box.getBodyY(), 0);
}

// The figure reply for one listed player: the body model, the part values counted up from
// firstPart, the background and the pet string.
std::string figureReply(int uid, int idx, int yuanXing, int firstPart, int beiJing,
                        const std::string& pet) {
    std::string row =
        "<row><uid>" + std::to_string(uid) + "</uid><idx>" + std::to_string(idx) + "</idx>";
    int part = firstPart;
    // The body model and the background take the given values and use up no count, so the
    // remaining parts get consecutive numbers in the table's order. With firstPart 20, the first
    // of them carries 20 and the next 21.
    for (const auto& [name, slot] : zado::entity::FigureCarriers::kLeaderboard) {
        const int value = slot == zado::entity::kYuanXing  ? yuanXing
                          : slot == zado::entity::kBeiJing ? beiJing
                                                           : part++;
        row +=
            "<" + std::string(name) + ">" + std::to_string(value) + "</" + std::string(name) + ">";
    }
    return "<root>" + row + "<petinfo>" + pet + "</petinfo></row></root>";
}

class PaiHangFigureTest : public PaiHangBangUITest {
protected:
    // Runs after the base constructor, so the board is already on the stage. The uids are 500 plus
    // the list position, which lets a test tell the two apart in a request. Request 0 belongs to
    // the board, so the first row tap sends request 1, and the log is emptied for the tests.
    PaiHangFigureTest() {
        me->setCDNUrl("http://cdn");
        open();
        std::string reply = "<root>";
        for (int i = 0; i < 5; ++i) {
            reply += "<row><uid>" + std::to_string(500 + i) + "</uid><userName>p" +
                     std::to_string(i) + "</userName><win>" + std::to_string(50 - i) +
                     "</win></row>";
        }
        respondLast(reply + "</root>");
        shell.takeLog();
    }
    const zado::ui::wardrobe::LobbyRenWuFigureUI& figure() { return pane().figurePanel(); }

    std::size_t asked() const { return http.requestCount(); }
};

TEST_F(PaiHangFigureTest, ATappedRowShowsItsPlayersFigureOnTheBoardsOwnPanel) {
    ASSERT_TRUE(tapOn(cell(3)));
    ASSERT_EQ(asked(), 2u);
    EXPECT_EQ(lastRequest().url, std::string(kService) + PaiHangBangUI::kXingXiangPath);
    // Row 3 supplies both numbers: 503 is the uid from the board's reply and 3 is its position in
    // the list.
    EXPECT_EQ(lastRequest().body,
              "<ROOT><renwuxingxiang><uid>503</uid><idx>3</idx><c><![CDATA[Zado]]></c>"
              "</renwuxingxiang></ROOT>");
    EXPECT_FALSE(pane().showsFigurePanel()) << "nothing shows before the reply";

    respondLast(figureReply(503, 3, 1, 20, 4, "12:3"));
    ASSERT_TRUE(pane().showsFigurePanel());
    EXPECT_DOUBLE_EQ(figure().x(), PaiHangBangPane::kFigureX);
    EXPECT_DOUBLE_EQ(figure().y(), PaiHangBangPane::kFigureY);
    EXPECT_DOUBLE_EQ(figure().scaleX(), PaiHangBangPane::kFigureScale);
    zado::entity::FigureParts parts{};
    parts[zado::entity::kYuanXing] = 1;
    for (std::size_t slot = 1; slot < parts.size(); ++slot) {
        // Slot 0 holds the body model, so the counted parts start at slot 1 with 19 + 1 = 20, the
        // firstPart of the reply. This relies on the carrier table listing the parts in slot
        // order.
        parts[slot] = 19 + static_cast<int>(slot);
    }
    EXPECT_EQ(figure().renWuUI().parts(), parts);
    EXPECT_EQ(figure().backgroundLoader().url(), "http://cdn/web/resources/images/RenWuBImg/4.png");
    // The pet as on the personal panel: twice its size, 13 higher for a female figure.
    EXPECT_EQ(figure().pet().petFigureStr(), "12:3");
    EXPECT_EQ(figure().pet().motionType(), 1);
    EXPECT_EQ(figure().pet().motionNumber(), 2);
    EXPECT_DOUBLE_EQ(figure().pet().x(), 110);
    EXPECT_DOUBLE_EQ(figure().pet().y(), 549);
    EXPECT_DOUBLE_EQ(figure().pet().scaleX(), 2);
    EXPECT_TRUE(shell.takeLog().empty()) << "a figure shows without any message";

    // Another row: a male figure without a pet replaces it.
    ASSERT_TRUE(tapOn(cell(0)));
    // Body model 0 this time, with parts counted from 40. The empty pet string has to clear the
    // pet left over from the row before.
    respondLast(figureReply(500, 0, 0, 40, 2, ""));
    EXPECT_EQ(figure().renWuUI().parts()[zado::entity::kFaXing], 40);
    EXPECT_EQ(figure().pet().petFigureStr(), "");
    EXPECT_EQ(figure().backgroundLoader().url(), "http://cdn/web/resources/images/RenWuBImg/2.png");
}

TEST_F(PaiHangFigureTest, UnusableFigureRepliesAndFailuresShowNothing) {
    std::string overLimit = figureReply(501, 1, 0, 1, 1, "");
    // Position 6 is right after the opening root tag, so the padding leaves the XML well formed
    // and makes the length the one thing wrong with it.
    overLimit.insert(6, std::string(PaiHangXingXiangReader::kMaxReplyBytes, ' '));
    const std::vector<std::pair<const char*, std::string>> replies{
        {"an idx without a row", figureReply(501, 5, 0, 1, 1, "")},
        {"a negative idx", figureReply(501, -1, 0, 1, 1, "")},
        {"a reply that breaks off", figureReply(501, 1, 0, 1, 1, "").substr(0, 80)},
        {"an empty root", "<root/>"},
        {"another root", "<ROOT><row><idx>1</idx></row></ROOT>"},
        {"a reply over the limit", overLimit},
    };
    for (const auto& [what, reply] : replies) {
        ASSERT_TRUE(tapOn(cell(1)));
        respondLast(reply);
        EXPECT_FALSE(pane().showsFigurePanel()) << what;
        // Unusable figure replies are ignored without a message, unlike a broken board reply,
        // which prompts the player. A network failure is still reported, as the check after this
        // loop shows.
        EXPECT_TRUE(shell.takeLog().empty()) << what;
    }
    ASSERT_TRUE(tapOn(cell(1)));
    http.fail(http.requestCount() - 1);
    EXPECT_FALSE(pane().showsFigurePanel());
    EXPECT_EQ(shell.takeLog(), (std::vector<std::string>{"prompt:请检查网络是否已经连接", "sys-"}));

    // Positions without a row ask nothing.
    const std::size_t before = asked();
    // Calls the handler directly with the two values next to the valid range 0 to 4. The row list
    // also uses -1 to say that nothing is highlighted.
    board->onSelectionChanged(-1);
    board->onSelectionChanged(5);
    EXPECT_EQ(asked(), before);
    // The reply's idx, not the tapped row, names the row it answers.
    ASSERT_TRUE(tapOn(cell(1)));
    // Row 1 was tapped, but the reply names row 4 and is accepted, because its position exists in
    // the list.
    respondLast(figureReply(504, 4, 0, 1, 1, ""));
    EXPECT_TRUE(pane().showsFigurePanel());
}

TEST_F(PaiHangFigureTest, TheNextBoardTakesTheFigureAwayAndDropsOneAskedBeforeIt) {
    ASSERT_TRUE(tapOn(cell(2)));
    respondLast(figureReply(502, 2, 0, 1, 1, "3"));
    ASSERT_TRUE(pane().showsFigurePanel());
    ASSERT_TRUE(tapOn(cell(4)));
    // The index is noted now because the board request that follows becomes the last one, and this
    // figure has to be answered after it.
    const std::size_t figureAsked = asked() - 1;

    board->clickSsBangBtn();
    respondLast(boardReply(namedRows(5), "zadoWin", "zadoLose"));
    EXPECT_FALSE(pane().showsFigurePanel());
    // Position 4 exists on the new board too, so checking the range would not be enough: the reply
    // is dropped because the board has changed since it was asked for.
    http.respond(figureAsked, figureReply(504, 4, 0, 1, 1, ""));
    EXPECT_FALSE(pane().showsFigurePanel()) << "a figure asked for on the board before";

    // A failed board keeps the board, and with it the figure.
    ASSERT_TRUE(tapOn(cell(0)));
    // The rows built by boardReply carry no uid and read as 0, so this reply uses uid 0 for the
    // first row.
    respondLast(figureReply(0, 0, 0, 1, 1, ""));
    ASSERT_TRUE(pane().showsFigurePanel());
    board->clickMlBangBtn();
    http.fail(http.requestCount() - 1);
    EXPECT_TRUE(pane().showsFigurePanel());
}

}  // namespace
