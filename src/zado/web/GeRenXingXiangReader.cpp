#include "zado/web/GeRenXingXiangReader.h"

#include <string_view>
#include <utility>

#include "zado/util/NumberText.h"
#include "zado/web/WebReply.h"

namespace zado::web {
namespace {

using entity::GeRenXingXiangEntity;
using util::NumberText;

int32_t wholeOf(const std::string& text) {
    return NumberText::toInt32(NumberText::toNumber(text));
}

// An element given twice sets its field twice: the later value wins.
void store(GeRenXingXiangEntity& row, std::string_view name, std::string value) {
    if (name == "wpid") {
        row.setId(wholeOf(value));
    } else if (name == "uid") {
        row.setUid(wholeOf(value));
    } else if (name == "gameitemsid") {
        row.setGameItemsId(wholeOf(value));
    } else if (name == "itemdate") {
        row.setItemDate(std::move(value));
    } else if (name == "itemdetail") {
        row.setItemDetail(std::move(value));
    } else if (name == "itemtype") {
        row.setItemType(std::move(value));
    } else if (name == "itemnumber") {
        row.setItemNumber(wholeOf(value));
    } else if (name == "itemname") {
        row.setItemName(std::move(value));
    } else if (name == "yuanxing") {
        row.setYuanXing(wholeOf(value));
    }
}

}  // namespace

std::vector<GeRenXingXiangEntity> GeRenXingXiangReader::read(const std::string& reply) {
    std::vector<GeRenXingXiangEntity> rows;
    const WebReply parsed(reply);
    if (!parsed.isWhole() || parsed.rootName() != "root") {
        return rows;
    }
    for (const platform::XmlNode& group : parsed.root().children()) {
        if (!group.isElement() || !group.hasChildren()) {
            continue;
        }
        GeRenXingXiangEntity& row = rows.emplace_back();
        for (const platform::XmlNode& field : group.children()) {
            if (field.isElement()) {
                store(row, field.name(), WebReply::getNodeValue(field));
            }
        }
    }
    return rows;
}

}  // namespace zado::web
