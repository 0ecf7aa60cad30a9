#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/xml/XmlNode.h"
#include "zado/entity/ZadoFamilyApplyEntity.h"
#include "zado/entity/ZadoFamilyEntity.h"
#include "zado/entity/ZadoFamilyMemberEntity.h"
#include "zado/web/LetterReply.h"

namespace zado::web {

// What the family information reply tells: the player's position ("mp"), the player's family
// ("fi"), its members ("fami") and every family ("afi"). Data the reply lacks stays absent.
struct FamilyInfo {
    int myPosition = 0;
    std::optional<entity::ZadoFamilyEntity> family;
    std::optional<std::vector<entity::ZadoFamilyMemberEntity>> members;
    std::optional<std::vector<entity::ZadoFamilyEntity>> allFamilies;
};

// Reads the family records out of the family replies, by the elements each record's fields come
// from.
class FamilyInfoReply {
public:
    // Nothing for a reply without a root; a reply that carries nothing gives position 0.
    static std::optional<FamilyInfo> read(std::string text);

    // The own family from the children of "fi".
    static entity::ZadoFamilyEntity ownFamily(const platform::XmlNode& element);
    // A member from a row of "fami": the score "c" becomes the grade title.
    static entity::ZadoFamilyMemberEntity member(const LetterReply::Row& row);
    // A family from a row of "afi".
    static entity::ZadoFamilyEntity listedFamily(const LetterReply::Row& row);
    // The applicants of every "aai" of the reply, one after the other in document order: "a"
    // the name, "b" the score as sent, "c" the uid.
    static std::vector<entity::ZadoFamilyApplyEntity> applicants(const LetterReply& reply);
};

}  // namespace zado::web
