#pragma once

#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/picture/PictureSource.h"

namespace platform {

// A clip of the art library: one bitmap showing the picture of the frame the clip is on. A
// table of sixteen seats holds hundreds of clip frames; a bitmap of their own for each would
// be views held for frames that are never shown.
class PaintedClip : public MovieClip {
public:
    explicit PaintedClip(std::vector<std::shared_ptr<const PictureSource>> frames);

protected:
    void onFrameEntered(int frame) override;

private:
    std::vector<std::shared_ptr<const PictureSource>> frames_;
    std::shared_ptr<Bitmap> bitmap_;
};

}  // namespace platform
