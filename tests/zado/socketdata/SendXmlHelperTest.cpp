/*
 * Checks the XML text that SendXmlHelper builds for messages to the server, from two sides. One
 * table compares whole messages character by character, which fixes element names, their order and
 * the way each value is wrapped. The other tests parse a built message again through readBack and
 * compare the value that a reader would get, so they hold for awkward input whatever escaping is
 * used. The last test pins the escaping itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/xml/XmlDocument.h"
#include "zado/socketdata/SendXmlHelper.h"

using zado::socketdata::SendXmlHelper;

namespace {

// Holds the finished text instead of a call, because the builders take different numbers and types
// of arguments. The builders therefore run while the table is being filled, before the first
// comparison.
struct BuiltCase {
    std::string built;
    std::string expected;
};

TEST(SendXmlHelperTest, MessagesHaveTheFormOfTheirCatalogue) {
    using S = SendXmlHelper;
    // Wrapping differs by message and has to be kept as it stands: uid is a CDATA section in
    // UpdateScore but bare text in UserSelectGameTable, and the inner element is root in some
    // messages and r in others. An empty value keeps its element, as the empty passwd shows. The
    // figure list of ClientWoDeXingXiang is not sent in list order: its first entry is left out,
    // the second (5) goes to faXing, the third (1) to yanJing, the fifth (4) to zui and the sixth
    // (3) to er. A -1 is sent like other numbers.
    const std::vector<BuiltCase> cases = {
        {S::buildActiveXml("neo"), "<A><B><N><![CDATA[neo]]></N></B></A>"},
        {S::buildUserLoginXml("neo", "pw", 3, "1.00", "android"),
         "<UserLogin><root><userName><![CDATA[neo]]></userName><passWord><![CDATA[pw]]></passWord>"
         "<gameroomId><![CDATA[3]]></gameroomId><version><![CDATA[1.00]]></version>"
         "<deviceType><![CDATA[android]]></deviceType></root></UserLogin>"},
        {S::buildGMMsgToPlayerXml("gm", "pw", "bob", "hi"),
         "<GMMsgToPlayer><root><userName><![CDATA[gm]]></userName><passWord><![CDATA[pw]]>"
         "</passWord><toUserName><![CDATA[bob]]></toUserName><msg><![CDATA[hi]]></msg></root>"
         "</GMMsgToPlayer>"},
        {S::buildUpdateScoreXml(-1),
         "<UpdateScore><root><uid><![CDATA[-1]]></uid></root></UpdateScore>"},
        {S::buildGetChairStatusDataXml(42),
         "<GetChairStatusData><root><uid><![CDATA[42]]></uid></root></GetChairStatusData>"},
        {S::buildUserSelectGameTableXml(42, "12", "", "enter"),
         "<UserSelectGameTable><root><uid>42</uid><tableId>12</tableId><passwd><![CDATA[]]></"
         "passwd>"
         "<flg><![CDATA[enter]]></flg></root></UserSelectGameTable>"},
        {S::buildClientLobbySetXml("42", "1"),
         "<ClientLobbySet><root><userId>42</userId><agree>1</agree></root></ClientLobbySet>"},
        {S::buildClientLaBaXml("42", "hey"),
         "<CLaBa><r><uid>42</uid><chat><![CDATA[hey]]></chat></r></CLaBa>"},
        {S::buildClientDaLaBaXml("neo", "pw", "hey"),
         "<CDaLaBa><r><userName><![CDATA[neo]]></userName><password><![CDATA[pw]]></password>"
         "<chat><![CDATA[hey]]></chat></r></CDaLaBa>"},
        {S::buildClientWoDeXingXiangXml(42,
                                        {0, 5, 1, 2, 4, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, -1}),
         "<ClientWoDeXingXiang><root><uid>42</uid><yanJing>1</yanJing><biZi>2</biZi><er>3</er>"
         "<zui>4</zui><faXing>5</faXing><yiFu>6</yiFu><kuZi>7</kuZi><xie>8</xie><shiPin>9</shiPin>"
         "<neiShiPin>10</neiShiPin><taoZhuang>11</taoZhuang><erHuan>12</erHuan>"
         "<xiangLian>13</xiangLian><weiJin>14</weiJin><wenShen>15</wenShen><beiJing>-1</beiJing>"
         "</root></ClientWoDeXingXiang>"},
        {S::buildClientRegisterFigureXml(42, 1, 2, 3, 4, 5, 6, -1),
         "<ClientRegisterFigure><root><uid>42</uid><yuanXingId>1</yuanXingId><faXing>2</faXing>"
         "<yanJing>3</yanJing><biZi>4</biZi><zui>5</zui><er>6</er><taoZhuang>-1</taoZhuang></root>"
         "</ClientRegisterFigure>"},
        {S::buildAgreeMarryXml("5", 42, "bob"),
         "<AgreeMarry><root><a><![CDATA[5]]></a><b><![CDATA[42]]></b><c><![CDATA[bob]]></c></root>"
         "</AgreeMarry>"},
        {S::buildJoinFamily("42", "9", "name", "nick"),
         "<SendJoinFamily><root><a><![CDATA[42]]></a><b><![CDATA[9]]></b><c><![CDATA[name]]></c>"
         "<d><![CDATA[nick]]></d></root></SendJoinFamily>"},
        {S::buildLeaveFamily("42"),
         "<SendLeaveFamily><root><a><![CDATA[42]]></a></root></SendLeaveFamily>"},
        {S::buildClientTaskChangeUserXml("42"),
         "<TaskChangeUser><root><uid>42</uid></root></TaskChangeUser>"},
        {S::buildClientThrowBottleCompleteXml("neo", "pw", "t"),
         "<ThrowBottle><root><userName><![CDATA[neo]]></userName><password><![CDATA[pw]]></"
         "password>"
         "<contentText><![CDATA[t]]></contentText></root></ThrowBottle>"},
        {S::buildClientFaPaiCompletedXml("5", "3", "null"),
         "<ClientFaPaiCompleted><root><tableId>5</tableId><chairId>3</chairId><syncId>null</syncId>"
         "</root></ClientFaPaiCompleted>"},
        {S::buildClientTuiChuXml("5", "42", "-1", "t"),
         "<ClientTuiChu><root><tableId>5</tableId><userId>42</userId><chairId>-1</chairId>"
         "<syncId>t</syncId></root></ClientTuiChu>"},
        {S::buildClientTeamChatMessageXml("5", "1", "0", "42", "1号:go"),
         "<ClientTeamChatMessage><root><tableId>5</tableId><chairCard>1</chairCard><chairId>0</"
         "chairId>"
         "<userId>42</userId><chatStr><![CDATA[1号:go]]></chatStr></root></ClientTeamChatMessage>"},
        {S::buildClientJieShuFaYanXml("5", "42", "s"),
         "<ClientJieShuFaYan><root><tableId>5</tableId><uid>42</uid><syncId>s</syncId></root>"
         "</ClientJieShuFaYan>"},
        {S::buildClientZevEduPiaoXml("5", "3", "42", "3", "z"),
         "<ClientZevEduPiao><root><tableId>5</tableId><chairId>3</chairId><uid>42</uid>"
         "<xuanChairId>3</xuanChairId><syncId>z</syncId></root></ClientZevEduPiao>"},
        {S::buildClientBaoFeiXml("5", "3", "42", "null"),
         "<ClientBaoFei><root><tableId>5</tableId><chairId>3</chairId><uid>42</uid>"
         "<syncId>null</syncId></root></ClientBaoFei>"},
        {S::buildClientSongLiWuXml("5", "42", "neo", "pw", "7", "12"),
         "<ClientSongLiWu><root><tableId>5</tableId><uid>42</uid><userName><![CDATA[neo]]></"
         "userName>"
         "<pwd><![CDATA[pw]]></pwd><xuanChairId>7</xuanChairId><presentId>12</presentId></root>"
         "</ClientSongLiWu>"},
        {S::buildClientFeiJiaoXml("5", "42", "bob"),
         "<CFeiJiao><r><tableId>5</tableId><uid>42</uid><kickUserName><![CDATA[bob]]></"
         "kickUserName>"
         "</r></CFeiJiao>"},
        {S::buildCGetPicXml("5", "42", "7"),
         "<CGetPic><root><tableId>5</tableId><uid>42</uid><viewUserId>7</viewUserId></root></"
         "CGetPic>"},
    };
    for (const BuiltCase& c : cases) {
        // Both sides are printed on a mismatch, and the element name at the start of the text
        // tells which row failed.
        EXPECT_EQ(c.built, c.expected);
    }
}

// Returns the text of the first element with the given name below the document element, as a
// parser sees it. A message that does not parse is reported together with its text.
std::string readBack(const std::string& message, const char* element) {
    auto doc = platform::XmlDocument::parse(message);
    EXPECT_TRUE(doc) << doc.error() << " in " << message;
    // Stays empty when the element has no children, which is the right answer for an empty value.
    std::string value;
    // A CDATA value split at "]]>" stands in consecutive sections; the server joins them.
    for (platform::XmlNode piece : doc.documentElement().firstDescendant(element).children()) {
        value += piece.text();
    }
    return value;
}

// Each value is sent through two builders and read back from a different element of each, chatStr
// and uid. The values aim at the places where escaping goes wrong: the CDATA end mark alone,
// inside text and among further brackets, a value ending in two brackets right before the section
// closes, and &amp;, which must arrive as five characters and not as a single ampersand.
TEST(SendXmlHelperTest, ValuesArriveUnchangedWhateverTheyHold) {
    for (const std::string value : {"a]]>b", "]]>", "]]]]>>", "x<y&z>", "&amp;", "你好 ]]", ""}) {
        const std::string chat = SendXmlHelper::buildClientChatMessageXml("5", "-1", "42", value);
        EXPECT_EQ(readBack(chat, "chatStr"), value);
        const std::string plain =
            SendXmlHelper::buildClientBiaoQingXml("5", "0", value, "JingYaBQ");
        EXPECT_EQ(readBack(plain, "uid"), value);
    }
}

TEST(SendXmlHelperTest, ControlCharactersThatXmlCannotCarryAreLeftOut) {
    using namespace std::string_literals;
    // The s suffix keeps the full length of 10 characters; as a plain literal the string would end
    // at the zero byte after a. The literal is broken after \x01 because a hex escape takes in
    // every hex digit that follows, so the c would become part of it.
    const std::string value =
        "a\0b\x01"
        "c\x1f\td\ne"s;
    const std::string chat = SendXmlHelper::buildClientChatMessageXml("5", "-1", "42", value);
    // The characters 00, 01 and 1F vanish without a substitute, while tab and newline stay, since
    // XML 1.0 allows them.
    EXPECT_EQ(readBack(chat, "chatStr"), "abc\td\ne");
    const std::string plain = SendXmlHelper::buildClientBiaoQingXml("5", "0", value, "JingYaBQ");
    EXPECT_EQ(readBack(plain, "uid"), "abc\td\ne");
}

// A round trip accepts different spellings of the same value, so the exact text is fixed here.
TEST(SendXmlHelperTest, EscapingIsExact) {
    // The end mark is cut between its brackets and the >: the first section holds a]] and the
    // second >b, so neither contains the full mark.
    EXPECT_EQ(SendXmlHelper::buildActiveXml("a]]>b"),
              "<A><B><N><![CDATA[a]]]]><![CDATA[>b]]></N></B></A>");
    // The markup characters are put in tableId, which is bare text in this message, and > is
    // escaped along with < and &.
    EXPECT_EQ(
        SendXmlHelper::buildClientKickSayXml("<&>", "5"),
        "<ClientKickSay><root><tableId>&lt;&amp;&gt;</tableId><uid>5</uid></root></ClientKickSay>");
}

}  // namespace
