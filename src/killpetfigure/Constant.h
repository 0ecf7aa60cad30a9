#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "zado/util/ZadoGameConst.h"

namespace killpetfigure {

// The fixed tables of the pet package: where its files lie on the content server, the item
// type words, which motions stand still or loop, the pets and the tint colours.
class Constant {
public:
    static inline const std::string PetFigure_MC_Path =
        "/web/resources/images/ZadoPetFigureRes/mc/";
    static inline const std::string PetFigure_Res_Path =
        "/web/resources/images/ZadoPetFigureRes/res/";

    static inline const std::string Pet_Resource_Type_Body = "Body";
    static inline const std::string Pet_Resource_Type_HairAcss = "HairAcss";
    static inline const std::string Pet_Resource_Type_FaceAcss = "FaceAcss";
    static inline const std::string Pet_Resource_Type_FaceChar = "FaceChar";
    static inline const std::string Pet_Resource_Type_BodyAcss = "BodyAcss";

    static constexpr int PET_MOTION_TYPE_PORTRAIT =
        zado::util::ZadoGameConst::PET_MOTION_TYPE_PORTRAIT;
    static constexpr int PET_MOTION_TYPE_FIGURE = zado::util::ZadoGameConst::PET_MOTION_TYPE_FIGURE;
    // The figure motions that go out and come back, each played with the rocket file of its
    // number.
    static constexpr int PET_FIGURE_MOTION_NUMBER_RISK_GOOUT = 10;
    static constexpr int PET_FIGURE_MOTION_NUMBER_RISK_GOBACK = 11;
    static constexpr std::array<int, 1> PET_MOTION_TYPE_STATIC_MC_ARR{0};
    static constexpr std::array<int, 2> PET_MOTION_TYPE_FLOOP_MC_ARR{1, 2};

    struct PetInfo {
        int id;
        int figuretype;
    };
    static const std::array<PetInfo, 24> PET_INFO_CONST_ARY;
    static constexpr int kColorCount = 110;

    // 0 for an id of 0 or less or without a row.
    static int getFigureTypeByPetId(int petId);
    static bool isStaticMotion(int motionNumber);
    static bool isFloopMotion(int motionNumber);
    // The colour (0xRRGGBB) of a colour id of AllColorInfo, none for an id without an entry.
    static std::optional<uint32_t> colorOf(int colorId);
};

}  // namespace killpetfigure
