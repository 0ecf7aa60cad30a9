#pragma once

#include "platform/art/ArtPictures.h"
#include "platform/art/SymbolManifest.h"
#include "platform/art/SymbolRecipe.h"
#include "platform/display/DisplayObject.h"
#include "platform/picture/Picture.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The process-wide art library: the manifest of every symbol and the pictures bound to them.
// It opens the assets folder given to open(), or else the one AssetsLocator finds.
class ArtLibrary {
public:
    static void open(const std::filesystem::path& assetsFolder);
    // Forgets the manifest, the pictures and the variant source (for tests).
    static void reset();

    // Gives the key of the screen variant that choosers show ("*" the generic picture); read
    // once by each chooser when it is created.
    static void setVariantKeySource(std::function<std::string()> source);

    static const SymbolManifest& manifest();
    static bool has(const std::string& name);
    // Resolves a symbol for a new view; nullopt for a name the library does not hold.
    static std::optional<SymbolRecipe> recipe(const std::string& name);
    // A new view of a symbol. A name the library does not hold gives a labelled placeholder; a
    // sound cue has no view and gives nullptr (see soundCue).
    static std::shared_ptr<DisplayObject> create(const std::string& name);
    // The kind of a sound symbol, cue or track; nullopt when the name is no sound.
    static std::optional<SymbolKind> soundCue(const std::string& name);
    // The shared picture of a bitmap or art symbol, e.g. to make a texture of; nullptr when
    // the name has no picture of its own.
    static std::shared_ptr<const Picture> picture(const std::string& name);
    // The pictures kept for being shown again soon (for tests and benchmarks).
    static const PictureCache& pictureCache();

    static std::filesystem::path defaultAssetsFolder();

private:
    struct State;
    static State& state();
};

}  // namespace platform
