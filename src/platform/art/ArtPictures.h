#pragma once

#include "platform/art/PaintRequest.h"
#include "platform/art/SymbolManifest.h"
#include "platform/art/SymbolRecipe.h"
#include "platform/picture/PictureCache.h"
#include "platform/picture/PictureSource.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace platform {

// The pictures of the art library's symbols: a picture file under the symbol's name in the
// pictures folder when there is one, else the painter's drawing. Each picture is painted or
// decoded when first shown and shared by every view showing it; what no view shows is kept
// only while it fits the cache's budget, and a clip's frames only when its whole loop is small.
class ArtPictures {
public:
    // Enough for the buttons and panels of a screen shown again soon; a full-screen background
    // (about 3.5 MiB) is painted again rather than kept once nothing shows it.
    static constexpr std::size_t kKeptBytes = std::size_t{2} << 20;
    // The largest loop of a clip's frames that the cache keeps (a hint of 24 frames of 130 x 60).
    static constexpr std::size_t kKeptLoopBytes = std::size_t{3} << 18;

    ArtPictures(const SymbolManifest& manifest, std::filesystem::path pictureFolder,
                std::size_t keptBytes = kKeptBytes);

    // Frame 1 of a clip for clips; nullptr for a name without a picture of its own.
    std::shared_ptr<const PictureSource> picture(const std::string& name);
    std::shared_ptr<const PictureSource> frame(const std::string& name, int frame);
    // A frame as a clip shows it: for a drawing that covers only a part of its picture, that
    // part alone and where it stands (no picture when the frame is clear); else the whole frame
    // at the clip's origin.
    ClipFrame clipFrame(const std::string& name, int frame);
    // A look of an art-only button: its style with the state word replaced, e.g. "pressed".
    std::shared_ptr<const PictureSource> look(const std::string& name, const std::string& state);

    // The looks of a button child of an editor sprite, drawn from the child's label and size.
    ButtonLooks childLooks(const std::string& sprite, const SpriteChild& child);

    // The file a picture of this name and frame would be read from.
    std::filesystem::path fileFor(const std::string& name, int frame) const;

    const PictureCache& cache() const { return *cache_; }

    // From this many pixels (a third of the design screen) a painted drawing is a background
    // or a scene, painted at the device size it is shown rather than at its own, and held
    // only while shown.
    static constexpr int64_t kShownSizePixels = 720 * 1280 / 3;

private:
    struct Plan;
    class ShownSizeSource;

    std::shared_ptr<const PictureSource> make(const SymbolEntry& entry, int frame,
                                              const std::string& style);
    static bool keepsLoop(const SymbolEntry& entry, ArtSize frameSize);
    // kept: the cache keeps it while it fits, else only the views showing it hold it.
    std::shared_ptr<const PictureSource> sourceFor(const std::string& key, Plan plan, bool kept);
    std::optional<ArtSize> fileSize(const SymbolEntry& entry,
                                    const std::filesystem::path& file) const;

    const SymbolManifest& manifest_;
    std::filesystem::path folder_;
    std::shared_ptr<PictureCache> cache_;
    // Sources hold no pixels, so every symbol and frame asked for keeps its own.
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const PictureSource>> sources_;
};

}  // namespace platform
