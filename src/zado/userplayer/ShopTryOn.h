#pragma once

#include <optional>

#include "zado/entity/GameItemsEntity.h"
#include "zado/entity/ItemEntity.h"
#include "zado/userplayer/WardrobeTryOn.h"

namespace zado::userplayer {

// The shop's rules for trying a catalogue item on the working copy of the figure: the
// wardrobe's, after a body-model test, and with two pairings of the scarf and the inner
// ornament. A background fits either body model.
class ShopTryOn {
public:
    // The inner ornament that cannot be worn with a scarf.
    static constexpr int kOrnamentWithoutScarf = 67;

    // None when the item is of another body model than the copy: nothing changed then.
    static std::optional<WardrobeTryOn::Look> changeItemByEntity(
        entity::ItemEntity& copy, const entity::GameItemsEntity& item);
};

}  // namespace zado::userplayer
