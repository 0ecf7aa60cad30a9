#include "zado/web/GeRenXingXiangReader.h"

#include <string_view>
#include <utility>

#include "zado/util/NumberText.h"
#include "zado/web/WebReply.h"

namespace zado::web {
namespace {

using entity::GeRenXingXiangEntity;
using util::NumberText;

// An element given twice sets its field twice: the later value wins.
void store(GeRenXingXiangEntity& row, std::string_view name, std::string value) {
    if (name == "wpid") {
        row.setId(NumberText::toWhole(value));
    } else if (name == "uid") {
        row.setUid(NumberText::toWhole(value));
    } else if (name == "gameitemsid") {
        row.setGameItemsId(NumberText::toWhole(value));
    } else if (name == "itemdate") {
        row.setItemDate(std::move(value));
    } else if (name == "itemdetail") {
        row.setItemDetail(std::move(value));
    } else if (name == "itemtype") {
        row.setItemType(std::move(value));
    } else if (name == "itemnumber") {
        row.setItemNumber(NumberText::toWhole(value));
    } else if (name == "itemname") {
        row.setItemName(std::move(value));
    } else if (name == "yuanxing") {
        row.setYuanXing(NumberText::toWhole(value));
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
        WebReply::forEachField(group, [&row](std::string_view name, std::string value) {
            store(row, name, std::move(value));
        });
    }
    return rows;
}

}  // namespace zado::web
