/*
 * Builds a CDN address and a store name from one shared file name, so the two refer to the same
 * animation. The text overload of present() parses its id and hands over to the numeric one, which
 * makes the range check.
 */
#include "zado/ui/tablechat/AnimationAddress.h"

#include <charconv>

#include "platform/anim/AnimationFormat.h"
#include "zado/socketdata/EmoteRules.h"
#include "zado/socketdata/GiftRules.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::tablechat {

using util::ZadoGameConst;

std::optional<AnimationAddress> AnimationAddress::present(const std::string& cdnUrl,
                                                          int32_t presentId) {
    if (presentId <= 0) {
        return std::nullopt;
    }
    const std::string file =
        std::to_string(presentId) + std::string(platform::anim::kFileExtension);
    return AnimationAddress{cdnUrl + ZadoGameConst::PRESENTMCPATH + file,
                            ZadoGameConst::presentMcFolderName + "_" + file};
}

std::optional<AnimationAddress> AnimationAddress::present(const std::string& cdnUrl,
                                                          std::string_view presentId) {
    // The starting 0 is what rejects ids over 32 bits: for "99999999999" from_chars consumes all
    // the digits, so ptr equals end, but it leaves id untouched, and the numeric overload turns 0
    // down.
    int32_t id = 0;
    const char* end = presentId.data() + presentId.size();
    if (!socketdata::GiftRules::isGiftId(presentId) ||
        std::from_chars(presentId.data(), end, id).ptr != end) {
        return std::nullopt;
    }
    return present(cdnUrl, id);
}

std::optional<AnimationAddress> AnimationAddress::emote(const std::string& cdnUrl,
                                                        std::string_view code) {
    if (!socketdata::EmoteRules::isKnown(code)) {
        return std::nullopt;
    }
    // The code enters the path unchanged, so the isKnown() check has to stay ahead of this line.
    const std::string file = std::string(code) + std::string(platform::anim::kFileExtension);
    return AnimationAddress{cdnUrl + ZadoGameConst::MOFAMCPATH + file,
                            ZadoGameConst::MoFaMcFolderName + "_" + file};
}

}  // namespace zado::ui::tablechat
