#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DefaultRoomTables.h"
#include "platform/display/ViewFinder.h"
#include "support/OverlayStandInUI.h"
#include "support/RecordingMessageSink.h"
#include "support/ShellFixture.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/ui/lobby/GameChoiceTableScrollPane.h"
#include "zado/ui/lobby/GameGpuUI.h"
#include "zado/ui/lobby/PersonalPanelRefresh.h"
#include "zado/ui/shell/MessageSimUI.h"
#include "zado/util/DefinitionEventName.h"
#include "zado/util/TableVariant.h"
#include "zado/util/ZadoGameConst.h"

using namespace zado::ui::lobby;
using zado::common::PublicCommonUICollection;
using zado::entity::UserEntity;
using zado::testsupport::OverlayStandInUI;
using zado::testsupport::TestFinger;
using zado::util::DefinitionEventName;

namespace {

// A screen of another part of the client as the shell sees it: a sized view that notes when
// it was initialised and whether it was on the shell then.
struct FakeScreen {
    std::shared_ptr<platform::Sprite> view = std::make_shared<platform::Sprite>();
    std::vector<std::string> log;

    explicit FakeScreen(double width, double height) {
        // The drawn rectangle gives the otherwise empty sprite its size, which the pane needs in
        // order to centre it.
        view->graphics().beginFill(0x336699);
        view->graphics().drawRect(0, 0, width, height);
        view->graphics().endFill();
    }
    LobbyScreenMakers::Init init() {
        // The closure keeps a pointer to this screen, so the screen must stay in place and outlive
        // the pane. Whether the view has a parent at the time of the call tells if the pane added
        // it before or after initialising it.
        return [this](const LobbyScreenMakers::Record&) {
            log.push_back(view->parent() != nullptr ? "init on shell" : "init off shell");
        };
    }
};

class GameChoiceTableScrollPaneTest : public ShellFixture {
protected:
    // The order matters: the prompt is registered and listened to before the pane exists, the
    // makers are complete before the pane takes them, and the player is set before any test opens
    // a screen.
    GameChoiceTableScrollPaneTest() {
        gpu = stage.gpuRoot().addChild(std::make_shared<GameGpuUI>());
        gpu->setVariant(zado::util::TableVariant::of("yuyin"));
        gpu->showGameLobbyGpuUI();
        // The collection is shared by the whole process, so each test puts its own prompt there;
        // otherwise the pane would write to one left by an earlier test.
        PublicCommonUICollection::setCommonPromptUI(prompt);
        // The prompt only asks to be shown. This listener does the showing, which lets the tests
        // tell a shown prompt from a silent one by its parent.
        promptShown = prompt->addEventListener(zado::ui::shell::MessageSimUI::kAddEvent,
                                               [this] { stage.addChild(prompt); });

        LobbyScreenMakers makers = OverlayStandInUI::makers();
        makers.discover = [this] { return discover.view; };
        makers.leaderboards = [this] {
            return LobbyScreenMakers::Overlay{leaderboards.view, leaderboards.init()};
        };
        makers.record = [this] {
            // The third part takes the four texts of a record update and logs them joined, so "1",
            // "2", "3", "4" is noted as "1234".
            return LobbyScreenMakers::RecordOverlay{
                record.view, record.init(),
                [this](const std::string& w, const std::string& l, const std::string& k,
                       const std::string& c) { record.log.push_back(w + l + k + c); }};
        };
        shell = stage.addChild(std::make_shared<GameChoiceTableScrollPane>(
            std::make_shared<killrw::RenWuUtil>(), gpu, makers, loop));
        me->setUsername("玩家甲");
        me->setMoney(300);
        me->setSilver(40);
        me->setWin(30);
        me->setLose(10);
        me->setCDNUrl("http://cdn");
        shell->setMyUserEntity(me);
        // Taken before any overlay can borrow the figure, so it is the place to which the figure
        // has to return.
        builtIndex = shell->lobbyRenWuInfoUI()->getChildIndex(&figure());
        // The names live in a temporary list that ends with the loop, so each listener below
        // copies its string instead of keeping a reference.
        for (const std::string& event :
             {DefinitionEventName::QuickEnterGameEvent, DefinitionEventName::CLICKSHOPUICLOSEBTN,
              DefinitionEventName::CLICKMYFIGUREUICLOSEBTN,
              DefinitionEventName::CLICKDAOJUSHANGCHENGBTN,
              DefinitionEventName::CLICKWODEXINGXIANGBTN, DefinitionEventName::CLICKWODETONGJIBTN,
              DefinitionEventName::KILLGAMELIHUNSUCCESS, std::string("ClickSelectGameEvent"),
              std::string("ClickPaiHangBtnEvent")}) {
            listening.push_back(
                shell->addEventListener(event, [this, event] { raised.push_back(event); }));
        }
    }
    // What the controller does on a close of the shop or the wardrobe.
    void controllerClosesOverlays() {
        // Not part of the constructor: a test that leaves this out sees what the pane does on a
        // close by itself, without a controller.
        listening.push_back(
            shell->addEventListener(DefinitionEventName::CLICKSHOPUICLOSEBTN, [this] {
                // The refresh comes before the removal, so the player's worn parts are written
                // while the overlay is still open; the figure must show them once it is back on
                // the panel.
                PersonalPanelRefresh::setMyRW(*shell, *me);
                shell->removeDaoJuShangChengUI();
            }));
        listening.push_back(
            shell->addEventListener(DefinitionEventName::CLICKMYFIGUREUICLOSEBTN, [this] {
                PersonalPanelRefresh::setMyRW(*shell, *me);
                shell->removeWoDeXingXiangUI();
            }));
    }
    // The shell's children by class name, bottom first.
    std::vector<std::string> children() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < shell->numChildren(); ++i) {
            const auto child = shell->getChildAt(i);
            // The fixture's screens are plain sprites whose class name would not tell them apart,
            // so they are recognised by identity first and only the rest by class name.
            names.push_back(child == discover.view            ? "discover"
                            : child == leaderboards.view      ? "leaderboards"
                            : child == record.view            ? "record"
                            : child == shell->shop().view     ? "shop"
                            : child == shell->wardrobe().view ? "wardrobe"
                                                              : child->className());
        }
        return names;
    }
    const zado::ui::wardrobe::LobbyRenWuFigureUI& figure() const {
        // Asked of the panel even while the figure hangs elsewhere: the panel still hands out the
        // widget after an overlay has borrowed it.
        return *shell->lobbyRenWuInfoUI()->getRenWuFigureUI();
    }
    // The widget lies where the panel built it: among the panel's children at its own place,
    // under the light, at (40, 143) and full scale.
    void expectFigureBackOnPanel() const {
        const auto& panel = *shell->lobbyRenWuInfoUI();
        EXPECT_EQ(figure().parent(), &panel);
        // The parent alone would not do: a widget added back at the end would have the right
        // parent but lie over the light.
        EXPECT_EQ(panel.getChildIndex(&figure()), builtIndex);
        // At least one child has to follow the figure. The cast keeps the comparison between
        // signed numbers, as `builtIndex` may be -1.
        EXPECT_LT(builtIndex + 1, static_cast<int>(panel.numChildren())) << "under the light";
        EXPECT_EQ(figure().x(), 40);
        EXPECT_EQ(figure().y(), 143);
        EXPECT_EQ(figure().scaleX(), 1);
        EXPECT_EQ(figure().scaleY(), 1);
    }
    bool prompted(std::string_view text) const {
        // Both conditions are needed, since a text written to a prompt that nobody put on the
        // stage was not seen by the player.
        return prompt->parent() != nullptr && platform::ViewFinder::containsText(*prompt, text);
    }
    OverlayStandInUI& standIn(const LobbyScreenMakers::BeanOverlay& overlay) const {
        return dynamic_cast<OverlayStandInUI&>(*overlay.view);
    }

    std::shared_ptr<GameGpuUI> gpu;
    std::shared_ptr<zado::ui::shell::MessageSimUI> prompt =
        std::make_shared<zado::ui::shell::MessageSimUI>(loop);
    platform::Subscription promptShown;
    // Discover and the leaderboards are smaller than the 720 x 1280 design screen, so centring
    // them gives offsets other than zero; the record fills it exactly.
    FakeScreen discover{600, 900};
    FakeScreen leaderboards{640, 1000};
    FakeScreen record{720, 1280};
    std::shared_ptr<UserEntity> me = std::make_shared<UserEntity>();
    std::shared_ptr<GameChoiceTableScrollPane> shell;
    // The figure widget's place among the personal panel's children as the panel built it.
    int builtIndex = -1;
    std::vector<std::string> raised;
    std::vector<platform::Subscription> listening;
};

TEST_F(GameChoiceTableScrollPaneTest, ItShowsNothingUntilATabAndOneTabAtATime) {
    EXPECT_EQ(shell->numChildren(), 0u);
    EXPECT_EQ(PublicCommonUICollection::getCommonRenWuInfoUI(), shell->lobbyRenWuInfoUI());
    // The overlays are centred on the design screen as measured when built.
    EXPECT_EQ(discover.view->x(), 60);
    // The 600 x 900 view leaves 720 - 600 = 120 across and 1280 - 900 = 380 down, and half of each
    // is 60 and 190.
    EXPECT_EQ(discover.view->y(), 190);

    // Tab "3" is the game hall, "4" discover and "5" the personal panel. Each call has to take the
    // former tab away, so every list below holds a single name.
    shell->showFunctionUI("3");
    EXPECT_EQ(children(), (std::vector<std::string>{"YouXiDaTingUI"}));
    shell->showFunctionUI("4");
    EXPECT_EQ(children(), (std::vector<std::string>{"discover"}));
    shell->showFunctionUI("5");
    // The same tab twice in a row must not add the panel again or shift the figure on it.
    shell->showFunctionUI("5");
    EXPECT_EQ(children(), (std::vector<std::string>{"LobbyRenWuInfoUI"}));
    expectFigureBackOnPanel();

    // An overlay with its shelter now lies over the personal panel. Tab "1" has no screen of its
    // own, so the pane must end up empty, with the shelter gone as well.
    shell->showWoDeTongJi(me);
    shell->showFunctionUI("1");
    EXPECT_TRUE(children().empty());
    EXPECT_FALSE(shell->showShelterFlg());
}

// The overlays that ask the web service by variant hear of each room chosen or forgotten: the
// leaderboards and the shop, made when first shown, hear the last one then; a slot left empty or
// without the operation is passed by.
TEST_F(GameChoiceTableScrollPaneTest, TheRoomsVariantReachesTheRecordTheLeaderboardsAndTheShop) {
    std::vector<std::string> handed;
    // Makes a variant receiver that notes the overlay's name with a plus for a chosen room and a
    // minus for none, so that one list shows who was told, what and in which order.
    const auto noting = [&handed](std::string overlay) {
        return [&handed, overlay](const zado::util::TableVariant::Traits& variant) {
            handed.push_back(overlay + (variant.chosen ? "+" : "-"));
        };
    };
    LobbyScreenMakers makers;
    makers.record = [&] {
        // The two empty slots are the initialisation and the update; only the variant receiver is
        // of interest here.
        return LobbyScreenMakers::RecordOverlay{record.view, {}, {}, noting("record")};
    };
    makers.leaderboards = [&] {
        return LobbyScreenMakers::Overlay{leaderboards.view, {}, noting("leaderboards")};
    };
    makers.shop = [&] {
        auto shop = OverlayStandInUI::make(DefinitionEventName::CLICKSHOPUICLOSEBTN);
        shop.setVariant = noting("shop");
        return shop;
    };
    const auto pane = std::make_shared<GameChoiceTableScrollPane>(
        std::make_shared<killrw::RenWuUtil>(), gpu, makers, loop);
    pane->setVariant(zado::util::TableVariant::of("yuyin"));
    pane->setVariant(zado::util::TableVariant::of("text"));
    // The record hears both rooms although it was never shown. The other two have not been made
    // yet and are missing from the list.
    EXPECT_EQ(handed, (std::vector<std::string>{"record+", "record+"}));
    pane->showPaiHangBang(me);
    pane->showDaoJuShangCheng(me);
    // The second showing reuses the shop, so it adds no second "shop+" to the list below.
    pane->showDaoJuShangCheng(me);
    pane->setVariant(zado::util::TableVariant::of(""));
    // The leaderboards and the shop each add one entry when made. The forgotten room then goes to
    // all three, record first, as three entries with a minus.
    EXPECT_EQ(handed, (std::vector<std::string>{"record+", "record+", "leaderboards+", "shop+",
                                                "record-", "leaderboards-", "shop-"}));
    // The fixture's record and leaderboards have no variant receiver. Calling an empty
    // std::function would throw, so this shows that the pane looks before it calls.
    EXPECT_NO_THROW(shell->setVariant(zado::util::TableVariant::of("yuyin")));
}

TEST_F(GameChoiceTableScrollPaneTest, ACardThatTookEffectIsRaisedWithTheFlagReadAtThatMoment) {
    auto shopView = std::make_shared<platform::Sprite>();
    std::string shopFlag;
    LobbyScreenMakers makers;
    makers.shop = [&] {
        // The last slot reads the flag when it is called, not when the shop is made, so the test
        // can change `shopFlag` afterwards. The slots between are left empty.
        return LobbyScreenMakers::BeanOverlay{shopView, {}, {}, {}, {}, [&] { return shopFlag; }};
    };
    auto withShop = std::make_shared<GameChoiceTableScrollPane>(
        std::make_shared<killrw::RenWuUtil>(), gpu, makers, loop);
    withShop->showDaoJuShangCheng(me);
    std::vector<std::string> flags;
    // The flag is read inside the listener, because the pane must already have stored it by the
    // time it raises the event.
    auto relayed = withShop->addEventListener(DefinitionEventName::PROPBUYSUCCESS,
                                              [&] { flags.push_back(withShop->getPropFlg()); });
    // The flag has to be set before the event, as the pane reads it while the event is being
    // handled.
    shopFlag = "1";
    shopView->dispatchEvent(DefinitionEventName::PROPBUYSUCCESS);
    // The shop empties its flag after the event; the shell keeps what it read.
    shopFlag.clear();
    EXPECT_EQ(flags, std::vector<std::string>{"1"});
    EXPECT_EQ(withShop->getPropFlg(), "1");
}

TEST_F(GameChoiceTableScrollPaneTest, TheShopBorrowsTheFigureAndGivesItBackOnClose) {
    // Without these listeners the tap on the close button would raise its event but nothing would
    // write back the worn parts.
    controllerClosesOverlays();
    PersonalPanelRefresh::setMyRW(*shell, *me);
    shell->showFunctionUI("5");
    shell->showDaoJuShangCheng(me);
    // From the bottom up, the shelter lies over the panel and under the shop, so it covers the tab
    // but not the overlay.
    EXPECT_EQ(children(),
              (std::vector<std::string>{"LobbyRenWuInfoUI", "TransparentShelterUI", "shop"}));
    EXPECT_EQ(shell->shelter()->alpha(), GameChoiceTableScrollPane::kShelterAlpha);
    // The borrowed figure hangs in the shop's own pane and has taken the place and scale that the
    // shop gives it, not those of the panel.
    EXPECT_EQ(figure().parent(), &standIn(shell->shop()).pane());
    EXPECT_EQ(figure().x(), OverlayStandInUI::kFigureX);
    EXPECT_EQ(figure().scaleX(), OverlayStandInUI::kFigureScale);

    // A try-on in the shop, undone by the refresh after the close.
    zado::ui::wardrobe::RenWuUI::Parts tryOn{};
    // Every part gets the same number, so a part that the refresh left out would still show up as
    // 9 in the comparison at the end.
    tryOn.fill(9);
    shell->setRenWu("http://cdn", tryOn);
    ASSERT_TRUE(TestFinger::tap(stage, "overlayCloseBtn"));
    EXPECT_EQ(raised, (std::vector<std::string>{DefinitionEventName::CLICKSHOPUICLOSEBTN}));
    EXPECT_EQ(children(), (std::vector<std::string>{"LobbyRenWuInfoUI"}));
    expectFigureBackOnPanel();
    EXPECT_EQ(figure().renWuUI().parts(), PersonalPanelRefresh::wornParts(*me));
}

TEST_F(GameChoiceTableScrollPaneTest, OneShelterServesEveryOverlay) {
    shell->showFunctionUI("5");
    shell->showWoDeTongJi(me);
    // The shop opens while the record is still up, which is the case where a second shelter could
    // be added.
    shell->showDaoJuShangCheng(me);
    int shelters = 0;
    for (const std::string& name : children()) {
        shelters += name == "TransparentShelterUI" ? 1 : 0;
    }
    EXPECT_EQ(shelters, 1);
    EXPECT_EQ(shell->shelter()->alpha(), GameChoiceTableScrollPane::kShelterAlpha);
    // The record is added before its initialisation runs.
    EXPECT_EQ(record.log, (std::vector<std::string>{"init on shell"}));
}

TEST_F(GameChoiceTableScrollPaneTest, ATabChangeClosesTheWardrobeWithoutItsEvent) {
    shell->showFunctionUI("5");
    shell->showWoDeXingXiang(me);
    EXPECT_EQ(shell->woDeXingxiangFlg(), "1");
    shell->showFunctionUI("3");
    EXPECT_EQ(children(), (std::vector<std::string>{"YouXiDaTingUI"}));
    // The close event would make a controller refresh the player and remove an overlay that is
    // already gone, so a tab change has to stay silent.
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(shell->woDeXingxiangFlg(), "0");
    // The widget stays in the wardrobe's pane until the next personal tab.
    EXPECT_EQ(figure().parent(), &standIn(shell->wardrobe()).pane());
    shell->showFunctionUI("5");
    EXPECT_EQ(children(), (std::vector<std::string>{"LobbyRenWuInfoUI"}));
    expectFigureBackOnPanel();
}

TEST_F(GameChoiceTableScrollPaneTest, TheSubstitutionPromptShowsOnlyWhileTheWardrobeIsOpen) {
    // Taken from the list itself, so the test keeps using a listed background when the list
    // changes.
    const int reworked = zado::util::ZadoGameConst::bgIdArr.front();
    shell->showFunctionUI("5");
    shell->showDaoJuShangCheng(me);
    // The same call is made three times in this test; only the wardrobe's flag differs, so the
    // flag alone decides about the prompt.
    shell->setRenWuBG("http://cdn", reworked, 0);
    EXPECT_EQ(prompt->parent(), nullptr);

    shell->showWoDeXingXiang(me);
    shell->setRenWuBG("http://cdn", reworked, 0);
    EXPECT_TRUE(prompted(GameChoiceTableScrollPane::CHANGE_SUIT_PROMPT));

    // The wardrobe's own close clears the flag before the event.
    prompt->close();
    ASSERT_TRUE(TestFinger::tap(stage, "overlayCloseBtn"));
    // No controller listens in this test, so the flag went back to "0" through the pane's own
    // handling of the close.
    EXPECT_EQ(shell->woDeXingxiangFlg(), "0");
    shell->setRenWuBG("http://cdn", reworked, 0);
    EXPECT_EQ(prompt->parent(), nullptr);
}

TEST_F(GameChoiceTableScrollPaneTest, LeaderboardsFromDiscoverComeWithoutShelter) {
    shell->showFunctionUI("4");
    shell->showPaiHangBang(me);
    // No shelter in the list: it comes with overlays opened over the personal panel, while the
    // leaderboards opened from discover lie straight on it.
    EXPECT_EQ(children(), (std::vector<std::string>{"discover", "leaderboards"}));
    // The reverse of the record: the leaderboards are initialised first and added to the pane
    // afterwards.
    EXPECT_EQ(leaderboards.log, (std::vector<std::string>{"init off shell"}));
    leaderboards.view->dispatchEvent("ClosePaiHangBangEvent");
    EXPECT_EQ(children(), (std::vector<std::string>{"discover"}));
}

TEST_F(GameChoiceTableScrollPaneTest, BeansReachThePanelTheShopAndTheWardrobe) {
    // Neither the shop nor the wardrobe has been opened yet. Their amounts must be right all the
    // same, as a player may open them at any later time.
    shell->setMoneyText(1200);
    shell->setSilverText(35);
    EXPECT_EQ(shell->lobbyRenWuInfoUI()->moneyUI().text(), "1200");
    EXPECT_EQ(standIn(shell->shop()).moneyUI().text(), "1200");
    EXPECT_EQ(standIn(shell->wardrobe()).moneyUI().text(), "1200");
    EXPECT_EQ(shell->lobbyRenWuInfoUI()->silverUI().text(), "35");
    EXPECT_EQ(standIn(shell->shop()).silverUI().text(), "35");
    EXPECT_EQ(standIn(shell->wardrobe()).silverUI().text(), "35");
}

TEST_F(GameChoiceTableScrollPaneTest, OnlyAllRemovesTheOverlays) {
    shell->showFunctionUI("3");
    shell->showWoDeTongJi(me);
    const auto before = children();
    // Each of these names is accepted and must leave both the hall and the open record where they
    // are.
    for (const char* type : {"teacher", "family", "marry", "friend"}) {
        shell->removeAllXuanZeUI(type);
        EXPECT_EQ(children(), before) << type;
    }
    // Without a type the call clears the pane completely, the tab's screen as well as the overlay
    // and its shelter.
    shell->removeAllXuanZeUI();
    EXPECT_TRUE(children().empty());
}

TEST_F(GameChoiceTableScrollPaneTest, QuickEnterRelaysOnlyAFoundTable) {
    shell->showFunctionUI("3");
    // Forty tables that cannot be entered, so quick enter has nothing to find.
    const auto running = zado::testsupport::fullRoomTables(40);
    shell->setGameAllTableMessageInfo(40, running, "Zado");
    // Time passes only when the loop is advanced, so the hall's delay has to be run off by hand
    // before its button is used.
    loop.advance(YouXiDaTingUI::kDelayMs);
    // The tap does land, so the silence checked below comes from the search finding no table and
    // not from a missed button.
    ASSERT_TRUE(TestFinger::tap(stage, "quickEnterBtn"));
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(prompt->parent(), nullptr);
    EXPECT_EQ(shell->getSelTableId(), -1);

    // The update frees table 4 alone, so the same button now has exactly one table to find and the
    // pane reports that number.
    shell->setTableChoiceMessageInfo(4, "4,0,12,-1");
    ASSERT_TRUE(TestFinger::tap(stage, "quickEnterBtn"));
    EXPECT_EQ(raised, (std::vector<std::string>{DefinitionEventName::QuickEnterGameEvent}));
    EXPECT_EQ(shell->getSelTableId(), 4);
    EXPECT_EQ(shell->getQuYu(), 0);
    EXPECT_EQ(shell->getPasswdUidAndRenShu(4), "-1,0");
}

TEST_F(GameChoiceTableScrollPaneTest, ARoomNumberOfNoTableIsPrompted) {
    shell->showFunctionUI("3");
    shell->setGameAllTableMessageInfo(zado::testsupport::kDefaultRoomTableCount,
                                      zado::testsupport::defaultRoomTables(), "Zado");
    loop.advance(YouXiDaTingUI::kDelayMs);
    ASSERT_TRUE(TestFinger::tap(stage, "findRoomBtn"));
    // The search box comes up after a delay of its own, so the loop is advanced a second time
    // before its field can be typed into.
    loop.advance(YouXiDaTingUI::kDelayMs);
    // The number must lie outside the default room's tables; with a number that exists there would
    // be no such prompt.
    TestFinger::type(stage, *shell->youXiDaTingUI()->findRoomUI()->roomNumberField(), "25");
    ASSERT_TRUE(TestFinger::tap(stage, "findRoomConfirm"));
    EXPECT_TRUE(prompted(GameChoiceTableScrollPane::FIND_ROOM_NULL_PROMPT));
}

TEST_F(GameChoiceTableScrollPaneTest, ScreensActionsAreRelayed) {
    shell->showFunctionUI("5");
    // The pane only passes these taps on and opens nothing itself, so no overlay covers the panel
    // and the next button can still be reached.
    for (const char* button : {"shopBtn", "myFigureBtn", "myRecordBtn"}) {
        ASSERT_TRUE(TestFinger::tap(stage, button));
    }
    // Discover is not on the pane while the personal tab is open. Its events are relayed all the
    // same, as the pane listens from the moment it has the view.
    discover.view->dispatchEvent("ClickSelectGameEvent");
    discover.view->dispatchEvent("ClickPaiHangBtnEvent");
    record.view->dispatchEvent(DefinitionEventName::KILLGAMELIHUNSUCCESS);
    EXPECT_EQ(raised, (std::vector<std::string>{DefinitionEventName::CLICKDAOJUSHANGCHENGBTN,
                                                DefinitionEventName::CLICKWODEXINGXIANGBTN,
                                                DefinitionEventName::CLICKWODETONGJIBTN,
                                                "ClickSelectGameEvent", "ClickPaiHangBtnEvent",
                                                DefinitionEventName::KILLGAMELIHUNSUCCESS}));

    shell->showWoDeTongJi(me);
    shell->updateWoDeTongJi("1", "2", "3", "4");
    // The pane handles this event itself: the record and its shelter go without any help from a
    // controller.
    record.view->dispatchEvent(DefinitionEventName::CLOSE_MY_RECORD_EVENT);
    EXPECT_EQ(children(), (std::vector<std::string>{"LobbyRenWuInfoUI"}));
    expectFigureBackOnPanel();
    EXPECT_FALSE(shell->showShelterFlg());
    EXPECT_EQ(record.log.back(), "1234");
}

TEST_F(GameChoiceTableScrollPaneTest, TheConfirmationBoxGoesOnTopAndAwayOnRequest) {
    shell->showFunctionUI("3");
    shell->showConfirmForm("确定进入<b>4</b>号桌?");
    ASSERT_EQ(children().back(), "ConfirmForm");
    // Index 1 is the box, right above the hall at 0. The text is looked for without the bold tags,
    // which are markup and not part of what is shown.
    EXPECT_TRUE(platform::ViewFinder::containsText(*shell->getChildAt(1), "确定进入4号桌?"));
    EXPECT_TRUE(TestFinger::tap(stage, *shell->getConfirmAgreeBtn()));
    shell->removeConfirmForm();
    // Called twice on purpose: removing a box that is already gone must change nothing.
    shell->removeConfirmForm();
    EXPECT_EQ(children(), (std::vector<std::string>{"YouXiDaTingUI"}));
}

TEST_F(GameChoiceTableScrollPaneTest, TheGameSocketReachesTheWardrobe) {
    // Declared before the makers and the pane because their closures write to it by reference and
    // it has to outlive them.
    std::shared_ptr<zado::socketdata::MessageSink> handed;
    LobbyScreenMakers makers;
    makers.wardrobe = [&handed] {
        // Only the view and the socket receiver are filled in; the pane has to cope with the other
        // slots being empty.
        LobbyScreenMakers::BeanOverlay wardrobe;
        wardrobe.view = std::make_shared<platform::Sprite>();
        wardrobe.setGameSocket = [&handed](std::shared_ptr<zado::socketdata::MessageSink> sink) {
            handed = std::move(sink);
        };
        return wardrobe;
    };
    GameChoiceTableScrollPane withWardrobe(std::make_shared<killrw::RenWuUtil>(), gpu, makers,
                                           loop);
    // A wardrobe made after the socket is handed it when made, one made before at once.
    const auto socket = std::make_shared<zado::testsupport::RecordingMessageSink>();
    withWardrobe.setGameSocket(socket);
    // Still null because setting the socket does not make the wardrobe; the pane keeps the socket
    // until the first showing.
    EXPECT_EQ(handed, nullptr);
    withWardrobe.showWoDeXingXiang(me);
    EXPECT_EQ(handed, socket);
    const auto next = std::make_shared<zado::testsupport::RecordingMessageSink>();
    withWardrobe.setGameSocket(next);
    EXPECT_EQ(handed, next);
}

TEST_F(GameChoiceTableScrollPaneTest, EmptySlotsChangeNothing) {
    // No slot is filled, so every call below meets a screen that cannot be made.
    auto bare = std::make_shared<GameChoiceTableScrollPane>(std::make_shared<killrw::RenWuUtil>(),
                                                            gpu, LobbyScreenMakers{}, loop);
    bare->showFunctionUI("4");
    bare->showDaoJuShangCheng(me);
    bare->showPaiHangBang(me);
    bare->updateWoDeTongJi("1", "2", "3", "4");
    bare->setMoneyText(5);
    EXPECT_EQ(bare->numChildren(), 0u);
    // Removing screens that were never made has to be as harmless as asking for them.
    bare->removeDaoJuShangChengUI();
    bare->removeDiscoverUI();
    EXPECT_EQ(bare->numChildren(), 0u);
}

TEST_F(GameChoiceTableScrollPaneTest, TheRefreshWritesTheRecordOntoThePanel) {
    me->setYuanXing(1);
    me->setPetFigureStr("5:2");
    PersonalPanelRefresh::setMyRW(*shell, *me);
    const auto& panel = *shell->lobbyRenWuInfoUI();
    EXPECT_EQ(panel.userNameUI().text(), "玩家甲");
    EXPECT_EQ(panel.moneyUI().text(), "300");
    EXPECT_EQ(panel.silverUI().text(), "40");
    // The fixture gave the player 30 wins and 10 losses, and 30 - 10 makes the score of 20.
    EXPECT_EQ(panel.scoreUI().text(), "20");
    EXPECT_EQ(figure().renWuUI().parts(), PersonalPanelRefresh::wornParts(*me));
    EXPECT_EQ(figure().pet().petFigureStr(), "5:2");
    // The number behind the colon in "5:2" is the motion.
    EXPECT_EQ(figure().pet().motionNumber(), 2);
    // A female figure's pet stands 13 higher than a male one's.
    EXPECT_EQ(figure().pet().x(), 110);
    EXPECT_EQ(figure().pet().y(), 549);
    EXPECT_EQ(figure().pet().scaleX(), 2);
    me->setYuanXing(0);
    PersonalPanelRefresh::setMyRW(*shell, *me);
    // The height follows the figure on each refresh: 549 + 13 = 562 for the male one.
    EXPECT_EQ(figure().pet().y(), 562);

    me->setPetFigureStr("");
    PersonalPanelRefresh::setMyRW(*shell, *me);
    EXPECT_EQ(figure().pet().petFigureStr(), "");
}

}  // namespace
