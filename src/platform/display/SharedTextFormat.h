#pragma once

#include <cstddef>
#include <memory>

#include "platform/display/TextFormat.h"

namespace platform {

// One copy of a format for everything that holds an equal one: laid-out paragraphs keep their
// pieces' formats this way, so a log of many lines in a few formats holds those few. Copies are
// compared by address, and each goes when its last holder does, so that endless new formats
// never grow what is held.
class SharedTextFormat {
public:
    SharedTextFormat() : SharedTextFormat(TextFormat{}) {}
    // Implicit: a format turns into its shared copy wherever one is held.
    SharedTextFormat(const TextFormat& format);  // NOLINT(google-explicit-constructor)

    const TextFormat& operator*() const { return *copy_; }
    const TextFormat* operator->() const { return copy_.get(); }
    friend bool operator==(const SharedTextFormat& a, const SharedTextFormat& b) {
        return a.copy_ == b.copy_;
    }

    // How many distinct formats are held now.
    static std::size_t heldCount();

private:
    std::shared_ptr<const TextFormat> copy_;
};

}  // namespace platform
