/*
 * Splits a pet string into the texts of a look and reads item numbers and colour ids out of those
 * texts on demand. Reads and writes by type word both go through itemStrByType, which picks the
 * member, so a new type has to be added there.
 */
#include "killpetfigure/XingXiangEntity.h"

#include "killpetfigure/Constant.h"
#include "zado/util/NumberText.h"
#include "zado/util/TextParts.h"

namespace killpetfigure {

namespace {

int wholeNumber(std::string_view text) {
    return zado::util::NumberText::toInt32(zado::util::NumberText::toNumber(text));
}

}  // namespace

XingXiangEntity XingXiangEntity::fromPetString(std::string_view petFigureStr) {
    XingXiangEntity look;
    // "12:Body_3,HairAcss_45_6" gives the body text "12_3" and the hair text "45_6", from which
    // the number 45 and the colour id 6 are read later.
    const zado::util::TextParts pieces(petFigureStr, ':');
    const std::string_view petId = pieces.at(0);
    look.bodyStr_ = std::string(petId);
    const zado::util::TextParts items(pieces.at(1), ',');
    for (std::string_view item : items.all()) {
        if (item.empty()) {
            continue;
        }
        const std::size_t cut = item.find('_');
        const std::string_view type = item.substr(0, cut);
        const std::string_view rest =
            cut == std::string_view::npos ? std::string_view() : item.substr(cut + 1);
        if (type == Constant::Pet_Resource_Type_Body) {
            // The text is rebuilt from petId each time, so with "Body_3,Body_5" the second item
            // replaces the first instead of adding to it.
            look.bodyStr_ = std::string(petId) + "_" + std::string(rest);
        } else if (std::string* accessory = look.mutableItemStr(type)) {
            *accessory = std::string(rest);
        }
    }
    return look;
}

const std::string* XingXiangEntity::itemStrByType(std::string_view itemType) const {
    if (itemType == Constant::Pet_Resource_Type_Body) {
        return &bodyStr_;
    }
    if (itemType == Constant::Pet_Resource_Type_HairAcss) {
        return &hairAcssStr_;
    }
    if (itemType == Constant::Pet_Resource_Type_FaceAcss) {
        return &faceAcssStr_;
    }
    if (itemType == Constant::Pet_Resource_Type_FaceChar) {
        return &faceCharStr_;
    }
    if (itemType == Constant::Pet_Resource_Type_BodyAcss) {
        return &bodyAcssStr_;
    }
    return nullptr;
}

std::string* XingXiangEntity::mutableItemStr(std::string_view itemType) {
    // Dropping const is allowed here because this method is not const itself, so the member behind
    // the pointer may be changed.
    return const_cast<std::string*>(itemStrByType(itemType));
}

void XingXiangEntity::setItemStrByType(std::string_view itemType, std::string text) {
    if (std::string* held = mutableItemStr(itemType)) {
        *held = std::move(text);
    }
}

int XingXiangEntity::getItemNumberByType(std::string_view itemType) const {
    const std::string* text = itemStrByType(itemType);
    return text == nullptr ? 0 : wholeNumber(zado::util::TextParts(*text, '_').at(0));
}

int XingXiangEntity::getItemColorIdByType(std::string_view itemType) const {
    const std::string* text = itemStrByType(itemType);
    if (text == nullptr) {
        return -1;
    }
    const int colorId = wholeNumber(zado::util::TextParts(*text, '_').at(1));
    // A colour id of 0 counts as no colour, so "45_0" gives -1 just as "45" does.
    return colorId == 0 ? -1 : colorId;
}

}  // namespace killpetfigure
