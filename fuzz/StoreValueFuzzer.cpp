// Decodes arbitrary bytes as a stored value; whatever decodes must encode again and decode
// back to the same value.
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "platform/store/StoreValueCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::StoreValueCodec;
    const std::optional<platform::StoreValue> value =
        StoreValueCodec::decode(zado::fuzz::inputText(data, size));
    if (!value) {
        return 0;
    }
    const std::optional<std::string> bytes = StoreValueCodec::encode(*value);
    zado::fuzz::require(bytes.has_value());
    zado::fuzz::require(StoreValueCodec::decode(*bytes) == value);
    return 0;
}
