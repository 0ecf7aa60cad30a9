#pragma once

#include "platform/art/PaintRequest.h"
#include "platform/art/SymbolManifest.h"
#include "platform/art/SymbolRecipe.h"
#include "platform/render/Picture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace platform {

// The pictures of the art library's symbols: a picture file under the symbol's name in the
// pictures folder when there is one, else the painter's drawing. Pictures are immutable, so
// every instance of a symbol shares one, made the first time it is asked for.
class ArtPictures {
public:
    ArtPictures(const SymbolManifest& manifest, std::filesystem::path pictureFolder);

    // Frame 1 of a clip for clips; nullptr for a name without a picture of its own.
    std::shared_ptr<Picture> picture(const std::string& name);
    std::shared_ptr<Picture> frame(const std::string& name, int frame);
    // A look of an art-only button: its style with the state word replaced, e.g. "pressed".
    std::shared_ptr<Picture> look(const std::string& name, const std::string& state);

    // The looks of a button child of an editor sprite, drawn from the child's label and size.
    ButtonLooks childLooks(const std::string& sprite, const SpriteChild& child);

    // The file a picture of this name and frame would be read from.
    std::filesystem::path fileFor(const std::string& name, int frame) const;

private:
    std::shared_ptr<Picture> make(const SymbolEntry& entry, int frame, const std::string& style);
    std::shared_ptr<Picture> painted(const std::string& key, const PaintRequest& request);
    std::shared_ptr<Picture> fromFile(const SymbolEntry& entry, int frame) const;

    const SymbolManifest& manifest_;
    std::filesystem::path folder_;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<Picture>> cache_;
};

}  // namespace platform
