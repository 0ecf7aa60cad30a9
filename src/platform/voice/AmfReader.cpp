/*
 * Turns an AMF0 body into a tree of nodes by recursive descent. readAll asks value for each
 * top-level value; value takes one marker byte and picks how to read what follows, and properties
 * and elements call back into value one level deeper. They share the cursor at_, which moves only
 * after a check against the bytes left, and the count values_, which spans the whole body. A false
 * result passes up through every level, so one unreadable value discards the whole tree.
 */
#include "platform/voice/AmfReader.h"

#include <bit>

#include "platform/bytes/BigEndian.h"
#include "platform/voice/AmfMarker.h"

namespace platform {

namespace {

constexpr std::size_t kShortLength = 2;
constexpr std::size_t kLongLength = 4;
constexpr std::size_t kNumberBytes = 8;
constexpr std::size_t kDateZoneBytes = 2;

}  // namespace

const AmfNode* AmfNode::property(std::string_view name) const {
    for (const AmfNode& value : properties) {
        if (value.name == name) {
            return &value;
        }
    }
    return nullptr;
}

// An empty body gives an empty list, not an absent one.
std::optional<std::vector<AmfNode>> AmfReader::readAll(std::span<const uint8_t> body) {
    AmfReader reader(body);
    std::vector<AmfNode> values;
    while (!reader.ended()) {
        if (!reader.value(values.emplace_back(), 0)) {
            return std::nullopt;
        }
    }
    return values;
}

bool AmfReader::value(AmfNode& node, int depth) {
    // The top level is depth 0, so depth 16 is still read and 17 is refused. Nested values raise
    // the same count as top-level ones.
    if (ended() || depth > kMostDepth || ++values_ > kMostValues) {
        return false;
    }
    const uint8_t marker = body_[at_++];
    switch (marker) {
        case kAmfNumber: {
            // Two 32-bit halves, high one first, since unsignedOf returns no more than 32 bits: 3F
            // F0 00 00 and then four zero bytes join to 0x3FF0000000000000, which is 1.0.
            const auto bits = unsignedOf(kNumberBytes / 2);
            const auto low = unsignedOf(kNumberBytes / 2);
            if (!bits || !low) {
                return false;
            }
            node.type = AmfNode::Type::Number;
            node.number = std::bit_cast<double>(uint64_t{*bits} << 32 | *low);
            return true;
        }
        case kAmfBoolean:
            if (ended()) {
                return false;
            }
            node.type = AmfNode::Type::Boolean;
            node.boolean = body_[at_++] != 0;
            return true;
        case kAmfString:
        case kAmfLongString:
        case kAmfXmlDocument:
            node.type = marker == kAmfXmlDocument ? AmfNode::Type::Other : AmfNode::Type::String;
            // Only the plain string has a 2-byte length. XML keeps its text although its type is
            // Other.
            return text(node.text, marker == kAmfString ? kShortLength : kLongLength);
        case kAmfNull:
        case kAmfUndefined:
        case kAmfUnsupported:
            node.type = AmfNode::Type::Null;
            return true;
        case kAmfReference:
            node.type = AmfNode::Type::Other;
            return skip(kShortLength);
        case kAmfDate:
            node.type = AmfNode::Type::Other;
            return skip(kNumberBytes + kDateZoneBytes);
        case kAmfTypedObject:
            node.type = AmfNode::Type::Object;
            // The class name stands before the properties and is kept in text.
            return text(node.text, kShortLength) && properties(node, depth);
        case kAmfObject:
            node.type = AmfNode::Type::Object;
            return properties(node, depth);
        case kAmfEcmaArray:
            // The count is only a hint; the properties end with the end marker as an object's.
            node.type = AmfNode::Type::Object;
            return skip(kLongLength) && properties(node, depth);
        case kAmfStrictArray:
            node.type = AmfNode::Type::Array;
            return elements(node, depth);
        default:
            return false;
    }
}

bool AmfReader::properties(AmfNode& node, int depth) {
    for (;;) {
        std::string name;
        if (!text(name, kShortLength)) {
            return false;
        }
        // An empty name has to be followed by the end marker: 00 00 09 closes the object, and
        // another byte after 00 00 fails the body.
        if (name.empty()) {
            return !ended() && body_[at_++] == kAmfObjectEnd;
        }
        AmfNode& property = node.properties.emplace_back();
        property.name = std::move(name);
        // The recursion adds to property's own list, not to node's, so the reference stays valid
        // meanwhile.
        if (!value(property, depth + 1)) {
            return false;
        }
    }
}

bool AmfReader::elements(AmfNode& node, int depth) {
    // Nothing is reserved from the count, so a huge count over a short body just fails once the
    // bytes run out.
    const auto count = unsignedOf(kLongLength);
    if (!count) {
        return false;
    }
    // Every element takes a byte at least, and the count of values is bounded besides.
    for (uint32_t index = 0; index < *count; ++index) {
        if (!value(node.properties.emplace_back(), depth + 1)) {
            return false;
        }
    }
    return true;
}

bool AmfReader::text(std::string& out, std::size_t lengthBytes) {
    const auto length = unsignedOf(lengthBytes);
    // at_ never passes the body's size, so this subtraction cannot wrap, whereas adding an
    // unchecked length to at_ could.
    if (!length || *length > body_.size() - at_) {
        return false;
    }
    out.assign(reinterpret_cast<const char*>(body_.data() + at_), *length);
    at_ += *length;
    return true;
}

bool AmfReader::skip(std::size_t count) {
    if (count > body_.size() - at_) {
        return false;
    }
    at_ += count;
    return true;
}

std::optional<uint32_t> AmfReader::unsignedOf(std::size_t bytes) {
    if (bytes > body_.size() - at_) {
        return std::nullopt;
    }
    const uint32_t value = readBigEndian(body_, at_, bytes);
    at_ += bytes;
    return value;
}

}  // namespace platform
