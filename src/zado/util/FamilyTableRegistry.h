#pragma once

#include <string>
#include <vector>

namespace zado::util {

// Tables that belong to a family, in the order in which they were added. Lookups answer from
// the first entry of a table; nothing in the client adds entries, so in practice every lookup
// gives its default.
class FamilyTableRegistry {
public:
    struct Entry {
        int tableId = 0;
        int familyId = -1;  // -1: the entry belongs to no family
        std::string familyTableName;
        std::string gameVersion;  // the rule version, "3.0", "4.0" or "7.0"
    };

    // Appends an entry, even when the table already has one.
    void add(int tableId, int familyId, std::string familyTableName, std::string gameVersion);
    // The first entry's name, or the empty text.
    std::string familyTableName(int tableId) const;
    // True when some entry of the table has a family.
    bool isFamilyTable(int tableId) const;
    // The first entry's family id, or -1.
    int familyId(int tableId) const;
    // The first entry's rule version, or the empty text.
    std::string gameVersion(int tableId) const;
    void clear() { entries_.clear(); }

private:
    const Entry* firstEntry(int tableId) const;

    std::vector<Entry> entries_;
};

}  // namespace zado::util
