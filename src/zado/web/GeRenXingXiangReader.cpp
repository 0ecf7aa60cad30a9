/*
 * Reads the owned-items reply into entities by running each filled group under the root through
 * one field table. The same empty list stands for an unreadable reply and for a reply without
 * items, so a caller cannot tell them apart.
 */
#include "zado/web/GeRenXingXiangReader.h"

#include "zado/web/RowFields.h"
#include "zado/web/WebReply.h"

namespace zado::web {
namespace {

using entity::GeRenXingXiangEntity;

using Fields = RowFields<GeRenXingXiangEntity>;

// Each entry ties an element name to a setter and to the way its text is read, as a whole number
// or as text.
const Fields kFields = Fields::withItemFields({
    Fields::whole<&GeRenXingXiangEntity::setId>("wpid"),
    Fields::whole<&GeRenXingXiangEntity::setUid>("uid"),
    Fields::whole<&GeRenXingXiangEntity::setGameItemsId>("gameitemsid"),
    Fields::text<&GeRenXingXiangEntity::setItemDate>("itemdate"),
    Fields::text<&GeRenXingXiangEntity::setItemDetail>("itemdetail"),
});

}  // namespace

std::vector<GeRenXingXiangEntity> GeRenXingXiangReader::read(const std::string& reply) {
    std::vector<GeRenXingXiangEntity> rows;
    const WebReply parsed(reply);
    if (!parsed.isWhole() || parsed.rootName() != "root") {
        return rows;
    }
    for (const platform::XmlNode& group : parsed.root().children()) {
        // Passes over text between the items and over elements with nothing inside, which would
        // otherwise become blank items.
        if (!group.isElement() || !group.hasChildren()) {
            continue;
        }
        rows.push_back(kFields.read(group));
    }
    return rows;
}

}  // namespace zado::web
