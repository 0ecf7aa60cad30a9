#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class SymbolKind {
    Bitmap,         // a picture with a declared size
    Display,        // a container showing one bitmap symbol
    Button,         // the same, in button mode with the hand cursor
    Chooser,        // a display symbol whose bitmap depends on the screen variant
    ChooserButton,  // the same, in button mode
    Sprite,         // an editor sprite with named children
    Clip,           // an animated symbol with frame behaviour of its own
    ArtPicture,     // art-only: a single picture
    ArtButton,      // art-only: a button whose look changes while pressed
    ArtClip,        // art-only: an animated clip driven by frame
    Cue,            // a short sound played once
    Track,          // a background track
};

struct ArtSize {
    int width = 0;
    int height = 0;
    bool operator==(const ArtSize&) const = default;
};

// A part of a picture in its whole units: its top left corner and its size.
struct ArtPart {
    int x = 0;
    int y = 0;
    ArtSize size;
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
    bool operator==(const ArtPart&) const = default;
};

// A named child of an editor sprite, placed in the sprite's own coordinates.
struct SpriteChild {
    enum class Type { Button, Text };
    std::string name;
    Type type = Type::Text;
    std::string label;
    int x = 0;
    int y = 0;
    ArtSize size;
};

struct ChooserVariant {
    std::string key;  // "*" matches any variant key without an entry of its own
    std::string bitmap;
};

struct SymbolEntry {
    std::string name;
    SymbolKind kind = SymbolKind::Bitmap;
    std::optional<ArtSize> declared;  // bitmap symbols only
    ArtSize drawn;                    // the size the painter draws at
    std::string shows;                // display symbols: the bitmap they show
    std::vector<ChooserVariant> variants;
    std::string style;
    std::string label;
    std::vector<SpriteChild> children;
    int frameCount = 0;
    int stopFrame = 0;  // 0: the clip plays on
};

// The kind word the manifest uses, and back; nullopt for an unknown word.
std::optional<SymbolKind> symbolKindFromWord(std::string_view word);
std::string_view symbolKindWord(SymbolKind kind);

// True for the kinds that draw a picture of their own (as opposed to showing a bitmap symbol).
bool paintsOwnPicture(SymbolKind kind);

}  // namespace platform
