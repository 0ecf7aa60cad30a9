#include "platform/voice/AmfWriter.h"

#include <librtmp/amf.h>

#include <array>
#include <stdexcept>

namespace platform {

namespace {

// An AMF0 string marker carries a 16-bit length; longer texts are never sent by the client.
constexpr std::size_t kLongestShortString = 0xFFFF;

AVal avalOf(std::string_view text) {
    if (text.size() > kLongestShortString) {
        throw std::length_error("AMF0 text longer than 65535 bytes");
    }
    return AVal{const_cast<char*>(text.data()), static_cast<int>(text.size())};
}

void append(Bytes& bytes, const char* begin, const char* end) {
    if (end == nullptr) {
        throw std::length_error("AMF0 value does not fit");
    }
    bytes.insert(bytes.end(), begin, end);
}

}  // namespace

AmfWriter& AmfWriter::string(std::string_view text) {
    // librtmp asks for room for a long string's 32-bit length even when it writes a short one.
    std::string buffer(text.size() + 5, '\0');
    const AVal value = avalOf(text);
    append(bytes_, buffer.data(),
           AMF_EncodeString(buffer.data(), buffer.data() + buffer.size(), &value));
    return *this;
}

AmfWriter& AmfWriter::number(double value) {
    std::array<char, 9> buffer{};
    append(bytes_, buffer.data(),
           AMF_EncodeNumber(buffer.data(), buffer.data() + buffer.size(), value));
    return *this;
}

AmfWriter& AmfWriter::boolean(bool value) {
    std::array<char, 2> buffer{};
    append(bytes_, buffer.data(),
           AMF_EncodeBoolean(buffer.data(), buffer.data() + buffer.size(), value ? 1 : 0));
    return *this;
}

AmfWriter& AmfWriter::null() {
    bytes_.push_back(AMF_NULL);
    return *this;
}

AmfWriter& AmfWriter::value(const AmfValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return string(*text);
    }
    return number(std::get<double>(value));
}

AmfWriter& AmfWriter::beginObject() {
    bytes_.push_back(AMF_OBJECT);
    return *this;
}

void AmfWriter::name(std::string_view name) {
    std::string buffer(name.size() + 2, '\0');
    const AVal value = avalOf(name);
    // A property name is a string without its type marker.
    append(bytes_, buffer.data(),
           AMF_EncodeInt16(buffer.data(), buffer.data() + buffer.size(),
                           static_cast<short>(value.av_len)));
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
    bytes_.insert(bytes_.end(), {0x00, 0x00, AMF_OBJECT_END});
    return *this;
}

}  // namespace platform
