/*
 * Pairs the name of a kind with the function that writes it, in one fixed table handed out as a
 * view.
 */
#include "ContentKinds.h"

#include <array>

namespace contentgen {

std::span<const ContentKind> contentKinds() {
    // Static, because the returned span points into this array and must outlive the call.
    static constexpr std::array kinds{
        ContentKind{"figure-backgrounds", writeFigureBackgrounds},
        ContentKind{"figure-parts", writeFigureParts},
        ContentKind{"gifts", writeGifts},
        ContentKind{"emotes", writeEmotes},
        ContentKind{"item-pictures", writeItemPictures},
        ContentKind{"big-item-pictures", writeBigItemPictures},
        ContentKind{"prop-cards", writePropCards},
        ContentKind{"pets", writePets},
    };
    return kinds;
}

}  // namespace contentgen
