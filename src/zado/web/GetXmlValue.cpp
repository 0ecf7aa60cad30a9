/*
 * Reads one shop page: it checks the document, takes the paging values by position, then walks all
 * the root's children and sorts the item groups into two lists. Each list has its own field table,
 * because the two record types read the same element names differently. A failed check gives no
 * catalogue at all, while a page without items gives one with empty lists.
 */
#include "zado/web/GetXmlValue.h"

#include "zado/web/RowFields.h"
#include "zado/web/WebReply.h"

namespace zado::web {
namespace {

using entity::GameItemsEntity;
using entity::PropItemsEntity;

using GameItemsFields = RowFields<GameItemsEntity>;
using PropItemsFields = RowFields<PropItemsEntity>;

// Prices are reals here and whole numbers in the prop table: a "jiage1" of 12.5 stays 12.5 for an
// outfit item and becomes 12 for a prop card.
const GameItemsFields kGameItemsFields = GameItemsFields::withItemFields({
    GameItemsFields::whole<&GameItemsEntity::setId>("GameItemsId"),
    GameItemsFields::real<&GameItemsEntity::setJiaGe1>("jiage1"),
    GameItemsFields::real<&GameItemsEntity::setJiaGe2>("jiage2"),
    GameItemsFields::real<&GameItemsEntity::setJiaGe3>("jiage3"),
    GameItemsFields::whole<&GameItemsEntity::setSilverJiaGe1>("silverjiage1"),
    GameItemsFields::whole<&GameItemsEntity::setSilverJiaGe2>("silverjiage2"),
    GameItemsFields::whole<&GameItemsEntity::setTuijianflg>("tuijianflg"),
    GameItemsFields::text<&GameItemsEntity::setShuoMing>("shuoming"),
});

// Built without withItemFields, so the entries listed here are all that a prop card is read from.
const PropItemsFields kPropItemsFields({
    PropItemsFields::whole<&PropItemsEntity::setId>("GameItemsId"),
    PropItemsFields::whole<&PropItemsEntity::setPropType>("type"),
    PropItemsFields::text<&PropItemsEntity::setPropName>("name"),
    PropItemsFields::whole<&PropItemsEntity::setJiaGe1>("jiage1"),
    PropItemsFields::whole<&PropItemsEntity::setJiaGe2>("jiage2"),
    PropItemsFields::whole<&PropItemsEntity::setJiaGe3>("jiage3"),
    PropItemsFields::whole<&PropItemsEntity::setSilverJiaGe1>("silverjiage1"),
    PropItemsFields::whole<&PropItemsEntity::setSilverJiaGe2>("silverjiage2"),
    PropItemsFields::whole<&PropItemsEntity::setTuiJian>("tuijianflg"),
    PropItemsFields::text<&PropItemsEntity::setPropShuoMing>("shuoming"),
});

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
    // Both position and name must fit. If the total stands second, it is not searched for and
    // totalPage stays "".
    if (first.name() == "totalPage") {
        catalogue.totalPage = WebReply::getNodeValue(first);
    }
    if (second.name() == "current") {
        catalogue.current = WebReply::getNodeValue(second);
    }
    // Starts again at the first child, so a reply that opens with item groups instead of paging
    // values loses no item. The paging elements pass through here too, but match neither group
    // name.
    for (const platform::XmlNode& group : reply.root().children()) {
        if (!group.hasChildren()) {
            continue;
        }
        if (group.name() == "GameItems") {
            catalogue.gameItems.push_back(kGameItemsFields.read(group));
        } else if (group.name() == "GameItemsDaoJu") {
            catalogue.propItems.push_back(kPropItemsFields.read(group));
        }
    }
    return catalogue;
}

}  // namespace zado::web
