#pragma once

#include <string>

namespace killpetfigure {

// Where a pet file lies: its address after the content-server base and the name of the local
// store that keeps it. Built from whole numbers only, so no text of a pet string reaches a path.
struct PetResFile {
    std::string url;
    std::string resouceName;

    // A motion of the portrait (0) or figure (1) kind; another kind has no file.
    static PetResFile motion(int motionType, int figuretype, int motionNumber);
    static PetResFile rocket(int motionNumber);
    static PetResFile body(int petId);
    // An accessory of a type word: "HairAcss", "FaceAcss", "FaceChar" or "BodyAcss".
    static PetResFile accessory(const std::string& itemType, int number);

    bool operator==(const PetResFile&) const = default;
};

}  // namespace killpetfigure
