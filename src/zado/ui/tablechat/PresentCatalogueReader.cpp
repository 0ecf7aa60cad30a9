/*
 * Turns the reply's XML into gift rows in a single pass over the root's children, handing each
 * field element to store(), which picks the setter by element name. The result keeps "unreadable"
 * (nullopt) apart from "no gifts" (an empty list), since PresentOptionUI counts the second as
 * loaded.
 */
#include "zado/ui/tablechat/PresentCatalogueReader.h"

#include <string_view>

#include "zado/util/NumberText.h"
#include "zado/web/WebReply.h"

namespace zado::ui::tablechat {
namespace {

using entity::PresentItemsEntity;
using util::NumberText;

int32_t wholeOf(const std::string& text) {
    return NumberText::toInt32(NumberText::toNumber(text));
}

// An element given twice sets its field twice: the later value wins.
void store(PresentItemsEntity& row, std::string_view name, std::string value) {
    // Names are compared exactly and an unknown one is ignored. The gift's name comes from
    // "remark".
    if (name == "id") {
        row.setId(wholeOf(value));
    } else if (name == "type") {
        row.setType(wholeOf(value));
    } else if (name == "addknown") {
        row.setAddKnown(wholeOf(value));
    } else if (name == "addcharm") {
        row.setAddCharm(wholeOf(value));
    } else if (name == "price") {
        row.setPrice(NumberText::toReal(value));
    } else if (name == "addmoney") {
        row.setAddMoney(NumberText::toReal(value));
    } else if (name == "remark") {
        row.setName(std::move(value));
    } else if (name == "movieafterplayopt") {
        row.setMovieAfterPlayOpt(std::move(value));
    }
}

}  // namespace

std::optional<std::vector<PresentItemsEntity>> PresentCatalogueReader::read(
    const std::string& reply) {
    const web::WebReply parsed(reply);
    if (!parsed.isWhole()) {
        return std::nullopt;
    }
    std::vector<PresentItemsEntity> rows;
    if (parsed.rootName() != "root") {
        return rows;
    }
    for (const platform::XmlNode& group : parsed.root().children()) {
        // Text between the groups and groups without children are passed over, so they make no
        // blank rows.
        if (!group.isElement() || group.name() != "GamePresent" || !group.hasChildren()) {
            continue;
        }
        // The row exists before its fields are read: a group with no known field still yields a
        // row of default values.
        PresentItemsEntity& row = rows.emplace_back();
        for (const platform::XmlNode& field : group.children()) {
            if (field.isElement()) {
                store(row, field.name(), web::WebReply::getNodeValue(field));
            }
        }
    }
    return rows;
}

}  // namespace zado::ui::tablechat
