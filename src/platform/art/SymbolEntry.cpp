/*
 * Translates symbol kinds to and from their manifest words through one shared table, and tells
 * which kinds need a drawn size of their own.
 */
#include "platform/art/SymbolEntry.h"

#include <array>
#include <utility>

namespace platform {

namespace {
// Both lookups scan this list, so a new kind needs a row here and a larger count; without one its
// word is unknown and symbolKindWord gives an empty string.
constexpr std::array<std::pair<SymbolKind, std::string_view>, 12> kKindWords{{
    {SymbolKind::Bitmap, "bitmap"},
    {SymbolKind::Display, "display"},
    {SymbolKind::Button, "button"},
    {SymbolKind::Chooser, "chooser"},
    {SymbolKind::ChooserButton, "chooser-button"},
    {SymbolKind::Sprite, "sprite"},
    {SymbolKind::Clip, "clip"},
    {SymbolKind::ArtPicture, "art-picture"},
    {SymbolKind::ArtButton, "art-button"},
    {SymbolKind::ArtClip, "art-clip"},
    {SymbolKind::Cue, "cue"},
    {SymbolKind::Track, "track"},
}};
}  // namespace

std::optional<SymbolKind> symbolKindFromWord(std::string_view word) {
    for (const auto& [kind, text] : kKindWords) {
        if (text == word) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string_view symbolKindWord(SymbolKind kind) {
    for (const auto& [candidate, text] : kKindWords) {
        if (candidate == kind) {
            return text;
        }
    }
    return "";
}

// The manifest reader rejects an entry of these kinds without a drawn size. A new kind falls to
// false until it is listed.
bool paintsOwnPicture(SymbolKind kind) {
    switch (kind) {
        case SymbolKind::Bitmap:
        case SymbolKind::Sprite:
        case SymbolKind::Clip:
        case SymbolKind::ArtPicture:
        case SymbolKind::ArtButton:
        case SymbolKind::ArtClip:
            return true;
        default:
            return false;
    }
}

}  // namespace platform
