// Feeds arbitrary bytes through the receive buffer, in reads whose sizes the input chooses, and
// every cut message through the parser in both variants.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "zado/socketdata/ReceiveBuffer.h"
#include "zado/socketdata/XmlDataHelper.h"
#include "zado/util/ApplicationConst.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t readSize = 1 + data[0] % 64;
    std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    zado::socketdata::ReceiveBuffer buffer(4096);
    const zado::socketdata::XmlDataHelper parser;
    bool voice = (data[0] & 0x80) != 0;
    while (!bytes.empty()) {
        const std::string_view read = bytes.substr(0, readSize);
        bytes.remove_prefix(read.size());
        for (std::string& text : buffer.append(read).messages) {
            zado::util::ApplicationConst::ENTER_ZADO_TYPE = voice ? "yuyin" : "text";
            voice = !voice;
            if (auto message = parser.dateHelper(std::move(text))) {
                // Reading past the end must stay safe.
                (void)message->field(message->fieldCount() + 1);
                (void)message->wholeNumber(1);
                (void)message->number(2);
            }
        }
    }
    return 0;
}
