/*
 * Feeds literal XML to XmlDataHelper and compares the flat list of strings that comes back: the
 * kind at position 0, then one string for each field found. A single table of kinds drives both
 * the parsing test and the test of reading by name, so element order, list positions and catalogue
 * names are held against the same rows. The later tests pin the special rules: which texts give no
 * message, how deep a field may sit, and which chat fields are escaped and masked. The reading
 * variant is fixed when a parser is built, while ApplicationConst is static state that the fixture
 * resets after each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/xml/XmlDocument.h"
#include "zado/socketdata/XmlDataHelper.h"
#include "zado/util/ApplicationConst.h"

using zado::socketdata::ParsedMessage;
using zado::socketdata::XmlDataHelper;
using zado::util::ApplicationConst;
using Catalogue = zado::util::TableVariant::Catalogue;

namespace {

using Items = std::vector<std::string>;

// One row of the table. The element fields[i] ends up at position i + 1 of the message, because
// position 0 holds the kind.
struct KindFields {
    std::string kind;
    std::vector<std::string> fields;
};

// Builds the names of kinds whose elements are only counted: numbered(3) gives c0, c1, c2. The
// numbers start at 0 and carry no leading zero, so numbered(1) is c0 alone.
std::vector<std::string> numbered(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back("c" + std::to_string(i));
    }
    return names;
}

// Every incoming kind with the field elements it wants, in the server's order.
const std::vector<KindFields> kAllKinds = {
    {"LoginInfo", {"userId",  "userName",  "grade",      "baseMoney", "gameRoomId", "money",
                   "win",     "lose",      "escapeNum",  "yuanXing",  "faXing",     "yanJing",
                   "biZi",    "zui",       "er",         "yiFu",      "kuZi",       "xie",
                   "shiPin",  "neiShiPin", "taoZhuang",  "erHuan",    "xiangLian",  "weiJin",
                   "wenShen", "beiJing",   "figureFlag", "silver",    "crown"}},
    {"LogoutInfo", {"playerInfoStr"}},
    {"LoginEveryInfo", {"playerInfoStr"}},
    {"YiDiLoginMsg", {"userId"}},
    {"ServerGMKickSaveObjectMsg", numbered(1)},
    {"ServerGMKickMsg", numbered(1)},
    {"GMMsg", numbered(1)},
    {"FourChairStatusData", {"groupId", "tableStr0", "tableStr1", "tableStr2", "tableStr3"}},
    {"FourChairStatusDataOver", {"groupId", "tableStr0", "tableStr1", "tableStr2", "count"}},
    {"TableStatusDataToClient", {"tableId", "tableData"}},
    {"SitDownTable", {"tableId", "gameRoomIdStr"}},
    {"TableIpFail", {"tableId"}},
    {"UserMax", {"tableId"}},
    {"TenUserListMessage", {"tenUserList"}},
    {"LobbyChatToEveryPlayer", {"chat"}},
    {"ServerPlayerInfo", numbered(6)},
    {"SPlayerMoney", numbered(2)},
    {"SPlayerSilver", numbered(2)},
    {"UserTakingPetInfo", {"userPetId", "petClothing", "nextRefreshTime"}},
    {"UserLargePic", {"largePic"}},
    {"UserMessage", numbered(2)},
    {"ServerTanChuMess", numbered(4)},
    {"SLaBa", numbered(2)},
    {"SDaLaBa", numbered(2)},
    {"AnnouncementChat", numbered(1)},
    {"PublicNotice", numbered(1)},
    {"ServerFigureFinish", {"uid"}},
    {"UserPropose", numbered(3)},
    {"UserMarrySuccess", numbered(3)},
    {"JoinOrLeaveFamily", numbered(1)},
    {"TaskUserChangeToClient", numbered(4)},
    {"TaskOver", numbered(1)},
    {"TaskTimer", numbered(3)},
    {"ThrowBottleMessToClient", numbered(1)},
    {"TPlayerInfo", numbered(40)},
    {"STPlayerInfo", numbered(40)},
    {"ServerSyncId", numbered(7)},
    {"ServerPlayerAgreeStart", {"tableId", "userId", "chairId", "filterId"}},
    {"PlayerAgreeStartGameMessage", numbered(17)},
    {"PlayerOutTable", {"tableId", "userId", "userName", "panGuanName", "fangZhu", "filterId"}},
    {"PlayerOutTableGoToDaoJuShangCheng",
     {"tableId", "userId", "userName", "panGuanName", "fangZhu", "filterId"}},
    {"ServerEnterTableMsg", numbered(2)},
    {"SendPangGuanZheInfo", numbered(3)},
    {"ServerChat", numbered(7)},
    {"ServerTeamChat", numbered(5)},
    {"ServerNoStartGameFaYan", numbered(8)},
    {"ServerSayNameAndPaiMai", numbered(5)},
    {"ServerNoStartGamePaiMaiName", numbered(2)},
    {"ServerOverSay", numbered(3)},
    {"ServerSayUserId", numbered(5)},
    {"ServerGameStart", numbered(2)},
    {"ServerFaGuanMess", numbered(3)},
    {"JingShaMinCountMess", numbered(12)},
    {"ServerHeiTianSync", numbered(19)},
    {"ServerZevEduPiao", numbered(4)},
    {"ServerYanRenPiao", numbered(4)},
    {"ServerChaRenChairCard", numbered(4)},
    {"InjectInfo", numbered(3)},
    {"ServerGameState", numbered(3)},
    {"ServerYiYan", numbered(6)},
    {"ServerBaiTianFaYan", numbered(6)},
    {"ServerTouPiaoTimeSync", numbered(18)},
    {"ServerBaoFeiSyncId", numbered(4)},
    {"ServerBaiTianGongGongFaYan", numbered(3)},
    {"ServerPkInfo", numbered(3)},
    {"ServerNoPkUserNoFaYan", numbered(3)},
    {"ServerChangWaiFaYan", numbered(3)},
    {"ServerPKChairId", numbered(3)},
    {"BackWanJiaGameState", numbered(3)},
    {"ServerGameOver", numbered(82)},
    {"ServerGameResultMess", numbered(4)},
    {"ShowPlayerShenFenInfo", numbered(3)},
    {"ServerBiaoQingMessage", numbered(5)},
    {"ServerMoFaUserMoney", numbered(5)},
    {"ServerPresent", numbered(5)},
    {"ServerRequestKick", numbered(4)},
    {"SSayPic", numbered(4)},
    {"SPPic", numbered(4)},
};

class XmlDataHelperTest : public ::testing::Test {
protected:
    // The ServerChat test writes the static ENTER_ZADO_TYPE; without this reset its value would
    // leak into whichever test runs next.
    void TearDown() override { ApplicationConst::reset(); }

    std::optional<Items> parse(const std::string& text) const { return parseWith(parser, text); }
    // Keeps "no message" (nullopt) apart from a message without fields, which is a list holding
    // only the kind. The optional compares directly with an Items value, and nullopt equals no
    // list.
    static std::optional<Items> parseWith(const XmlDataHelper& reader, const std::string& text) {
        auto message = reader.dateHelper(text);
        if (!message) {
            return std::nullopt;
        }
        return message->items();
    }

    // Built without a variant, so it reads as one made for the empty variant; the ServerChat test
    // checks that the two agree.
    XmlDataHelper parser;
};

// For ServerOverSay, with three fields, the text holds unwanted, c0, c1, c2, c3 and c01, and the
// expected list is the kind, v0, v1, v2. A skipped element must not leave a gap either, or every
// later position would be off by one.
TEST_F(XmlDataHelperTest, EveryKindYieldsItsWantedFieldsInOrderAndSkipsOthers) {
    // A set, so that a kind entered twice by mistake lowers the count checked at the end instead
    // of standing in for a missing one.
    std::set<std::string> kinds;
    for (const KindFields& entry : kAllKinds) {
        kinds.insert(entry.kind);
        // The unwanted element comes first on purpose: if it took a position, all the wanted
        // values would shift.
        std::string text = "<" + entry.kind + "><root><unwanted>x</unwanted>";
        Items expected{entry.kind};
        for (std::size_t i = 0; i < entry.fields.size(); ++i) {
            const std::string value = "v" + std::to_string(i);
            text += "<" + entry.fields[i] + ">" + value + "</" + entry.fields[i] + ">";
            expected.push_back(value);
        }
        // One numbered element past the wanted ones, and a zero-padded one, are no fields.
        const std::string past = "c" + std::to_string(entry.fields.size());
        // If the digits were read as a number, c01 would pass for c1 and add a second value to the
        // kinds with two or more numbered fields. For a kind with named fields, such as
        // LogoutInfo, the extra c1 is just as foreign.
        text += "<" + past + ">past</" + past + "><c01>pad</c01></root></" + entry.kind + ">";
        EXPECT_EQ(parse(text), expected) << entry.kind;
    }
    EXPECT_EQ(kinds.size(), 78u);
}

// Separates two cases that are easy to confuse: a name the kind does not have throws logic_error,
// while a name it has but whose position lies past the end of the message reads as empty.
TEST_F(XmlDataHelperTest, EveryFieldReadsByItsCatalogueNameAndAnyOtherNameThrows) {
    for (const KindFields& entry : kAllKinds) {
        Items items{entry.kind};
        for (std::size_t i = 0; i < entry.fields.size(); ++i) {
            items.push_back("v" + std::to_string(i));
        }
        // Built straight from a list, so reading by name is tested without the XML parser taking
        // part.
        const ParsedMessage message(items);
        for (std::size_t i = 0; i < entry.fields.size(); ++i) {
            EXPECT_EQ(message.field(entry.fields[i]), items[i + 1]) << entry.kind;
        }
        // The first number past the end of the catalogue, for example c3 for ServerOverSay.
        const std::string past = "c" + std::to_string(entry.fields.size());
        EXPECT_THROW(static_cast<void>(message.field(past)), std::logic_error) << entry.kind;
    }
    // Only three of the six fields are present: tableId 7, userId 42 and userName bob. fangZhu is
    // the fifth name, so its position 5 is past the end.
    const ParsedMessage leaving({"PlayerOutTable", "7", "42", "bob"});
    EXPECT_EQ(leaving.wholeNumber("userId"), 42);
    EXPECT_EQ(leaving.field("fangZhu"), "") << "a field the message lacks reads empty";
    // Names match exactly, including case, and a kind with named fields does not accept the
    // numbered form c1 as another way to reach userId.
    for (const char* misspelt : {"userID", "userid", "c1", ""}) {
        EXPECT_THROW(static_cast<void>(leaving.field(misspelt)), std::logic_error) << misspelt;
    }
    // ServerChat has c0 to c6, so c7 is one too far, and tableId is a name that belongs to other
    // kinds only.
    const ParsedMessage chat({"ServerChat", "7", "1"});
    for (const char* misspelt : {"c01", "c7", "c", "tableId"}) {
        EXPECT_THROW(static_cast<void>(chat.field(misspelt)), std::logic_error) << misspelt;
    }
    // A kind outside the catalogue has no field names at all, so even c0 throws although the
    // message holds a value there.
    EXPECT_THROW(static_cast<void>(ParsedMessage({"NoSuchKind", "1"}).field("c0")),
                 std::logic_error);
}

// Covers the empty text, an unclosed element, a known root without any child, a root in the wrong
// case, an unknown root and text before the root. A known root holding only text is different: it
// does give a message, as the next test shows.
TEST_F(XmlDataHelperTest, NoMessageForUnparsableOrUnknownTexts) {
    for (const char* text :
         {"", "<GMMsg><root><c0>x</c0></root>", "<GMMsg/>", "<GMMsg></GMMsg>",
          "<gmmsg><root><c0>x</c0></root></gmmsg>", "<Unknown><root><c0>x</c0></root></Unknown>",
          "text<GMMsg><root><c0>x</c0></root></GMMsg>"}) {
        EXPECT_EQ(parse(text), std::nullopt) << text;
    }
}

// A field has to be a grandchild of the root: c0 directly under it is too high and c2 inside h is
// too deep. All groups are read in document order.
TEST_F(XmlDataHelperTest, FieldsComeOnlyFromTheChildrenOfGroups) {
    EXPECT_EQ(parse("<ServerOverSay><root/></ServerOverSay>"), Items{"ServerOverSay"});
    EXPECT_EQ(parse("<ServerOverSay>text</ServerOverSay>"), Items{"ServerOverSay"});
    // The values come out as in, second group, twice, again. The repeated c1 is kept both times,
    // so a message can hold more values than its kind has fields, and a position need not match
    // the number in the element name.
    EXPECT_EQ(parse("<ServerOverSay><c0>top</c0><g><c1>in</c1><h><c2>deep</c2></h></g>"
                    "<other><c2>second group</c2><c1>twice</c1><c1>again</c1></other>"
                    "</ServerOverSay>"),
              (Items{"ServerOverSay", "in", "second group", "twice", "again"}));
}

// The value is the first child node's text. Text of blanks alone becomes empty, entities are
// decoded, and CDATA is taken literally with its trailing blank.
TEST_F(XmlDataHelperTest, FieldValueRules) {
    // c3 starts with an element, so it reads empty despite the text after it. It still takes its
    // position, whereas c4 is not a field of SPPic and adds nothing: four values follow the kind.
    EXPECT_EQ(parse("<SPPic><root><c0>   </c0><c1>&amp;&lt;&#x4F60;</c1>"
                    "<c2><![CDATA[<raw> & ]]></c2><c3><i>1</i>tail</c3><c4/></root></SPPic>"),
              (Items{"SPPic", "", "&<你", "<raw> & ", ""}));
    // Blanks around real text are kept, and only the first node counts, so the CDATA section after
    // "a" is dropped.
    EXPECT_EQ(parse("<SPPic><root><c0> padded  </c0><c1>a<![CDATA[b]]></c1></root></SPPic>"),
              (Items{"SPPic", " padded  ", "a"}));
}

// A position counts the elements that arrived, not the catalogue. LoginInfo lists userId first,
// yet here userName was sent first and is found at 1, with userId at 2 and money at 3.
TEST_F(XmlDataHelperTest, MissingElementsMovePositionsForward) {
    const auto message = parser.dateHelper(
        "<LoginInfo><root><userName>n</userName><userId>42</userId><money>1.5</money>"
        "</root></LoginInfo>");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->field(1), "n");
    EXPECT_EQ(message->field(2), "42");
    EXPECT_EQ(message->number(3), 1.5);
    EXPECT_EQ(message->field(4), "");
    // 29 is the position of the last LoginInfo field in a complete message. Only three values
    // came, so the read falls past the end and gives 0 rather than failing.
    EXPECT_EQ(message->wholeNumber(29), 0);
    EXPECT_EQ(message->wholeNumber(2), 42);
}

// XML decoding turns &lt; into < first; the chosen fields are then escaped again. With "yuyin"
// these are c3 and c5 while c2 stays raw; with "text" or no variant it is the other way round.
TEST_F(XmlDataHelperTest, ServerChatEscapesTheFieldsOfTheVariantItReadsFor) {
    const std::string chat =
        "<ServerChat><root><c0>7</c0><c1>2</c1><c2>&lt;b&gt;k</c2><c3>&lt;n&gt;</c3><c4>0</c4>"
        "<c5>&lt;i&gt;</c5><c6>fam</c6></root></ServerChat>";
    // The store of the variant is not what the parser reads.
    ApplicationConst::ENTER_ZADO_TYPE = "text";
    EXPECT_EQ(parseWith(XmlDataHelper(zado::util::TableVariant::of("yuyin")), chat),
              (Items{"ServerChat", "7", "2", "<b>k", "&lt;n&gt;", "0", "&lt;i&gt;", "fam"}));
    // The store now names the opposite variant, so a parser that looked at it would produce the
    // wrong list in this half as well.
    ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
    for (const char* variant : {"text", ""}) {
        EXPECT_EQ(parseWith(XmlDataHelper(zado::util::TableVariant::of(variant)), chat),
                  (Items{"ServerChat", "7", "2", "&lt;b&gt;k", "<n>", "0", "<i>", "fam"}))
            << variant;
    }
    EXPECT_EQ(parse(chat), parseWith(XmlDataHelper(zado::util::TableVariant::of("")), chat))
        << "a parser made before a room is chosen reads as none is";
}

// Which field is escaped depends on the kind: c3 but not c4 in ServerTeamChat, the first field in
// SLaBa, the second in SDaLaBa. Mixing up the positions would leave markup in one field and show
// entities in the other.
TEST_F(XmlDataHelperTest, ChatLikeFieldsOfTheOtherKinds) {
    EXPECT_EQ(parse("<ServerTeamChat><r><c0>1</c0><c1>1</c1><c2>0</c2><c3>1号:&lt;x&gt;</c3>"
                    "<c4>&lt;f&gt;</c4></r></ServerTeamChat>"),
              (Items{"ServerTeamChat", "1", "1", "0", "1号:&lt;x&gt;", "<f>"}));
    // Quotes are escaped too, the double one as &quot; and the single one as &apos;.
    EXPECT_EQ(parse("<SLaBa><r><c0>a&quot;'</c0><c1>&lt;</c1></r></SLaBa>"),
              (Items{"SLaBa", "a&quot;&apos;", "<"}));
    EXPECT_EQ(parse("<SDaLaBa><r><c0>&lt;</c0><c1>&lt;</c1></r></SDaLaBa>"),
              (Items{"SDaLaBa", "<", "&lt;"}));
    EXPECT_EQ(parse("<LobbyChatToEveryPlayer><r><chat>&amp;</chat></r></LobbyChatToEveryPlayer>"),
              (Items{"LobbyChatToEveryPlayer", "&amp;"}));
}

TEST_F(XmlDataHelperTest, ChatTreatmentMasksBannedWordsAfterEscaping) {
    // "畜生" is on the shipped list; masking runs on the escaped text.
    const auto message = parser.dateHelper("<SLaBa><r><c0>你畜生&lt;</c0></r></SLaBa>");
    ASSERT_TRUE(message);
    // Each of the two characters of the banned word becomes one star, and the escaped bracket
    // behind it stays whole.
    EXPECT_EQ(message->field(1), "你**&lt;");
    // Plain views read the text as sent and mask it themselves.
    EXPECT_EQ(message->rawField(1), "你畜生<");
    // The message has a single field, so the raw view also reads empty past the end.
    EXPECT_EQ(message->rawField(2), "");
}

// In c the first child is the element d, so the x behind it is not reached and the value is empty.
TEST_F(XmlDataHelperTest, GetNodeValueFollowsTheFirstChildRule) {
    auto doc = platform::XmlDocument::parse("<a><b>t</b><c><d/>x</c></a>");
    EXPECT_EQ(XmlDataHelper::getNodeValue(doc.documentElement().child("b")), "t");
    EXPECT_EQ(XmlDataHelper::getNodeValue(doc.documentElement().child("c")), "");
}

// The position can depend on the catalogue: ServerYiYan has it at 6 for Voice and at 4 for Text.
// The result 0 means the kind has none, which cannot clash with a real position because fields
// start at 1.
TEST_F(XmlDataHelperTest, FilterIdPositions) {
    struct Case {
        const char* kind;
        std::size_t voice;
        std::size_t text;
    };
    for (const Case& c :
         {Case{"TPlayerInfo", 40, 40}, Case{"PlayerAgreeStartGameMessage", 16, 16},
          Case{"ServerYiYan", 6, 4}, Case{"ServerPresent", 4, 4}, Case{"ServerGameOver", 50, 50},
          Case{"ServerEnterTableMsg", 0, 0}, Case{"ServerChat", 0, 0},
          Case{"ServerTanChuMess", 4, 4}, Case{"Unknown", 0, 0}}) {
        EXPECT_EQ(XmlDataHelper::filterIdPosition(c.kind, Catalogue::Voice), c.voice) << c.kind;
        EXPECT_EQ(XmlDataHelper::filterIdPosition(c.kind, Catalogue::Text), c.text) << c.kind;
    }
}

}  // namespace
