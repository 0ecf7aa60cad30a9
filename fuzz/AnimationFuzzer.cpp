// Feeds arbitrary bytes to the animation file reader: as a whole container when the first byte
// is even, as the manifest text alone when it is odd. Both must refuse what they cannot read,
// never crash or hang, and what they accept must hold together: references inside the file,
// frames within the clip, every picture within its header's size; a file that is accepted
// builds its clips and steps through every frame.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationReader.h"
#include "platform/anim/ManifestReader.h"
#include "platform/picture/PictureCache.h"

namespace {

using namespace platform::anim;

void requireConsistent(const AnimationFile& file) {
    using zado::fuzz::require;
    require(file.root < file.symbols.size());
    for (const Symbol& symbol : file.symbols) {
        require(symbol.frames >= 1);
        for (const Keyframe& keyframe : symbol.keyframes) {
            require(keyframe.frame >= 1 && keyframe.frame <= symbol.frames);
            require(!keyframe.picture || *keyframe.picture < file.pictures.size());
        }
        for (const ChildSpec& child : symbol.children) {
            require(!child.symbol || *child.symbol < file.symbols.size());
            require(!child.placements.empty() && child.placements.front().frame == 1);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    std::string whyRefused;
    const auto rest = std::span<const std::uint8_t>(data + 1, size - 1);
    if ((data[0] & 1) != 0) {
        if (auto file = ManifestReader::read(zado::fuzz::inputText(rest.data(), rest.size()), {},
                                             whyRefused)) {
            requireConsistent(*file);
        }
        return 0;
    }
    auto file = AnimationReader::read(rest, whyRefused);
    if (!file) {
        zado::fuzz::require(!whyRefused.empty());
        return 0;
    }
    requireConsistent(*file);
    auto shared = std::make_shared<const AnimationFile>(std::move(*file));
    auto clip = AnimationClip::build(shared, std::make_shared<platform::PictureCache>(1 << 20));
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
        clip->gotoAndStop(frame);
        if (clip->numChildren() > 0) {
            if (auto bitmap = std::dynamic_pointer_cast<platform::Bitmap>(clip->getChildAt(0))) {
                auto picture = bitmap->picture();
                zado::fuzz::require(picture != nullptr);
            }
        }
    }
    return 0;
}
