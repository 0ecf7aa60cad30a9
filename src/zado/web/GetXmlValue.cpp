#include "zado/web/GetXmlValue.h"

#include <string_view>
#include <utility>

#include "zado/util/NumberText.h"
#include "zado/web/WebReply.h"

namespace zado::web {
namespace {

using entity::GameItemsEntity;
using entity::PropItemsEntity;
using util::NumberText;

// An element given twice sets its field twice: the later value wins.
void store(GameItemsEntity& row, std::string_view name, std::string value) {
    if (name == "GameItemsId") {
        row.setId(NumberText::toWhole(value));
    } else if (name == "yuanxing") {
        row.setYuanXing(NumberText::toWhole(value));
    } else if (name == "itemtype") {
        row.setItemType(std::move(value));
    } else if (name == "itemnumber") {
        row.setItemNumber(NumberText::toWhole(value));
    } else if (name == "itemname") {
        row.setItemName(std::move(value));
    } else if (name == "jiage1") {
        row.setJiaGe1(NumberText::toNumber(value));
    } else if (name == "jiage2") {
        row.setJiaGe2(NumberText::toNumber(value));
    } else if (name == "jiage3") {
        row.setJiaGe3(NumberText::toNumber(value));
    } else if (name == "silverjiage1") {
        row.setSilverJiaGe1(NumberText::toWhole(value));
    } else if (name == "silverjiage2") {
        row.setSilverJiaGe2(NumberText::toWhole(value));
    } else if (name == "tuijianflg") {
        row.setTuijianflg(NumberText::toWhole(value));
    } else if (name == "shuoming") {
        row.setShuoMing(std::move(value));
    }
}

void store(PropItemsEntity& row, std::string_view name, std::string value) {
    if (name == "GameItemsId") {
        row.setId(NumberText::toWhole(value));
    } else if (name == "type") {
        row.setPropType(NumberText::toWhole(value));
    } else if (name == "name") {
        row.setPropName(std::move(value));
    } else if (name == "jiage1") {
        row.setJiaGe1(NumberText::toWhole(value));
    } else if (name == "jiage2") {
        row.setJiaGe2(NumberText::toWhole(value));
    } else if (name == "jiage3") {
        row.setJiaGe3(NumberText::toWhole(value));
    } else if (name == "silverjiage1") {
        row.setSilverJiaGe1(NumberText::toWhole(value));
    } else if (name == "silverjiage2") {
        row.setSilverJiaGe2(NumberText::toWhole(value));
    } else if (name == "tuijianflg") {
        row.setTuiJian(NumberText::toWhole(value));
    } else if (name == "shuoming") {
        row.setPropShuoMing(std::move(value));
    }
}

template <typename Row>
void readRow(const platform::XmlNode& group, std::vector<Row>& rows) {
    Row& row = rows.emplace_back();
    WebReply::forEachField(group, [&row](std::string_view name, std::string value) {
        store(row, name, std::move(value));
    });
}

}  // namespace

std::optional<ShopCatalogue> GetXmlValue::LoadXml(const std::string& xmlStr) {
    const WebReply reply(xmlStr);
    if (!reply.isWhole() || reply.rootName() != "root") {
        return std::nullopt;
    }
    const platform::XmlNode first = reply.root().firstChild();
    if (!first) {
        return std::nullopt;
    }
    const platform::XmlNode second = first.nextSibling();
    if (!second) {
        return std::nullopt;
    }
    ShopCatalogue catalogue;
    if (first.name() == "totalPage") {
        catalogue.totalPage = WebReply::getNodeValue(first);
    }
    if (second.name() == "current") {
        catalogue.current = WebReply::getNodeValue(second);
    }
    for (const platform::XmlNode& group : reply.root().children()) {
        if (!group.hasChildren()) {
            continue;
        }
        if (group.name() == "GameItems") {
            readRow(group, catalogue.gameItems);
        } else if (group.name() == "GameItemsDaoJu") {
            readRow(group, catalogue.propItems);
        }
    }
    return catalogue;
}

}  // namespace zado::web
