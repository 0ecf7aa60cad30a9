// Builds outgoing messages and web request bodies from field texts of the input, parses each
// one back as the receiving side does, and checks that every field arrives as the value given:
// XML turns every "\r\n" and lone "\r" into "\n", a plain field that is white space only
// arrives empty, a text field of a web request loses its white space at both ends, and the
// control characters that XML cannot carry are left out.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "platform/display/LineBreaks.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlNode.h"
#include "zado/socketdata/OutgoingXml.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/web/NamedEnvelope.h"
#include "zado/web/WebReply.h"

namespace {

using zado::socketdata::OutgoingXml;
using zado::socketdata::SendXmlHelper;
using Texts = std::vector<std::string>;

// How a value is written decides both the call that sends it and the text expected back, so each
// check below branches on it.
enum class Form { Plain, Cdata, Number };

// One element the receiver must find. The value is the text as given, before anything is dropped
// or normalized; for Number it is the decimal text of a 64-bit integer.
struct Field {
    std::string name;
    Form form;
    std::string value;
};

// std::stoll throws on text that is no number or is out of range, so this may only be given the
// text of a Number field, which std::to_string made from a std::int64_t.
std::int64_t whole(const std::string& text) {
    return std::stoll(text);
}

// Dropping comes before the line breaks are normalized, since a dropped character can join two
// others: "\r\x01\n" is carried as "\r\n" and arrives as one "\n", while the other order would
// expect two.
std::string arrived(std::string_view sent) {
    return platform::LineBreaks::normalize(OutgoingXml::carriedText(sent));
}

// The blank test runs on the arrived text, so "\r" needs no place in its set and " \x01 " counts
// as blank too. A value with any other character keeps its outer blanks: " a " stays " a ".
std::string arrivedPlain(std::string_view value) {
    std::string text = arrived(value);
    return text.find_first_not_of(" \t\n") == std::string::npos ? std::string() : text;
}

// The element's text as the receiver reads it: all its text and CDATA pieces, in order.
std::string elementText(const platform::XmlNode& element) {
    std::string text;
    // One value may come in several pieces, because a CDATA section cannot contain "]]>" and a
    // text with that sequence has to be divided.
    for (const platform::XmlNode piece : element.children()) {
        // A nested element here would mean that markup inside a value, such as "<b>", was read as
        // structure.
        zado::fuzz::require(piece.isText());
        text += piece.text();
    }
    return text;
}

// Walks the elements and the sent fields in step, so order, names and count must all match. The
// expectation is a parameter because socket messages and web requests treat blanks differently.
void requireFields(const platform::XmlNode& parent, const std::vector<Field>& sent,
                   const std::function<std::string(const Field&)>& expected) {
    auto field = sent.begin();
    for (const platform::XmlNode element : parent.children()) {
        // The end test stands first: an element too many must trap before the iterator is
        // dereferenced.
        zado::fuzz::require(field != sent.end() && element.name() == field->name);
        zado::fuzz::require(elementText(element) == expected(*field));
        ++field;
    }
    // Catches the opposite case, fields that were sent but have no element.
    zado::fuzz::require(field == sent.end());
}

// A Number needs no case of its own: digits and a minus sign pass through arrived() unchanged.
std::string socketExpectation(const Field& field) {
    return field.form == Form::Plain ? arrivedPlain(field.value) : arrived(field.value);
}

// A message: kind, wrapper, then the fields in order.
void requireMessage(std::string text, std::string_view kind, std::string_view wrapper,
                    const std::vector<Field>& sent) {
    const auto document = platform::XmlDocument::parseOwned(std::move(text));
    // Whatever the field texts hold, the message must still parse.
    zado::fuzz::require(static_cast<bool>(document));
    const platform::XmlNode root = document.documentElement();
    zado::fuzz::require(root.name() == kind && !root.nextSibling());
    const platform::XmlNode group = root.firstChild();
    // The wrapper is required even when no field was sent, and a sibling beside it would mean
    // content landed outside it.
    zado::fuzz::require(group.name() == wrapper && !group.nextSibling());
    requireFields(group, sent, socketExpectation);
}

// Makes zero to four fields named f0 to f3; the distinct names let a changed order show. Once the
// input runs out, the provider yields the first form and empty texts, so the remaining fields are
// empty Plain ones.
std::vector<Field> fuzzedFields(FuzzedDataProvider& input) {
    std::vector<Field> fields(input.ConsumeIntegralInRange<std::size_t>(0, 4));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i].name = "f" + std::to_string(i);
        fields[i].form = input.PickValueInArray({Form::Plain, Form::Cdata, Form::Number});
        fields[i].value = fields[i].form == Form::Number
                              ? std::to_string(input.ConsumeIntegral<std::int64_t>())
                              : input.ConsumeRandomLengthString();
    }
    return fields;
}

void checkOutgoingXml(FuzzedDataProvider& input) {
    const std::vector<Field> fields = fuzzedFields(input);
    OutgoingXml message("Kind", "root");
    for (const Field& field : fields) {
        if (field.form == Form::Cdata) {
            message.cdata(field.name, field.value);
        } else if (field.form == Form::Number) {
            // Passed as an integer, so the message's own number formatting is compared with the
            // text from std::to_string.
            message.plain(field.name, whole(field.value));
        } else {
            message.plain(field.name, field.value);
        }
    }
    requireMessage(message.text(), "Kind", "root", fields);
}

void checkNamedEnvelope(FuzzedDataProvider& input) {
    const std::vector<Field> fields = fuzzedFields(input);
    zado::web::NamedEnvelope envelope("login");
    for (const Field& field : fields) {
        if (field.form == Form::Cdata) {
            envelope.cdata(field.name, field.value);
        } else if (field.form == Form::Number) {
            envelope.text(field.name, whole(field.value));
        } else {
            envelope.text(field.name, field.value);
        }
    }
    const zado::web::WebReply reply(envelope.body());
    zado::fuzz::require(reply.isReadable() && reply.rootName() == "ROOT");
    const platform::XmlNode group = reply.root().firstChild();
    zado::fuzz::require(group.name() == "login" && !group.nextSibling());
    // For text fields the unsendable characters go first and the trimming follows: " a \x01"
    // becomes " a " and then "a". Trimming first would stop at the control character and leave "a
    // ". CDATA fields keep their blanks.
    requireFields(group, fields, [](const Field& field) {
        return field.form == Form::Cdata ? arrived(field.value)
                                         : arrived(zado::web::NamedEnvelope::sentText(
                                               OutgoingXml::carriedText(field.value)));
    });
}

// Builders of the game socket, one of each shape, with their fields' names and forms.
struct Builder {
    const char* kind;
    const char* wrapper;
    // This order is at once the order of elements expected in the message and the index of each
    // text handed to build.
    std::vector<std::pair<const char*, Form>> fields;
    // Reads its texts by unchecked index, so a row must list at least as many fields as its lambda
    // uses.
    std::function<std::string(const Texts&)> build;
};

const std::vector<Builder>& builders() {
    constexpr Form P = Form::Plain;
    constexpr Form C = Form::Cdata;
    constexpr Form N = Form::Number;
    // Built on the first call and kept for the process, so references to rows stay valid. A field
    // passed through whole() must be marked N, as arbitrary text would make the conversion throw.
    static const std::vector<Builder> table = {
        {"A", "B", {{"N", C}}, [](const Texts& v) { return SendXmlHelper::buildActiveXml(v[0]); }},
        {"UserLogin",
         "root",
         {{"userName", C}, {"passWord", C}, {"gameroomId", N}, {"version", C}, {"deviceType", C}},
         [](const Texts& v) {
             return SendXmlHelper::buildUserLoginXml(v[0], v[1], whole(v[2]), v[3], v[4]);
         }},
        {"GMKT",
         "root",
         {{"userName", C}, {"passWord", C}, {"ktName", C}},
         [](const Texts& v) { return SendXmlHelper::buildGMKTXml(v[0], v[1], v[2]); }},
        {"GMAllMsg",
         "root",
         {{"userName", C}, {"passWord", C}, {"msg", C}},
         [](const Texts& v) { return SendXmlHelper::buildGMAllMsgXml(v[0], v[1], v[2]); }},
        {"GMMsgToPlayer",
         "root",
         {{"userName", C}, {"passWord", C}, {"toUserName", C}, {"msg", C}},
         [](const Texts& v) {
             return SendXmlHelper::buildGMMsgToPlayerXml(v[0], v[1], v[2], v[3]);
         }},
        {"UpdateName",
         "root",
         {{"uid", N}},
         [](const Texts& v) { return SendXmlHelper::buildUpdateNameXml(whole(v[0])); }},
        {"UserSelectGameTable",
         "root",
         {{"uid", N}, {"tableId", P}, {"passwd", C}, {"flg", C}},
         [](const Texts& v) {
             // A value of two blanks shows the difference in form: as tableId it arrives empty, as
             // passwd it arrives as two blanks.
             return SendXmlHelper::buildUserSelectGameTableXml(whole(v[0]), v[1], v[2], v[3]);
         }},
        {"LobbyChatContext",
         "root",
         {{"chatContext", C}},
         [](const Texts& v) { return SendXmlHelper::buildLobbyChatContextXml(v[0]); }},
        {"CLaBa",
         "r",
         {{"uid", P}, {"chat", C}},
         [](const Texts& v) { return SendXmlHelper::buildClientLaBaXml(v[0], v[1]); }},
        {"CDaLaBa",
         "r",
         {{"userName", C}, {"password", C}, {"chat", C}},
         [](const Texts& v) { return SendXmlHelper::buildClientDaLaBaXml(v[0], v[1], v[2]); }},
        {"AgreeMarry",
         "root",
         {{"a", C}, {"b", N}, {"c", C}},
         [](const Texts& v) { return SendXmlHelper::buildAgreeMarryXml(v[0], whole(v[1]), v[2]); }},
        {"SendJoinFamily",
         "root",
         {{"a", C}, {"b", C}, {"c", C}, {"d", C}},
         [](const Texts& v) { return SendXmlHelper::buildJoinFamily(v[0], v[1], v[2], v[3]); }},
        {"ThrowBottle",
         "root",
         {{"userName", C}, {"password", C}, {"contentText", C}},
         [](const Texts& v) {
             return SendXmlHelper::buildClientThrowBottleCompleteXml(v[0], v[1], v[2]);
         }},
        {"ClientAgreeStart",
         "root",
         {{"tableId", P}, {"userId", P}, {"chairId", P}, {"syncId", P}},
         [](const Texts& v) {
             // userId comes before chairId here, the reverse of CChat. All arguments are texts, so
             // the compiler accepts a swap and only the comparison of values reveals it.
             return SendXmlHelper::buildClientAgreeStartXml(v[0], v[1], v[2], v[3]);
         }},
        {"CChat",
         "root",
         {{"tableId", P}, {"chairId", P}, {"userId", P}, {"chatStr", C}},
         [](const Texts& v) {
             return SendXmlHelper::buildClientChatMessageXml(v[0], v[1], v[2], v[3]);
         }},
        {"ClientTeamChatMessage",
         "root",
         {{"tableId", P}, {"chairCard", P}, {"chairId", P}, {"userId", P}, {"chatStr", C}},
         [](const Texts& v) {
             // chairCard takes index 1, which moves the chair and user one place on from their
             // positions in CChat.
             return SendXmlHelper::buildClientTeamChatMessageXml(v[0], v[1], v[2], v[3], v[4]);
         }},
        {"ClientTouPiao",
         "root",
         {{"tableId", P}, {"chairId", P}, {"uid", P}, {"xuanChairId", P}, {"syncId", P}},
         [](const Texts& v) {
             return SendXmlHelper::buildClientTouPiaoXml(v[0], v[1], v[2], v[3], v[4]);
         }},
        {"ClientSongLiWu",
         "root",
         {{"tableId", P},
          {"uid", P},
          {"userName", C},
          {"pwd", C},
          {"xuanChairId", P},
          {"presentId", P}},
         [](const Texts& v) {
             return SendXmlHelper::buildClientSongLiWuXml(v[0], v[1], v[2], v[3], v[4], v[5]);
         }},
        {"CFeiJiao",
         "r",
         {{"tableId", P}, {"uid", P}, {"kickUserName", C}},
         [](const Texts& v) { return SendXmlHelper::buildClientFeiJiaoXml(v[0], v[1], v[2]); }},
    };
    return table;
}

void checkSendXmlHelper(FuzzedDataProvider& input) {
    // The range includes both ends, hence the minus one. New rows are picked up without a change
    // here, but a stored input may then select a different builder.
    const Builder& builder =
        builders()[input.ConsumeIntegralInRange<std::size_t>(0, builders().size() - 1)];
    std::vector<Field> fields;
    Texts values;
    for (const auto& [name, form] : builder.fields) {
        std::string value = form == Form::Number
                                ? std::to_string(input.ConsumeIntegral<std::int64_t>())
                                : input.ConsumeRandomLengthString();
        // The copy must precede the move on the next line; the builder and the expectation need
        // the same text.
        values.push_back(value);
        fields.push_back(Field{name, form, std::move(value)});
    }
    requireMessage(builder.build(values), builder.kind, builder.wrapper, fields);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // The provider takes integers from the end of the input and texts from its start. An empty
    // input gives 0 and so tests the first builder with an empty text.
    switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0:
            checkSendXmlHelper(input);
            break;
        case 1:
            checkOutgoingXml(input);
            break;
        default:
            checkNamedEnvelope(input);
    }
    // A broken property traps inside require(), so the return value carries no verdict.
    return 0;
}
