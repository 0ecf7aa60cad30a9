#pragma once

#include <string>
#include <string_view>

#include "platform/bytes/Bytes.h"
#include "platform/voice/AmfValue.h"

namespace platform {

// Writes AMF0 values one after another, as the body of an RTMP command message.
class AmfWriter {
public:
    AmfWriter& string(std::string_view text);
    AmfWriter& number(double value);
    AmfWriter& boolean(bool value);
    AmfWriter& null();
    AmfWriter& value(const AmfValue& value);
    AmfWriter& beginObject();
    AmfWriter& textProperty(std::string_view name, std::string_view text);
    AmfWriter& numberProperty(std::string_view name, double value);
    AmfWriter& booleanProperty(std::string_view name, bool value);
    AmfWriter& endObject();

    const Bytes& bytes() const { return bytes_; }
    Bytes take() { return std::move(bytes_); }

private:
    void name(std::string_view name);

    Bytes bytes_;
};

}  // namespace platform
