#include "zado/main/AfterLoginSync.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/WebRoadFixture.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::main {
namespace {

using util::SaveData;

constexpr const char* kVersionReply =
    "<root><info><c>RenWuSImg_3.jpg</c><c></c></info>"
    "<maxCheckVersion>5</maxCheckVersion><checkRenWuVersion>3</checkRenWuVersion>"
    "<updateRenWuJspCount>2</updateRenWuJspCount>"
    "<a><c0>YiFu</c0><c1>YiFu0RW12</c1></a><b><c0>TaoZhuang</c0><c1>TaoZhuang1RW2</c1></b>"
    "<d><c0>Other</c0><c1>x</c1></d></root>";
constexpr const char* kPageOne =
    "<root><a><c0>nanSuitArr</c0><c1>1,2</c1><c1></c1><c1>3,,4</c1></a>"
    "<b><c0>nvNoArr</c0><c1>7, x</c1></b><n><c0>next</c0><c1>1</c1></n></root>";
constexpr const char* kPageTwo =
    "<root><a><c0>nanSuitArr</c0><c1>5</c1></a><b><c0>unknownArr</c0><c1>9</c1></b></root>";
constexpr const char* kOccupancy =
    "<root><info><zado1>120</zado1><zado2></zado2><zado3>1200</zado3></info></root>";

class AfterLoginSyncTest : public ::testing::Test, public testsupport::WebRoadFixture {
protected:
    AfterLoginSyncTest() {
        state.userName = "alice";
        state.passWord = "alice123";
        state.submitToWeb = true;
    }

    std::string lastPath() const {
        const std::string& url = lastRequest().url;
        return url.substr(url.find("/web/"));
    }

    int firstFigureShown = 0;
    std::vector<AfterLoginSync::RoomList> roomLists;
    AfterLoginSync sync{
        state,
        poster,
        shell,
        {[this] { ++firstFigureShown; },
         [this](const AfterLoginSync::RoomList& rooms) { roomLists.push_back(rooms); }}};
};

TEST_F(AfterLoginSyncTest, AFirstRunFetchesEveryPageThenTheOccupancy) {
    SaveData::saveZadoGameResource("RenWuSImg_3.jpg", platform::Bytes{1, 2});
    sync.selectGameType();
    ASSERT_EQ(http.requestCount(), 3u);
    EXPECT_EQ(http.request(0).url, "http://service/web/GetZadoRenWuUpdateResourceInfo.do");
    EXPECT_EQ(http.request(0).body, "<ROOT><login><checkVersion>0</checkVersion></login></ROOT>");
    EXPECT_EQ(http.request(1).url, "http://service/web/CheckIOSUserZadoDaoJu.do");
    EXPECT_EQ(http.request(2).body,
              "<ROOT><login><userName><![CDATA[alice]]></userName>"
              "<passWord><![CDATA[alice123]]></passWord></login></ROOT>");

    http.respond(0, kVersionReply);
    EXPECT_FALSE(SaveData::getZadoGameResource("RenWuSImg_3.jpg").has_value());
    EXPECT_EQ(SaveData::getUpdateZadoGameResourceVersion(), "5");
    ASSERT_NE(state.renWuUtil, nullptr);
    EXPECT_EQ(*state.renWuUtil->getYifuArr(), std::vector<std::string>{"YiFu0RW12"});
    EXPECT_EQ(*state.renWuUtil->getTaozhuangArr(), std::vector<std::string>{"TaoZhuang1RW2"});
    EXPECT_EQ(lastPath(), "/web/GetZadoRenWuIOS.do");
    EXPECT_EQ(lastRequest().body, "<ROOT><login><num></num></login></ROOT>");
    // The version waits for its catalogue.
    EXPECT_FALSE(SaveData::getCheckRenWuVersion().has_value());

    respondLast(kPageOne);
    EXPECT_EQ(lastRequest().body, "<ROOT><login><num>1</num></login></ROOT>");
    respondLast(kPageTwo);
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"sys:正在更新服装信息1/2,请稍等",
                                                     "sys:正在更新服装信息2/2,请稍等",
                                                     "sys:正在获取游戏区信息,请稍等"}));
    EXPECT_EQ(lastPath(), "/web/ZadoGame/GetAllInfor.do");
    EXPECT_EQ(lastRequest().body, "<ROOT><Zado><userName>alice</userName></Zado></ROOT>");

    const auto stored = SaveData::getRenWuLocalArr();
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->size(), 36u);
    // Rows run on from page to page; a c1 without text gives no row.
    EXPECT_EQ((*stored)[0], (killrw::RenWuCatalogue::Lists::value_type{{1, 2}, {3, 0, 4}, {5}}));
    ASSERT_EQ((*stored)[31].size(), 1u);
    EXPECT_EQ((*stored)[31][0][0], 7);
    EXPECT_TRUE(std::isnan((*stored)[31][0][1]));
    EXPECT_EQ(SaveData::getCheckRenWuVersion(), "3");
    EXPECT_EQ(state.renWuUtil->getRenWuLocalArr()->at(0).size(), 3u);

    respondLast(kOccupancy);
    ASSERT_EQ(roomLists.size(), 1u);
    EXPECT_EQ(roomLists[0], (AfterLoginSync::RoomList{{"zado1", "120"}, {"zado3", "1200"}}));
    EXPECT_EQ(shell.calls.back(), "sys-");
    EXPECT_TRUE(state.submitToWeb);
}

TEST_F(AfterLoginSyncTest, AnUnchangedVersionUsesTheStoredCatalogue) {
    SaveData::saveCheckRenWuVersion("3");
    SaveData::saveUpdateZadoGameResourceVersion("5");
    SaveData::saveRenWuLocalArr(killrw::RenWuCatalogue::Lists(36, {{8}}));
    sync.selectGameType();
    EXPECT_EQ(http.request(0).body, "<ROOT><login><checkVersion>5</checkVersion></login></ROOT>");
    http.respond(0, "<root><checkRenWuVersion>3</checkRenWuVersion></root>");
    EXPECT_EQ(lastPath(), "/web/ZadoGame/GetAllInfor.do");
    EXPECT_EQ(state.renWuUtil->getRenWuLocalArr()->at(35),
              (killrw::RenWuCatalogue::Lists::value_type{{8}}));
    EXPECT_EQ(shell.calls, std::vector<std::string>{"sys:正在获取游戏区信息,请稍等"});
}

TEST_F(AfterLoginSyncTest, AServerWithoutACatalogueVersionIsFetchedEveryTime) {
    SaveData::saveRenWuLocalArr(killrw::RenWuCatalogue::Lists(36));
    sync.selectGameType();
    http.respond(0, "<root><maxCheckVersion>5</maxCheckVersion></root>");
    EXPECT_EQ(lastPath(), "/web/GetZadoRenWuIOS.do");
}

TEST_F(AfterLoginSyncTest, AVersionReplyThatBreaksOffIsUsedAsFarAsItWasRead) {
    SaveData::saveZadoGameResource("RenWuSImg_3.jpg", platform::Bytes{1, 2});
    SaveData::saveZadoGameResource("RenWuSImg_4.jpg", platform::Bytes{3});
    SaveData::saveCheckRenWuVersion("3");
    SaveData::saveRenWuLocalArr(killrw::RenWuCatalogue::Lists(36, {{8}}));
    sync.selectGameType();
    // Cut inside the list of clothes: what came before it counts, the open item does not.
    http.respond(0,
                 "<root><info><c>RenWuSImg_3.jpg</c></info><maxCheckVersion>5</maxCheckVersion>"
                 "<a><c0>YiFu</c0><c1>YiFu0RW12</c1><c1>YiFu0RW");
    EXPECT_FALSE(SaveData::getZadoGameResource("RenWuSImg_3.jpg").has_value());
    EXPECT_TRUE(SaveData::getZadoGameResource("RenWuSImg_4.jpg").has_value());
    EXPECT_EQ(SaveData::getUpdateZadoGameResourceVersion(), "5");
    EXPECT_EQ(*state.renWuUtil->getYifuArr(), std::vector<std::string>{"YiFu0RW12"});
    EXPECT_TRUE(state.renWuUtil->getTaozhuangArr()->empty());
    // The catalogue step runs as usual: the stored version is unchanged, so no fetch.
    EXPECT_EQ(lastPath(), "/web/ZadoGame/GetAllInfor.do");
}

TEST_F(AfterLoginSyncTest, AVersionReplyCutInsideAValueLeavesThatValueUnread) {
    sync.selectGameType();
    http.respond(0, "<root><maxCheckVersion>5</maxCheckVersion><checkRenWuVersion>1");
    EXPECT_EQ(SaveData::getUpdateZadoGameResourceVersion(), "5");
    // No catalogue version was read, and none is stored: the catalogue is fetched.
    EXPECT_EQ(lastPath(), "/web/GetZadoRenWuIOS.do");
}

TEST_F(AfterLoginSyncTest, ABrokenFetchStoresNothingAndIsFetchedAgain) {
    SaveData::saveCheckRenWuVersion("2");
    SaveData::saveRenWuLocalArr(killrw::RenWuCatalogue::Lists(36, {{8}}));
    sync.selectGameType();
    http.respond(0, kVersionReply);
    respondLast(kPageOne);
    failLast();
    EXPECT_EQ(shell.calls.back(), "sys-");
    EXPECT_EQ(shell.calls[shell.calls.size() - 2], "prompt:请检查网络是否已经连接");
    EXPECT_FALSE(state.submitToWeb);
    EXPECT_EQ(SaveData::getCheckRenWuVersion(), "2");
    EXPECT_EQ(SaveData::getRenWuLocalArr()->at(0),
              (killrw::RenWuCatalogue::Lists::value_type{{8}}));

    // The next login meets the same versions as before and fetches again.
    sync.selectGameType();
    // The version request leaves before the props check and the hall login.
    http.respond(http.requestCount() - 3, kVersionReply);
    EXPECT_EQ(lastPath(), "/web/GetZadoRenWuIOS.do");
}

TEST_F(AfterLoginSyncTest, AServerThatNamesANextPageForEverIsCutOff) {
    sync.selectGameType();
    http.respond(0, kVersionReply);
    for (int page = 0; page < AfterLoginSync::kMaxCataloguePages; ++page) {
        ASSERT_EQ(lastPath(), "/web/GetZadoRenWuIOS.do") << page;
        respondLast(kPageOne);
    }
    EXPECT_EQ(shell.calls.back(), "sys-");
    EXPECT_EQ(shell.calls[shell.calls.size() - 2],
              std::string("prompt:") + roles::ShellFeedback::kUnreadableReplyText);
    EXPECT_FALSE(state.submitToWeb);
    EXPECT_FALSE(SaveData::getRenWuLocalArr().has_value());
    EXPECT_FALSE(SaveData::getCheckRenWuVersion().has_value());
}

// One list group of rows, then some filler and a next page when asked for.
std::string cataloguePage(std::size_t rows, const std::string& row, bool withNext,
                          std::size_t fillerBytes = 0) {
    std::string page = "<root><a><c0>nanSuitArr</c0>";
    for (std::size_t i = 0; i < rows; ++i) {
        page += "<c1>" + row + "</c1>";
    }
    page += "</a>";
    if (fillerBytes > 0) {
        page += "<filler>" + std::string(fillerBytes, 'x') + "</filler>";
    }
    if (withNext) {
        page += "<n><c0>next</c0><c1>1</c1></n>";
    }
    return page + "</root>";
}

TEST_F(AfterLoginSyncTest, APageOrACataloguePastItsBoundIsGivenUpLikeAnUnreadablePage) {
    using Catalogue = killrw::RenWuCatalogue;
    std::string wideRow = "1";
    for (int i = 1; i < 1000; ++i) {
        wideRow += ",1";
    }
    const std::size_t widePageRows = 1000;
    struct Case {
        const char* what;
        std::string page;
        // The page that goes past a bound, each page before it accepted.
        std::size_t refusedPage;
    };
    const std::vector<Case> cases = {
        {"one page of too many bytes", cataloguePage(1, "1", true, Catalogue::kMaxPageBytes), 1},
        {"one page of too many rows", cataloguePage(Catalogue::kMaxPageRows + 1, "1", true), 1},
        {"full pages past the catalogue's rows", cataloguePage(Catalogue::kMaxPageRows, "1", true),
         Catalogue::kMaxRows / Catalogue::kMaxPageRows + 1},
        {"wide rows past the catalogue's bytes", cataloguePage(widePageRows, wideRow, true),
         Catalogue::kMaxHeldBytes /
                 (widePageRows * Catalogue::heldBytes(Catalogue::getRenWuInfo(wideRow))) +
             1},
    };
    for (const Case& c : cases) {
        shell.calls.clear();
        state.submitToWeb = true;
        sync.selectGameType();
        http.respond(http.requestCount() - 3, kVersionReply);
        for (std::size_t page = 1; page < c.refusedPage; ++page) {
            ASSERT_EQ(lastPath(), "/web/GetZadoRenWuIOS.do") << c.what << ", page " << page;
            respondLast(c.page);
            ASSERT_EQ(shell.calls.back().rfind("sys:", 0), 0u) << c.what << ", page " << page;
        }
        const std::size_t requests = http.requestCount();
        respondLast(c.page);
        EXPECT_EQ(http.requestCount(), requests) << c.what;
        ASSERT_GE(shell.calls.size(), 2u);
        EXPECT_EQ(shell.calls[shell.calls.size() - 2],
                  std::string("prompt:") + roles::ShellFeedback::kUnreadableReplyText)
            << c.what;
        EXPECT_EQ(shell.calls.back(), "sys-") << c.what;
        EXPECT_FALSE(state.submitToWeb) << c.what;
        EXPECT_FALSE(SaveData::getRenWuLocalArr().has_value()) << c.what;
        EXPECT_FALSE(SaveData::getCheckRenWuVersion().has_value()) << c.what;
    }
}

TEST_F(AfterLoginSyncTest, AnEmptyFirstPageStoresThirtySixEmptyLists) {
    sync.selectGameType();
    http.respond(0, "<root/>");
    respondLast("<root/>");
    EXPECT_EQ(SaveData::getRenWuLocalArr(), killrw::RenWuCatalogue::emptyLists());
    // No version reply carried a page count.
    EXPECT_EQ(shell.calls.front(), "sys:正在更新服装信息1/0,请稍等");
}

TEST_F(AfterLoginSyncTest, AnAccountWithoutAFigureGoesToTheFirstFigureScreen) {
    state.registerfigure = "0";
    sync.selectGameType();
    http.respond(0, "<root/>");
    respondLast("<root/>");
    EXPECT_EQ(firstFigureShown, 1);
    EXPECT_NE(lastPath(), "/web/ZadoGame/GetAllInfor.do");
}

TEST_F(AfterLoginSyncTest, ThePalvexEditionAsksItsOwnOccupancy) {
    util::ApplicationConst::SDK_PLATFORM_TYPE = "palvex";
    sync.sendOccupancyRequest();
    EXPECT_EQ(lastPath(), "/web/HalvorZadoGetAllInforMobile.do");
    EXPECT_EQ(shell.calls, std::vector<std::string>{"sys:正在连接服务器,请稍等"});
    respondLast(kOccupancy);
    EXPECT_EQ(roomLists.size(), 1u);
}

TEST_F(AfterLoginSyncTest, FailedOrUnreadableOccupancyFreesTheScreen) {
    for (const char* reply : {static_cast<const char*>(nullptr), "<root"}) {
        shell.calls.clear();
        state.submitToWeb = true;
        sync.sendGetAllInforXMLToServer();
        reply == nullptr ? failLast() : respondLast(reply);
        EXPECT_EQ(shell.calls[1], reply == nullptr ? "prompt:请检查网络是否已经连接"
                                                   : "prompt:Error:服务器的回复无法读取");
        EXPECT_EQ(shell.calls.back(), "sys-");
        EXPECT_FALSE(state.submitToWeb);
        EXPECT_TRUE(roomLists.empty());
    }
}

TEST_F(AfterLoginSyncTest, TheVoiceRoomCountAndTheAlternateAddress) {
    state.gameConfigUtil = util::GameConfigUtil([] {
        std::vector<entity::GameConfig> rows(1);
        rows[0].setGameType("ZadoGameMobile");
        rows[0].setGameRoomId(1);
        rows[0].setOpenYuYinCount("1");
        return rows;
    }());
    state.serveUrl = AfterLoginSync::ALTERNATE_SERVE_URL;
    sync.selectGameType();
    EXPECT_EQ(util::ZadoGameConst::OPEN_YUYIN_COUNT, 1);
    EXPECT_EQ(http.request(0).url, AfterLoginSync::ALTERNATE_SERVE_URL + "/web/GetZadoRenWuIOS.do");
    ASSERT_NE(state.renWuUtil, nullptr);
    EXPECT_TRUE(state.renWuUtil->getYifuArr()->empty());
}

}  // namespace
}  // namespace zado::main
