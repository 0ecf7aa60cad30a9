#pragma once

#include <cstddef>
#include <memory>

namespace platform {

struct TextFormat;

// One copy of a format for everything that holds an equal one: text runs and laid-out
// paragraphs keep their formats this way, so a log of many lines in a few formats holds those
// few. Copies are
// compared by address, and each goes when its last holder does, so that endless new formats
// never grow what is held.
class SharedTextFormat {
public:
    // The default format's copy, held for the whole run: runs and pieces start from it often.
    SharedTextFormat();
    // Implicit: a format turns into its shared copy wherever one is held.
    SharedTextFormat(const TextFormat& format);  // NOLINT(google-explicit-constructor)

    const TextFormat& operator*() const { return *copy_; }
    const TextFormat* operator->() const { return copy_.get(); }
    // Implicit: a held copy reads as the format wherever one is read.
    operator const TextFormat&() const { return *copy_; }  // NOLINT(google-explicit-constructor)
    friend bool operator==(const SharedTextFormat& a, const SharedTextFormat& b) {
        return a.copy_ == b.copy_;
    }

    // How many distinct formats are held now.
    static std::size_t heldCount();

private:
    std::shared_ptr<const TextFormat> copy_;
};

}  // namespace platform
