#pragma once

#include <string>
#include <utility>

#include "zado/util/FamilyTableRegistry.h"

namespace zado::util {

// The family-table lookups of a room-table catalogue. Each catalogue that derives from it gets
// a registry of its own, so the voice and the text rooms never share entries.
template <typename Catalogue>
class FamilyTableCatalogue {
public:
    static inline FamilyTableRegistry FAMILY_TABLE_ARR;

    static void setFamilyTableText(int tableId, int familyId, std::string familyTableName,
                                   std::string gameVersion) {
        FAMILY_TABLE_ARR.add(tableId, familyId, std::move(familyTableName), std::move(gameVersion));
    }
    static std::string getFamilyTableTextByTableId(int tableId) {
        return FAMILY_TABLE_ARR.familyTableName(tableId);
    }
    static bool isFamilyTable(int tableId) { return FAMILY_TABLE_ARR.isFamilyTable(tableId); }
    static int getFamilyIdByTableId(int tableId) { return FAMILY_TABLE_ARR.familyId(tableId); }
    static std::string getFamilyVersionByTableId(int tableId) {
        return FAMILY_TABLE_ARR.gameVersion(tableId);
    }
};

}  // namespace zado::util
