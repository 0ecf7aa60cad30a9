/*
 * Reduces the after-play option to a flag that the end callback captures, so only an exact
 * "remove" clears the gift.
 */
#include "zado/ui/tablechat/LoaderPresentUI.h"

namespace zado::ui::tablechat {

void LoaderPresentUI::showPresent(const std::string& address, const std::string& afterPlay,
                                  const std::string& storeName) {
    const bool remove = afterPlay == REMOVE;
    play(address, storeName, [this, remove] {
        if (remove) {
            removePresent();
        }
    });
}

}  // namespace zado::ui::tablechat
