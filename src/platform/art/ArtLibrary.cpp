/*
 * Turns symbol names into views, pictures and sound kinds, out of one process-wide State that
 * holds the manifest and the pictures made from it. Lookups reach it through state(), which loads
 * the default assets folder on first use and again after reset(), so they need no call to open()
 * first. A new view takes the longest path: create() has recipe() gather the entry, picture,
 * looks, frames and children, then hands them to SymbolViewBuilder.
 */
#include "platform/art/ArtLibrary.h"

#include "platform/art/AssetsLocator.h"
#include "platform/art/SymbolViewBuilder.h"
#include "platform/log/Log.h"

#include <memory>

namespace platform {

namespace {
constexpr const char* kPictureFolder = "pictures";
constexpr const char* kGenericVariant = "*";

// An exact key wins wherever it stands, so the scan goes on past the generic variant and keeps it
// only as a fallback. With "*" giving a and "wide" giving b, the key "wide" yields b and "tall"
// yields a. With neither present the name is empty.
std::string chooseVariant(const SymbolEntry& entry, const std::string& key) {
    std::string generic;
    for (const auto& variant : entry.variants) {
        if (variant.key == key) {
            return variant.bitmap;
        }
        if (variant.key == kGenericVariant) {
            generic = variant.bitmap;
        }
    }
    return generic;
}
}  // namespace

struct ArtLibrary::State {
    bool opened = false;
    SymbolManifest manifest;
    // Holds a reference to the manifest above, so it is declared after it and destroyed before it.
    std::unique_ptr<ArtPictures> pictures;
    std::function<std::string()> variantKey;

    void load(const std::filesystem::path& folder);
};

ArtLibrary::State& ArtLibrary::state() {
    static State instance;
    if (!instance.opened) {
        instance.load(defaultAssetsFolder());
    }
    return instance;
}

void ArtLibrary::State::load(const std::filesystem::path& folder) {
    opened = true;
    manifest = SymbolManifest::load(folder / AssetsLocator::kManifestFile);
    for (const auto& error : manifest.errors()) {
        ZADO_LOG(Warning, "art manifest: " << error);
    }
    // Starting afresh also drops the sources made for the previous folder. The variant key source
    // is left as it was.
    pictures = std::make_unique<ArtPictures>(manifest, folder / kPictureFolder);
}

void ArtLibrary::open(const std::filesystem::path& assetsFolder) {
    state().load(assetsFolder);
}

void ArtLibrary::reset() {
    State& current = state();
    current.variantKey = nullptr;
    // The pictures go before the manifest they refer to. Lookups use this pointer unchecked, which
    // holds because clearing opened makes the next state() load again.
    current.pictures.reset();
    current.manifest = SymbolManifest{};
    current.opened = false;
}

void ArtLibrary::setVariantKeySource(std::function<std::string()> source) {
    state().variantKey = std::move(source);
}

const SymbolManifest& ArtLibrary::manifest() {
    return state().manifest;
}

bool ArtLibrary::has(const std::string& name) {
    return manifest().find(name) != nullptr;
}

std::shared_ptr<const Picture> ArtLibrary::picture(const std::string& name) {
    const auto source = state().pictures->picture(name);
    return source ? source->picture() : nullptr;
}

const PictureCache& ArtLibrary::pictureCache() {
    return state().pictures->cache();
}

std::optional<SymbolRecipe> ArtLibrary::recipe(const std::string& name) {
    State& current = state();
    const SymbolEntry* entry = current.manifest.find(name);
    if (entry == nullptr) {
        return std::nullopt;
    }
    ArtPictures& pictures = *current.pictures;
    SymbolRecipe recipe;
    // Find's pointer is kept, not a copy, and load() and reset() overwrite the manifest it came
    // from: use a recipe before either runs.
    recipe.entry = entry;
    recipe.pictureName = entry->name;
    switch (entry->kind) {
        case SymbolKind::Chooser:
        case SymbolKind::ChooserButton:
            recipe.pictureName = chooseVariant(
                *entry, current.variantKey ? current.variantKey() : std::string(kGenericVariant));
            break;
        case SymbolKind::Display:
        case SymbolKind::Button:
            recipe.pictureName = entry->shows;
            break;
        default:
            break;
    }
    recipe.buttonMode = entry->kind == SymbolKind::Button ||
                        entry->kind == SymbolKind::ChooserButton || entry->kind == SymbolKind::Clip;
    // Looked up only after the switch, since choosers and displays show the picture of another
    // name than their own.
    recipe.picture = pictures.picture(recipe.pictureName);
    if (entry->kind == SymbolKind::ArtButton) {
        // Phones have no pointer to hover with, so the over look is the look at rest.
        const auto up = pictures.look(name, "normal");
        recipe.looks = {up, up, pictures.look(name, "pressed")};
    }
    if (entry->kind == SymbolKind::Clip || entry->kind == SymbolKind::ArtClip) {
        // Frames count from 1: a frameCount of 3 asks for 1, 2 and 3, and 0 leaves the list empty.
        for (int frame = 1; frame <= entry->frameCount; ++frame) {
            recipe.frames.push_back(pictures.clipFrame(name, frame));
        }
    }
    for (const auto& child : entry->children) {
        SpriteChildRecipe childRecipe{child, {}};
        if (child.type == SpriteChild::Type::Button) {
            // The looks are kept under the sprite's and the child's names joined, so children of
            // the same name in two sprites stay apart.
            childRecipe.looks = pictures.childLooks(name, child);
        }
        recipe.children.push_back(std::move(childRecipe));
    }
    return recipe;
}

std::shared_ptr<DisplayObject> ArtLibrary::create(const std::string& name) {
    const auto resolved = recipe(name);
    if (!resolved) {
        ZADO_LOG(Warning, "art: no symbol " << name << ", showing a placeholder");
        return SymbolViewBuilder::placeholder(name);
    }
    return SymbolViewBuilder::build(*resolved);
}

std::optional<SymbolKind> ArtLibrary::soundCue(const std::string& name) {
    const SymbolEntry* entry = manifest().find(name);
    if (entry == nullptr || (entry->kind != SymbolKind::Cue && entry->kind != SymbolKind::Track)) {
        return std::nullopt;
    }
    return entry->kind;
}

std::filesystem::path ArtLibrary::defaultAssetsFolder() {
    // With no folder found the path is empty, and load() then joins it to plain relative names,
    // looked up in the working directory.
    return AssetsLocator::find(AssetsLocator::ofThisProcess()).value_or(std::filesystem::path());
}

}  // namespace platform
