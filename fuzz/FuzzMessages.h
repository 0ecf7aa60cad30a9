#pragma once

// For targets whose input is a stream from the game server: the bytes are cut into messages at
// their end markers and each is parsed as the client does. An input that begins with "text\n"
// is read as the text variant's stream, any other as the voice variant's, so a hand-written
// seed is a recorded stream, with that line first for the text variant.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/art/ArtLibrary.h"
#include "platform/log/Log.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/socketdata/ReceiveBuffer.h"
#include "zado/socketdata/XmlDataHelper.h"
#include "zado/util/ApplicationConst.h"

namespace zado::fuzz {

// Once per process, for the targets that build controllers and their views: the art they show,
// and no log (a hostile stream makes every run warn).
inline void prepareControllerTarget() {
    platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
    platform::Log::setThreshold(platform::LogLevel::Off);
}

inline void forEachMessage(std::string_view input,
                           const std::function<void(const socketdata::ParsedMessage&)>& take) {
    constexpr std::string_view kTextVariant = "text\n";
    const bool text = input.starts_with(kTextVariant);
    util::ApplicationConst::ENTER_ZADO_TYPE = text ? "text" : "yuyin";
    if (text) {
        input.remove_prefix(kTextVariant.size());
    }
    socketdata::ReceiveBuffer buffer;
    const socketdata::XmlDataHelper parser;
    for (std::string& message : buffer.append(input).messages) {
        if (const auto parsed = parser.dateHelper(std::move(message))) {
            take(*parsed);
        }
    }
}

}  // namespace zado::fuzz
