"""Every view class of the client's game code, found in the source by its base classes, and
what each one is for a player: a screen or dialog of its own (how a player reaches it, its kept
pictures and the test that opens it and compares them), a part that another screen shows, a
base that only its subclasses show, or a view no player can reach (and why)."""

from __future__ import annotations

import re
from dataclasses import dataclass
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2] / "src"
# The platform layer and the executables' main() hold no screens of the game.
OUTSIDE_THE_GAME = ("platform", "app")
# The platform's display types: a class derived from one of them is a view.
DISPLAY_BASES = {"Sprite", "TextField", "DisplayObject", "DisplayObjectContainer", "GpuListOfRow",
                 "SimpleButton", "MovieClip", "Bitmap", "Shape"}
# A seam whose implementer hands out the view a controller drives, as the community screens do.
VIEW_SEAM = re.compile(r"virtual std::shared_ptr<platform::DisplayObject> view\(\) = 0")
CLASS_HEAD = re.compile(r"^(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*([^{;]+)\{", re.M)


@dataclass(frozen=True)
class SourceClass:
    name: str
    header: Path
    bases: tuple[str, ...]


def _without_template_arguments(text: str) -> str:
    while True:
        shorter = re.sub(r"<[^<>]*>", "", text)
        if shorter == text:
            return text
        text = shorter


def source_classes() -> dict[str, SourceClass]:
    """Every class with a base in the game code, by its catalogue key: its name, or the header's
    path under src/ without ".h" where two headers define that name."""
    found: list[SourceClass] = []
    for header in sorted(SOURCE.rglob("*.h")):
        if header.relative_to(SOURCE).parts[0] in OUTSIDE_THE_GAME:
            continue
        for match in CLASS_HEAD.finditer(header.read_text(encoding="utf-8")):
            bases = tuple(base.split()[-1].split("::")[-1] for base in _without_template_arguments(match.group(2)).split(","))
            found.append(SourceClass(match.group(1), header, bases))
    names = [item.name for item in found]
    return {(item.name if names.count(item.name) == 1 else
             str(item.header.relative_to(SOURCE).with_suffix(""))): item for item in found}


def seams() -> set[str]:
    """The classes that declare the view seam."""
    found = set()
    for header in SOURCE.rglob("*.h"):
        text = header.read_text(encoding="utf-8")
        if VIEW_SEAM.search(text):
            found.update(match.group(1) for match in re.finditer(r"^class (\w+)", text, re.M))
    return found


def view_classes() -> dict[str, SourceClass]:
    """The classes that are views: derived from a display type, or from a view seam."""
    classes = source_classes()
    by_name = {item.name: item for item in classes.values()}
    roots = DISPLAY_BASES | seams()

    def is_view(item: SourceClass, seen: frozenset[str] = frozenset()) -> bool:
        return any(base in roots or (base in by_name and base not in seen and
                                     is_view(by_name[base], seen | {item.name})) for base in item.bases)

    return {key: item for key, item in classes.items() if is_view(item)}


# The catalogue -----------------------------------------------------------


@dataclass(frozen=True)
class Screen:
    """A screen or dialog of its own: the taps that reach it, its kept pictures (in
    tests/e2e/reference) and the tests ("module.Class.method") that open it and compare them."""

    name: str
    taps: str
    references: tuple[str, ...]
    tests: tuple[str, ...]


@dataclass(frozen=True)
class Part:
    """A view that is no screen of its own: shown inside the screen or part named."""

    name: str
    shown_in: str


@dataclass(frozen=True)
class Base:
    """A base that is shown only through its subclasses."""

    name: str


@dataclass(frozen=True)
class Unreachable:
    """A view that no player's taps and no server message bring to the screen."""

    name: str
    why: str


FAMILY = ("test_family.FamilyLeaderTest.test_a_member_sees_the_family_and_the_leader_manages_it_down_to_its_dismissal",)
FAMILY_QUIT = ("test_family.FamilyQuitTest.test_a_member_quits_with_the_word_quit_and_then_sees_the_no_family_cover",)
FAMILY_JOIN = ("test_family.FamilyJoinTest.test_a_player_searches_applies_withdraws_and_applies_again_and_the_leader_agrees",)
FAMILY_CREATE = ("test_family.FamilyJoinTest.test_a_player_creates_a_family_and_one_with_too_few_beans_is_told",)
FAMILY_REVIEW = ("test_family.FamilyReviewTest.test_the_leader_agrees_to_one_applicant_who_hears_of_it_and_refuses_another",)
FORUM = ("test_forums.GeneralForumTest.test_a_player_reads_a_post_replies_and_posts",)
FORUM_SEND = ("test_forums.TeacherForumTest.test_a_player_replies_and_posts_with_the_forums_own_requests",)
WEDDING = ("test_wedding_hall.WeddingHallTest.test_a_player_pages_sorts_and_blesses_couples",)
GIFTS = ("test_table_gifts_emotes.GiftTest.test_a_gift_picked_through_the_dialog_plays_on_the_recipients_seat_for_the_whole_table",)
EMOTES = ("test_table_gifts_emotes.EmoteTest.test_ordinary_and_graded_emotes_play_on_the_senders_seat_and_a_low_grade_sees_the_gate",)
SHOP_BROWSING = ("test_shop.ShopBrowsingTest.test_a_player_pages_filters_and_tries_items_on_and_a_short_balance_is_refused",)
SHOP_BUYING = ("test_shop.ShopBuyingTest.test_gold_and_silver_buys_a_gift_and_the_rename_card",)
COMMUNITY = "the discover tab (discoverBtnNormal), then"
SHELL = "test_every_screen.ShellAndLobbyScreensTest.test_each_screen_and_dialog_on_the_way_is_drawn_as_kept"
ACCOUNTS = "test_every_screen.AccountScreensTest.test_a_new_account_chooses_its_first_figure"
UPDATE = "test_every_screen.AccountScreensTest.test_an_old_client_is_told_to_update"
MOBILE = "test_every_screen.MobileScreensTest.test_the_login_screen_and_a_new_accounts_first_figure"
MOBILE_REGISTER = "test_every_screen.MobileScreensTest.test_the_registration_form"
VOICE_TABLE = "test_every_screen.VoiceTableScreensTest.test_each_dialog_of_the_table_is_drawn_as_kept"
TEXT_TABLE = "test_every_screen.TextTableScreensTest.test_the_menu_the_chat_overlay_and_the_result_box"
BUSY = "test_every_screen.BusyTextScreenTest.test_the_busy_text_while_the_lobby_data_comes"
FORUM_MESSAGE = "test_every_screen.ForumMessageScreenTest.test_an_empty_reply_is_refused_in_the_message_box"
LAUNCHER = "test_every_screen.LauncherScreenTest.test_the_progress_screen_with_a_refused_update"
CHANNEL = "test_every_screen.ChannelEditionScreensTest.test_the_login_screen_and_the_nickname_form"

SCREENS = [
    # The shell, the lobby and their dialogs, each drawn at half size by test_every_screen.
    Screen("RegisterFigureUI", "log in with an account that has no figure yet",
           ("screen_first_figure.png", "screen_first_figure_mobile.png"), (ACCOUNTS, MOBILE)),
    Screen("LoginInAndriodUI", "the first screen of the launcher-path client",
           ("screen_login.png",), (SHELL,)),
    Screen("LoginInUI", "the first screen of the mobile client (--client-type mobile)",
           ("screen_login_mobile.png",), (MOBILE,)),
    Screen("LoginTextUI", "on the launcher-path login screen, the name or the password field",
           ("screen_login_editor.png",), (SHELL,)),
    Screen("LoginInRegisterAndriodUI", "on the login screen, the register button",
           ("screen_register.png", "screen_register_mobile.png"), (SHELL, MOBILE_REGISTER)),
    Screen("OstrelLoginUI", "the first screen of a channel edition (--edition)",
           ("screen_login_ostrel.png",), (CHANNEL,)),
    Screen("RegisterForOstrelUI", "in a channel edition, the login of a channel account without a game account",
           ("screen_nickname_form.png",), (CHANNEL,)),
    Screen("UpdateMessageSimUI", "log in with a client older than the service's version",
           ("screen_update_notice.png",), (UPDATE,)),
    Screen("MessageSimUI", "log in with a wrong password",
           ("screen_prompt.png",), (SHELL,)),
    Screen("SelectGameTypeUI", "log in",
           ("screen_room_types.png",), (SHELL,)),
    Screen("CommonAskForm", "in the hall, a table's row",
           ("screen_ask_form.png",), (SHELL,)),
    Screen("ConfirmForm", "as a married player, the record's divorce button (also the voice table menu's microphone switch)",
           ("screen_divorce_confirm.png",), (SHELL,)),
    Screen("MsgDiaUI", "in the lobby, a moderator's message from the server; its close mark",
           ("screen_moderator_message.png",), (SHELL,)),
    Screen("DiscoverUI", "the lobby's discover tab",
           ("screen_discover.png",), (SHELL,)),
    Screen("FindRoomUI", "in the hall, the find-room button",
           ("screen_find_room.png",), (SHELL,)),
    Screen("ShuJuTongJiPane", "the personal tab's record button",
           ("screen_record.png",), (SHELL,)),
    Screen("SystemInfomationForm", "choose a room: the busy text while the lobby's data comes",
           ("screen_busy_text.png",), (BUSY,)),
    Screen("ForumMessageBox", "in a forum's post window, the send button with an empty reply",
           ("screen_forum_message.png",), (FORUM_MESSAGE,)),
    Screen("LoaderPane", "start the launcher; here it refuses a tampered update",
           ("screen_launcher.png",), (LAUNCHER,)),
    Screen("PostGoPageConutTextUI", "in the wardrobe, the pager's go-to-page box",
           ("screen_go_to_page.png",), (SHELL,)),
    # The lobby.
    Screen("YouXiDaTingUI", "log in, then a voice (select1Btn) or a text room (text1Btn)",
           ("lobby_hall_voice.png", "lobby_hall_text.png"),
           ("test_lobby_hall.VoiceHallTest.test_the_hall_shows_the_servers_tables_in_order_and_looks_as_kept",
            "test_lobby_hall.TextHallTest.test_the_text_room_hall_seats_through_the_ask_form")),
    Screen("LobbyRenWuInfoUI", "the lobby's personal tab (personalBtnNormal)",
           ("figure_personal_panel.png", "lobby_pet.png"),
           ("test_figures.FigureLooksTest.test_the_personal_panel_shows_the_composed_figure",
            "test_pets.LobbyPetTest.test_the_personal_panel_shows_the_players_pet_moving_beside_the_figure")),
    Screen("PaiHangBangPane", f"{COMMUNITY} the leaderboards' button, then a row",
           ("leaderboard_figure.png",),
           ("test_lobby_panels.LobbyPanelsTest.test_a_tapped_row_shows_that_players_figure_until_the_next_board",)),
    Screen("DaoJuShangChengPane", "the personal tab's shop button, then a category",
           ("shop_recommended.png", "shop_clothing.png"), SHOP_BROWSING),
    Screen("OpenDialogUI", "in the shop, an outfit's buy button", ("shop_buy_dialog.png",), SHOP_BUYING),
    Screen("ZengSongDialogUI", "in the shop, an outfit's give button", ("shop_give_dialog.png",), SHOP_BUYING),
    Screen("PropBuyDiaUI", "in the shop's prop cards, a card's buy button", ("shop_card_dialog.png",),
           SHOP_BUYING),
    Screen("WoDeXingXiangPane", "the personal tab's wardrobe button", ("wardrobe_female.png", "wardrobe_male.png"),
           ("test_wardrobe.WardrobeLooksTest.test_a_female_players_wardrobe_looks_as_kept",
            "test_wardrobe.WardrobeLooksTest.test_a_male_players_wardrobe_looks_as_kept")),
    # The community screens of the discover tab.
    Screen("FamilyScreenUI", f"{COMMUNITY} the family button; its two tabs",
           ("family_screen.png", "family_list.png", "family_no_family.png"), FAMILY),
    Screen("FamilyMemberOptionUI", "on the family screen, a member's row", ("family_member_popup.png",), FAMILY),
    Screen("LeaderWayAllBtnUI", "as the leader, the family screen's leader tools", ("family_leader_menu.png",), FAMILY),
    Screen("AuthorityListUI", "the leader tools' rights overview", ("family_authority.png",), FAMILY),
    Screen("ModifyFamilyPasswordUI", "the leader tools' family password", ("family_password_dialog.png",), FAMILY),
    Screen("AssignFamilyUI", "the leader tools' transfer", ("family_assign_dialog.png",), FAMILY),
    Screen("DismissFamilyUI", "the leader tools' dismiss", ("family_dismiss_dialog.png",), FAMILY),
    Screen("QuitFamilyUI", "as a member, the family screen's quit button", ("family_quit_dialog.png",), FAMILY_QUIT),
    Screen("VerifyApplyUI", "as the leader, the family screen's review button", ("family_review.png",), FAMILY_REVIEW),
    Screen("CreateFamilyUI", "without a family, the family list's create button", ("family_create_dialog.png",),
           FAMILY_CREATE),
    Screen("ForumScreenUI", f"{COMMUNITY} a forum's button", ("forum_page.png",), FORUM),
    Screen("PostReplyUI", "in a forum, a post's open button", ("forum_post_with_replies.png",), FORUM),
    Screen("PostSendUI", "in a forum, the send-post button", ("forum_post_send_dialog.png",), FORUM_SEND),
    Screen("HunLiDianTangPane", f"{COMMUNITY} the wedding hall's button", ("wedding_hall.png",), WEDDING),
    Screen("HunYinDianTangSendZhuFuConfirmUI", "in the wedding hall, a couple's bless button",
           ("wedding_blessing_dialog.png",), WEDDING),
    # The table.
    Screen("GamePane", "in the hall, a table's row and the ask form's OK",
           ("figure_full_table.png", "table_pets.png"),
           ("test_figures.FullTableFiguresTest.test_every_seat_of_a_full_table_shows_its_own_figure",
            "test_pets.TablePetsTest.test_the_seats_show_their_players_pets")),
    Screen("GameBtnMenuUI", "at the table, the menu button (GongNengMenuBtn, TextGongNengMenuBtn)",
           ("screen_table_menu_voice.png", "screen_table_menu_text.png"), (VOICE_TABLE, TEXT_TABLE)),
    Screen("FZKickDiaUI", "as the table's owner, the menu's kick entry",
           ("screen_kick_dialog.png",), (VOICE_TABLE,)),
    Screen("GamePangGuanZheUI", "at the table, the menu's spectator list",
           ("screen_spectators.png",), (VOICE_TABLE,)),
    Screen("PaiMaiInfoUI", "at a voice table, the menu's queue list",
           ("screen_microphone_queue.png",), (VOICE_TABLE,)),
    Screen("XingXiangDialogUI", "at the table, a seated player's name",
           ("screen_profile_card.png",), (VOICE_TABLE,)),
    Screen("PlayerRequestForm", "at the table, another player's proposal",
           ("screen_proposal.png",), (VOICE_TABLE,)),
    Screen("RoomChatUI", "at the table, a swipe to the left",
           ("screen_room_chat.png",), (VOICE_TABLE,)),
    Screen("QuickChatUI", "at the table, the room chat bar's quick-phrase button",
           ("screen_quick_phrases.png",), (VOICE_TABLE,)),
    Screen("TableChatUI", "at the table, a tap on the chat bar (launcher-path client)",
           ("screen_chat_overlay.png",), (TEXT_TABLE,)),
    Screen("GameOverMsgDiaUI", "at the table, the end of a game",
           ("screen_game_result.png",), (TEXT_TABLE,)),
    Screen("PresentOptionUI", "at the table, a seat's gift button; its five tabs",
           ("gift_dialog_recommend.png", "gift_dialog_lover.png", "gift_dialog_friend.png",
            "gift_dialog_funny.png", "gift_dialog_stamp.png"), GIFTS),
    Screen("ViewPresentAccepterUI", "in the gift dialog, the recipient's choice", ("gift_picker_16_rows.png",), GIFTS),
    Screen("MoFaOptionUI", "at the table, the own seat's emote button; its four tabs",
           ("emote_chooser_ordinary.png", "emote_chooser_moon.png", "emote_chooser_sun.png",
            "emote_chooser_detective.png"), EMOTES),
]

PARTS = [
    # The shell.
    Part("zado/main/MainZov", "LoginInAndriodUI"),
    Part("HostedModule", "zado/main/MainZov"),
    Part("GpuPane", "YouXiDaTingUI"),
    Part("BottomFunctionUI", "SelectGameTypeUI"),
    Part("ThreeStatusWithNoteCommonBtnUI", "BottomFunctionUI"),
    Part("RoomTypeRow", "SelectGameTypeUI"),
    Part("SavePassToggle", "LoginInAndriodUI"),
    Part("TransparentShelterUI", "CommonAskForm"),
    Part("LaBaUI", "YouXiDaTingUI"),
    Part("GradeIconUI", "LobbyRenWuInfoUI"),
    Part("GradeSmallUI", "GradeIconUI"),
    Part("LoaderBigImages", "LobbyRenWuInfoUI"),
    Part("ScrollBarTool", "PaiHangBangPane"),
    Part("PostPageConutTextUI", "WoDeXingXiangPane"),
    # The lobby.
    Part("ChoiceSeat", "YouXiDaTingUI"),
    Part("ScrollPaneLobbyShell", "YouXiDaTingUI"),
    Part("GameChoiceTableScrollPane", "YouXiDaTingUI"),
    Part("GameGpuUI", "YouXiDaTingUI"),
    Part("GameLobbyGpuUI", "YouXiDaTingUI"),
    Part("TableItemRenderer", "GameLobbyGpuUI"),
    Part("TableForm", "YouXiDaTingUI"),
    Part("RoomListTitleUI", "YouXiDaTingUI"),
    Part("RoomTableBtnUI", "YouXiDaTingUI"),
    Part("LobbyGradeUI", "LobbyRenWuInfoUI"),
    Part("LobbyMoneyUI", "LobbyRenWuInfoUI"),
    Part("LobbyScoreUI", "LobbyRenWuInfoUI"),
    Part("LobbySilverUI", "LobbyRenWuInfoUI"),
    Part("LobbyUserNameUI", "LobbyRenWuInfoUI"),
    Part("LobbyRenWuFigureUI", "LobbyRenWuInfoUI"),
    Part("LoadLobbyRenWuBGUI", "LobbyRenWuFigureUI"),
    Part("RenWuUI", "LobbyRenWuFigureUI"),
    Part("RenWuPane", "RenWuUI"),
    Part("RenWuXingXiangUI", "RenWuPane"),
    Part("LoadRenWuMCUI", "RenWuXingXiangUI"),
    Part("PetFigureHolder", "RenWuUI"),
    Part("PetFigureUtil", "PetFigureHolder"),
    Part("ZadoPetFigureMain", "PetFigureUtil"),
    Part("PetFigurePane", "ZadoPetFigureMain"),
    Part("PaiHangBangUI", "PaiHangBangPane"),
    Part("PaiMingTextUI", "PaiHangBangPane"),
    Part("PaimingListUI", "PaiHangBangPane"),
    Part("PaimingListCellUI", "PaimingListUI"),
    Part("PaimingListTextUI", "PaimingListCellUI"),
    Part("ShuJuTongJiUI", "ShuJuTongJiPane"),
    Part("TongJiGradeUI", "ShuJuTongJiPane"),
    Part("TongJiTextUI", "ShuJuTongJiPane"),
    Part("TongJiBanLvTextUI", "ShuJuTongJiPane"),
    # The shop and the wardrobe.
    Part("DaoJuShangChengUI", "DaoJuShangChengPane"),
    Part("WuPinItemUI", "DaoJuShangChengPane"),
    Part("PropCellUI", "DaoJuShangChengPane"),
    Part("GouMaiBtnUI", "WuPinItemUI"),
    Part("ZengSongBtnUI", "WuPinItemUI"),
    Part("WuPinShuoMingDiaUI", "DaoJuShangChengPane"),
    Part("LoaderBigImageUI", "OpenDialogUI"),
    Part("RadioBtnUtil", "OpenDialogUI"),
    Part("RadioBtnCell", "RadioBtnUtil"),
    Part("NewNameTextUI", "PropBuyDiaUI"),
    Part("WoDeXingXiangUI", "WoDeXingXiangPane"),
    Part("ChildMenuUI", "WoDeXingXiangPane"),
    Part("XingXiangItemUI", "WoDeXingXiangPane"),
    Part("ItemCellUI", "XingXiangItemUI"),
    Part("LoaderPicturesUI", "XingXiangItemUI"),
    Part("WuPinMiaoShuUI", "XingXiangItemUI"),
    Part("WuPinQiXianUI", "XingXiangItemUI"),
    Part("WuPinMingChengUI", "XingXiangItemUI"),
    # The community screens.
    Part("MyFamilyUI", "FamilyScreenUI"),
    Part("AllFamilyUI", "FamilyScreenUI"),
    Part("AllFamilyCellUI", "AllFamilyUI"),
    Part("FamilyListValueTextUI", "AllFamilyCellUI"),
    Part("SearchTextBoxUI", "AllFamilyUI"),
    Part("MyFamilyTableForm", "MyFamilyUI"),
    Part("DetailUI", "MyFamilyTableForm"),
    Part("FamilyMemberCellUI", "DetailUI"),
    Part("MyFamilyDetailTextUI", "FamilyMemberCellUI"),
    Part("FamilyInfoTitleTextValueUI", "MyFamilyUI"),
    Part("FamilyNoticeTextUI", "MyFamilyUI"),
    Part("ApplyUserInfoCellUI", "VerifyApplyUI"),
    Part("FamilyVerifyApplyTextUI", "ApplyUserInfoCellUI"),
    Part("ApplyPageCountTextUI", "VerifyApplyUI"),
    Part("FamilyInputTextUI", "CreateFamilyUI"),
    Part("FamilyPasswordInputTextUI", "ModifyFamilyPasswordUI"),
    Part("AssignToNameInputTextUI", "AssignFamilyUI"),
    Part("QuitInputTextUI", "QuitFamilyUI"),
    Part("ForumPageBar", "ForumScreenUI"),
    Part("ForumTextUI", "ForumScreenUI"),
    Part("PostListUI", "ForumScreenUI"),
    Part("PostCellUI", "PostListUI"),
    Part("PostReplyListUI", "PostReplyUI"),
    Part("PostReplyCellUI", "PostReplyListUI"),
    Part("HunLiDianTangInfoCellUI", "HunLiDianTangPane"),
    # The table.
    Part("GameLogicEngine", "GamePane"),
    Part("GameRoomBGUI", "GamePane"),
    Part("YouXiRenWuUI", "GamePane"),
    Part("ChairBGUI", "YouXiRenWuUI"),
    Part("GameChairIdUI", "YouXiRenWuUI"),
    Part("GameUserNameUI", "YouXiRenWuUI"),
    Part("UserNameMaskPic", "GameUserNameUI"),
    Part("RenWuNameBtnUI", "YouXiRenWuUI"),
    Part("LoadGameRenWuSBGUI", "YouXiRenWuUI"),
    Part("BiaoQingUI", "YouXiRenWuUI"),
    Part("LoaderMoFaUI", "BiaoQingUI"),
    Part("RenWuPopUI", "GamePane"),
    Part("ChatPopUI", "RenWuPopUI"),
    Part("TimeUI", "GamePane"),
    Part("TimeTextUI", "TimeUI"),
    Part("TimeNumUI", "TimeTextUI"),
    Part("ShenFenUI", "GamePane"),
    Part("RoomShenFenTextUI", "GamePane"),
    Part("ShenFenPaiUI", "GamePane"),
    Part("ShenFenPaiTextUI", "ShenFenPaiUI"),
    Part("GameSetForm", "GamePane"),
    Part("PaiMaiCountTextUI", "GamePane"),
    Part("GameLogicGpuUI", "GamePane"),
    Part("GameChatGpuPane", "GamePane"),
    Part("InputTextBtnUI", "GamePane"),
    Part("TableChatInputChatTypeBtnUI", "GamePane"),
    Part("TableChatTypeSelUI", "TableChatUI"),
    Part("PlayerGameChatContentText", "GamePane"),
    Part("TextChatTypeTipUI", "GamePane"),
    Part("RoomNightChatUI", "GamePane"),
    Part("TeamChatContentText", "RoomNightChatUI"),
    Part("GameChatContentText", "RoomChatUI"),
    Part("TipUI", "RoomChatUI"),
    Part("TeamChatCountUI", "TipUI"),
    Part("TuiChuGameBtn", "GameBtnMenuUI"),
    Part("FZKickForm", "FZKickDiaUI"),
    Part("FZKickListUI", "FZKickForm"),
    Part("FZKickCellUI", "FZKickListUI"),
    Part("FZKickNameTextUI", "FZKickCellUI"),
    Part("PangGuanTableUI", "GamePangGuanZheUI"),
    Part("TextUI", "XingXiangDialogUI"),
    Part("QuickChatCellUI", "QuickChatUI"),
    Part("QuickChatPageConutTextUI", "QuickChatUI"),
    Part("PresentItemForm", "PresentOptionUI"),
    Part("PresentListPane", "PresentItemForm"),
    Part("PresentItemUI", "PresentListPane"),
    Part("PresentItemNameText", "PresentItemUI"),
    Part("LoadPreSImgsUI", "PresentItemUI"),
    Part("PictureTabRow", "PresentOptionUI"),
    Part("LoaderPresentUI", "PresentOptionUI"),
    Part("AccepterTextUI", "PresentOptionUI"),
    Part("PresentSendUserNameTextUI", "PresentOptionUI"),
    Part("ViewPresentAccepterListUI", "ViewPresentAccepterUI"),
    Part("ViewPresentAccepterCellUI", "ViewPresentAccepterListUI"),
    Part("ViewPresentAccepterTextUI", "ViewPresentAccepterCellUI"),
    Part("BiaoQingTextUI", "MoFaOptionUI"),
    # The launcher.
    Part("loader/main/MainZov", "LoaderPane"),
    Part("LoaderProgressUI", "LoaderPane"),
    Part("LoaderTextField", "LoaderPane"),
    Part("LoaderPicture", "LoaderPane"),
]

BASES = [Base(name) for name in (
    "LoginScreen", "LoaderByteUI", "LoadPictureUI", "FigureView", "ConfirmPasswdRoomForm",
    "LobbyCounterUI", "GpuViewHolder", "FamilyDialogUI", "FamilyTextValueUI", "ShopScreen",
    "ShopDialogUI", "ShopCellUI", "CellButtonUI", "WardrobeScreen", "TableScreen", "StatusTextUI",
    "NameListDialogUI", "BadgedTabBar", "InputBarHost", "LineTextUI", "NameTextUI",
    "OnceAnimationUI", "PlainChatContentText")]

# No screen of the client opens the drift-bottle strip or the password tables' dialogs: they
# are built as far as they go and wait for an entry.
NO_ENTRY = "no screen of the client opens it (nor a server message)"
UNREACHABLE = [
    Unreachable("FlowBottleMsgUI", f"the drift-bottle strip: {NO_ENTRY}"),
    Unreachable("FlowBottleBtnUI", "the drift-bottle strip's button, shown only by that strip"),
    Unreachable("FlowBottleMsgTextUI", "the drift-bottle strip's text, shown only by that strip"),
    Unreachable("ConfirmPasswdRoomEnter", f"the password table's enter dialog: {NO_ENTRY}"),
    Unreachable("ConfirmPasswdRoomCreate", f"the password table's set-password dialog: {NO_ENTRY}"),
]
