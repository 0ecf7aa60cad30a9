/*
 * Appends AMF0 values to one buffer, each as a type marker followed by its data, high byte first.
 * The public writing calls return the writer, so they chain; between beginObject and endObject the
 * property methods write a bare name and then an ordinary value. Nesting is not tracked, so the
 * caller pairs the two.
 */
#include "platform/voice/AmfWriter.h"

#include <bit>
#include <stdexcept>

#include "platform/bytes/BigEndian.h"
#include "platform/voice/AmfMarker.h"

namespace platform {

namespace {

// An AMF0 string marker carries a 16-bit length; longer texts are never sent by the client.
constexpr std::size_t kLongestShortString = 0xFFFF;

}  // namespace

AmfWriter& AmfWriter::string(std::string_view text) {
    bytes_.push_back(kAmfString);
    name(text);
    return *this;
}

AmfWriter& AmfWriter::number(double value) {
    bytes_.push_back(kAmfNumber);
    // The bits of the double go out as two halves, high one first: 1.0 becomes 3F F0 and six zero
    // bytes.
    const auto bits = std::bit_cast<uint64_t>(value);
    appendBigEndian(bytes_, static_cast<uint32_t>(bits >> 32), 4);
    appendBigEndian(bytes_, static_cast<uint32_t>(bits), 4);
    return *this;
}

AmfWriter& AmfWriter::boolean(bool value) {
    bytes_.insert(bytes_.end(), {kAmfBoolean, static_cast<uint8_t>(value ? 1 : 0)});
    return *this;
}

AmfWriter& AmfWriter::null() {
    bytes_.push_back(kAmfNull);
    return *this;
}

AmfWriter& AmfWriter::value(const AmfValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return string(*text);
    }
    // The variant holds only a text or a double, so this get finds its type.
    return number(std::get<double>(value));
}

AmfWriter& AmfWriter::beginObject() {
    bytes_.push_back(kAmfObject);
    return *this;
}

void AmfWriter::name(std::string_view name) {
    // The length field has two bytes, so 65535 is the longest that fits.
    if (name.size() > kLongestShortString) {
        throw std::length_error("AMF0 text longer than 65535 bytes");
    }
    // A property name is a string without its type marker.
    appendBigEndian(bytes_, static_cast<uint32_t>(name.size()), 2);
    bytes_.insert(bytes_.end(), name.begin(), name.end());
}

AmfWriter& AmfWriter::textProperty(std::string_view key, std::string_view text) {
    name(key);
    return string(text);
}

AmfWriter& AmfWriter::numberProperty(std::string_view key, double value) {
    name(key);
    return number(value);
}

AmfWriter& AmfWriter::booleanProperty(std::string_view key, bool value) {
    name(key);
    return boolean(value);
}

AmfWriter& AmfWriter::endObject() {
    // An empty name, two zero length bytes, and then the end marker.
    bytes_.insert(bytes_.end(), {0x00, 0x00, kAmfObjectEnd});
    return *this;
}

}  // namespace platform
