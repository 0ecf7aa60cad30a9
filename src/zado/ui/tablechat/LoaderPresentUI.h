#pragma once

#include <string>

#include "zado/ui/tablechat/OnceAnimationUI.h"

namespace zado::ui::tablechat {

// The gift player of the gift dialog's preview and of a seat's overlay: a new gift replaces
// the one playing; at its last frame the gift stays ("stop", or any other option) or goes
// ("remove"). It tells its host nothing.
class LoaderPresentUI : public OnceAnimationUI {
public:
    static inline const std::string REMOVE = "remove";

    using OnceAnimationUI::OnceAnimationUI;
    std::string className() const override { return "LoaderPresentUI"; }

    void showPresent(const std::string& address, const std::string& afterPlay,
                     const std::string& storeName);
    // Also drops a download or a read still pending, so a cleared seat shows no late gift.
    void removePresent() { clear(); }
};

}  // namespace zado::ui::tablechat
