#pragma once

#include <string>
#include <string_view>

#include "zado/entity/GeRenXingXiangEntity.h"
#include "zado/entity/ItemEntity.h"
#include "zado/ui/lobby/LobbyRenWuInfoUI.h"

namespace zado::userplayer {

// The wardrobe's rules for trying one owned item on the working copy of the figure. Wearing a
// worn item again takes it off, except for the face and hair, which are never emptied here;
// clothes, trousers and shoes take the suit off, and a suit takes all three off. No rule looks
// at the item's body model: the wardrobe lists only items that fit.
class WardrobeTryOn {
public:
    // What the figure panel must show after the change.
    enum class Look {
        kFigure,        // the figure recomposed from the copy
        kBackground,    // the background picture of the item's number
        kNoBackground,  // no background picture
    };

    // An item of an unknown type changes nothing; the figure is still recomposed.
    static Look changeItemByEntity(entity::ItemEntity& copy,
                                   const entity::GeRenXingXiangEntity& item);
    // The same rules for an item given by its type word and number; the shop's try-on builds
    // on them.
    static Look changeItem(entity::ItemEntity& copy, std::string_view itemType, int number);
    // Shows the result on the lobby's figure panel.
    static void showOn(ui::lobby::LobbyRenWuInfoUI& panel, Look look,
                       const entity::ItemEntity& copy, const std::string& cdnUrl);
};

}  // namespace zado::userplayer
