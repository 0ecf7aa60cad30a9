#pragma once

#include <string>

#include "zado/ui/tablechat/OnceAnimationUI.h"

namespace zado::ui::tablechat {

// The gift player of a seat overlay: a new gift replaces the one playing; at its last frame
// the gift stays ("stop", or any other option) or goes ("remove").
class LoaderPresentUI : public OnceAnimationUI {
public:
    static inline const std::string REMOVE = "remove";

    std::string className() const override { return "LoaderPresentUI"; }

    void showPresent(const std::string& address, const std::string& afterPlay,
                     const std::string& storeName);
    void removePresent() { clear(); }
};

}  // namespace zado::ui::tablechat
