#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationFile.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"

namespace platform {
class PictureCache;
}

namespace platform::anim {

class FrameSources;

// One clip of a read animation file: its frames from 1 to N show the file's pictures, drawn
// only while shown; its named children (clips of their own, with their own timelines, or empty
// anchors) stand where the current frame places them. A decoded clip of another file can be
// placed inside a named child with addChild, like any view.
class AnimationClip : public MovieClip {
public:
    // The clip tree of the file's root, playing from frame 1; frames are decoded when first
    // drawn and kept in the cache, which may be shared with other pictures.
    static std::shared_ptr<AnimationClip> build(std::shared_ptr<const AnimationFile> file,
                                                std::shared_ptr<PictureCache> cache);

    std::string className() const override { return "AnimationClip"; }

    // Whether the file lets a colour replace this clip's red, green and blue.
    bool isTintable() const { return tintable_; }
    // For a tintable clip, draws it and every clip of its file below it in the colour
    // (0xRRGGBB), alpha kept; nullopt draws them as they are. False, with nothing changed, for
    // a clip that takes no colour.
    bool setTint(std::optional<uint32_t> rgb);
    std::optional<uint32_t> tint() const { return tint_; }

    // Interpolates the frame pictures of this clip and of every clip of its file below it when
    // they are drawn scaled, for art shown larger or smaller than it was drawn.
    void setSmoothing(bool on);

    // The first view of that name below this clip, each clip's own children looked at before
    // those within them; nullptr when none.
    std::shared_ptr<DisplayObject> findNamed(std::string_view name) const;

    AnimationClip(std::shared_ptr<FrameSources> sources, const Symbol& symbol, bool tintable);

protected:
    void onFrameEntered(int frame) override;

private:
    struct FrameBitmap {
        std::shared_ptr<Bitmap> bitmap;
        std::size_t picture = 0;
    };
    struct PlacedChild {
        std::shared_ptr<DisplayObject> view;
        std::vector<Placement> placements;
    };

    void addChildren(const Symbol& symbol);
    void applyTint(std::optional<uint32_t> rgb);

    std::shared_ptr<FrameSources> sources_;
    bool tintable_;
    std::optional<uint32_t> tint_;
    std::vector<FrameBitmap> frameBitmaps_;
    std::vector<PlacedChild> placed_;
};

}  // namespace platform::anim
