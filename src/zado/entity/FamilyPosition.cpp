/*
 * Reads a position code as a number, or as a display name by exact text match, so "01" is shown as
 * "成员".
 */
#include "zado/entity/FamilyPosition.h"

#include "zado/util/NumberText.h"

namespace zado::entity {

int FamilyPosition::of(std::string_view code) {
    return util::NumberText::toInt32(util::NumberText::toNumber(code));
}

std::string FamilyPosition::newPositionName(std::string_view code) {
    if (code == "1") {
        return "族长";
    }
    if (code == "2") {
        return "副族长";
    }
    if (code == "3") {
        return "精英";
    }
    return "成员";
}

}  // namespace zado::entity
