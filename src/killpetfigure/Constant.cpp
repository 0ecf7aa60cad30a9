/*
 * Holds the colour and pet tables and answers lookups in them. Pet rows are generated from a
 * repeating pattern and searched by id, whereas colours are reached directly by position. An
 * unknown pet gives 0 and an unknown colour gives no value, so callers can pass ids without
 * checking them first.
 */
#include "killpetfigure/Constant.h"

#include <algorithm>

namespace killpetfigure {

namespace {

// Eleven hue families of ten shades, each from dark to light: red, orange-red, amber, yellow,
// yellow-green, teal, blue, violet, magenta, rose, and a grey scale that ends in white.
constexpr std::array<uint32_t, Constant::kColorCount> kAllColorInfo{
    0x780000, 0x910000, 0xAD0000, 0xBD1919, 0xC23434, 0xD14B4B, 0xD95757, 0xE36B6B, 0xFA9696,
    0xFFCCCC, 0x782800, 0x913000, 0xAD3A00, 0xBD4F19, 0xC26334, 0xD1784B, 0xD98257, 0xE3936B,
    0xFAB796, 0xFFDDCC, 0x785000, 0x916100, 0xAD7400, 0xBD8619, 0xC29334, 0xD1A44B, 0xD9AD57,
    0xE3BB6B, 0xFAD996, 0xFFEECC, 0x787800, 0x919100, 0xADAD00, 0xBDBD00, 0xC2C200, 0xD1D100,
    0xD9D900, 0xE3E300, 0xFAFA00, 0xFFFF00, 0x507800, 0x619100, 0x74AD00, 0x7EBD00, 0x81C200,
    0x8BD100, 0x90D900, 0x97E300, 0xA7FA00, 0xAAFF00, 0x00786A, 0x009180, 0x00AD99, 0x19BDAA,
    0x34C2B1, 0x4BD1C1, 0x57D9CA, 0x6BE3D5, 0x96FAEE, 0xCCFFF9, 0x005078, 0x006191, 0x0074AD,
    0x1986BD, 0x3493C2, 0x4BA4D1, 0x57ADD9, 0x6BBBE3, 0x96D9FA, 0xCCEEFF, 0x3C0078, 0x490091,
    0x5700AD, 0x6B19BD, 0x7B34C2, 0x8E4BD1, 0x9857D9, 0xA76BE3, 0xC896FA, 0xE6CCFF, 0x780078,
    0x910091, 0xAD00AD, 0xBD19BD, 0xC234C2, 0xD14BD1, 0xD957D9, 0xE36BE3, 0xFA96FA, 0xFFCCFF,
    0x780032, 0x91003D, 0xAD0048, 0xBD195D, 0xC2346F, 0xD14B83, 0xD9578D, 0xE36B9D, 0xFA96C0,
    0xFFCCE1, 0x262626, 0x424242, 0x4A4A4A, 0x5C5C5C, 0x6E6E6E, 0x8F8F8F, 0xA3A3A3, 0xBABABA,
    0xD6D6D6, 0xFFFFFF};

// Figure types run 1, 1, 2, 3 and repeat: pets of one type share their motion files.
constexpr std::array<Constant::PetInfo, 24> makePetTable() {
    constexpr std::array<int, 4> kCycle{1, 1, 2, 3};
    std::array<Constant::PetInfo, 24> table{};
    // Ids start at 1 but the cycle is read from index 0: index 5 gives pet 6 with type kCycle[1] =
    // 1, and index 23 gives pet 24 with type kCycle[3] = 3.
    for (int index = 0; index < 24; ++index) {
        table[static_cast<std::size_t>(index)] = {index + 1,
                                                  kCycle[static_cast<std::size_t>(index % 4)]};
    }
    return table;
}

}  // namespace

// Computed at compile time, so the table is ready even for static initialisers in other source
// files.
const std::array<Constant::PetInfo, 24> Constant::PET_INFO_CONST_ARY = makePetTable();

int Constant::getFigureTypeByPetId(int petId) {
    if (petId <= 0) {
        return 0;
    }
    // Matched by id rather than position, so rows may be reordered or left out. Pet 4 gives type
    // 3; pet 25 has no row and gives 0.
    const auto row = std::find_if(PET_INFO_CONST_ARY.begin(), PET_INFO_CONST_ARY.end(),
                                  [petId](const PetInfo& info) { return info.id == petId; });
    return row == PET_INFO_CONST_ARY.end() ? 0 : row->figuretype;
}

bool Constant::isStaticMotion(int motionNumber) {
    return std::ranges::find(PET_MOTION_TYPE_STATIC_MC_ARR, motionNumber) !=
           PET_MOTION_TYPE_STATIC_MC_ARR.end();
}

// Motions 1 and 2 qualify. The go-out and come-back motions 10 and 11 are neither static nor
// looping.
bool Constant::isFloopMotion(int motionNumber) {
    return std::ranges::find(PET_MOTION_TYPE_FLOOP_MC_ARR, motionNumber) !=
           PET_MOTION_TYPE_FLOOP_MC_ARR.end();
}

// Colour ids count from 1, hence the subtraction: 1 gives 0x780000, 11 starts the second family
// with 0x782800, and 110 gives 0xFFFFFF. Ids 0 and 111 give no value.
std::optional<uint32_t> Constant::colorOf(int colorId) {
    if (colorId < 1 || colorId > kColorCount) {
        return std::nullopt;
    }
    return kAllColorInfo[static_cast<std::size_t>(colorId - 1)];
}

}  // namespace killpetfigure
