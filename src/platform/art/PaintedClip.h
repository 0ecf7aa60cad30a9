#pragma once

#include <vector>

#include "platform/art/SymbolRecipe.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"

namespace platform {

// A clip of the art library: one bitmap showing the picture of the frame the clip is on. A
// table of sixteen seats holds hundreds of clip frames; a bitmap of their own for each would
// be views held for frames that are never shown. A frame that covers only a part of the clip
// shows that part alone where it stands, so a step redraws only what it changed; the clip
// keeps its whole size all the same.
class PaintedClip : public MovieClip {
public:
    PaintedClip(std::vector<ClipFrame> frames, ArtSize size);

protected:
    void onFrameEntered(int frame) override;
    Rectangle contentBounds() const override;
    bool contentContains(Point local) const override { return contentBounds().contains(local); }

private:
    void show(const ClipFrame& frame);

    std::vector<ClipFrame> frames_;
    ArtSize size_;
    std::shared_ptr<Bitmap> bitmap_;
};

}  // namespace platform
