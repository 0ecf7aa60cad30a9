/*
 * Builds the address and the store name of each kind of pet file through inFolder; the two differ
 * only in the leading path and the separator.
 */
#include "killpetfigure/PetResFile.h"

#include "killpetfigure/Constant.h"
#include "platform/anim/AnimationFormat.h"

namespace killpetfigure {

namespace {

// The store is named by the last folder word and the file name.
PetResFile inFolder(const std::string& path, const std::string& folder, const std::string& file) {
    const std::string name = file + std::string(platform::anim::kFileExtension);
    return {path + folder + "/" + name, folder + "_" + name};
}

}  // namespace

PetResFile PetResFile::motion(int motionType, int figuretype, int motionNumber) {
    // Any kind other than figure maps to portrait, so the caller has to check the type first, as
    // PetFigurePane::chooseMotion does.
    const std::string kind = motionType == Constant::PET_MOTION_TYPE_FIGURE ? "figure" : "portrait";
    return inFolder(Constant::PetFigure_MC_Path, kind,
                    std::to_string(figuretype) + "_" + std::to_string(motionNumber));
}

PetResFile PetResFile::rocket(int motionNumber) {
    // Rockets share the folder of the bodies; the prefix keeps "Rocket_7" apart from the body file
    // of pet 7.
    return inFolder(Constant::PetFigure_Res_Path, Constant::Pet_Resource_Type_Body,
                    "Rocket_" + std::to_string(motionNumber));
}

PetResFile PetResFile::body(int petId) {
    return inFolder(Constant::PetFigure_Res_Path, Constant::Pet_Resource_Type_Body,
                    std::to_string(petId));
}

PetResFile PetResFile::accessory(const std::string& itemType, int number) {
    return inFolder(Constant::PetFigure_Res_Path, itemType, std::to_string(number));
}

}  // namespace killpetfigure
