/*
 * Turns the letter-named elements of family replies into entity records. Tables pair an element
 * name with a setter, and one generic filler runs a row through the table chosen for it. The read
 * method hands each element it knows to the matching builder, while applicants makes its own pass
 * over a reply the caller has already parsed. A letter can mean different things in different
 * tables, so a row must meet the table made for its element.
 */
#include "zado/web/FamilyInfoReply.h"

#include <utility>

#include "zado/entity/FamilyPosition.h"
#include "zado/util/GradeCount.h"
#include "zado/util/NumberText.h"

namespace zado::web {
namespace {

// Points to a setter that takes its text by value; a setter with another parameter type cannot go
// in the tables.
template <typename Record>
using Setter = void (Record::*)(std::string);

template <typename Record>
struct FieldOf {
    const char* element;
    Setter<Record> set;
};

using entity::ZadoFamilyEntity;
using entity::ZadoFamilyMemberEntity;

// The letters differ from those of a list row: "e" is the notice here but the id there, and "f"
// the strength here but the order there. No entry sets an id.
constexpr FieldOf<ZadoFamilyEntity> kOwnFamilyFields[] = {
    {"a", &ZadoFamilyEntity::setFamilyname},       {"b", &ZadoFamilyEntity::setFamilynickname},
    {"c", &ZadoFamilyEntity::setFamilyleadername}, {"d", &ZadoFamilyEntity::setMembercount},
    {"e", &ZadoFamilyEntity::setFamilynotice},     {"f", &ZadoFamilyEntity::setStrength},
    {"g", &ZadoFamilyEntity::setFamilyorder},
};

// Element "b" of a list row is not read.
constexpr FieldOf<ZadoFamilyEntity> kListedFamilyFields[] = {
    {"a", &ZadoFamilyEntity::setFamilyname},  {"c", &ZadoFamilyEntity::setFamilyleadername},
    {"d", &ZadoFamilyEntity::setMembercount}, {"e", &ZadoFamilyEntity::setId},
    {"f", &ZadoFamilyEntity::setFamilyorder}, {"g", &ZadoFamilyEntity::setFamilynickname},
    {"h", &ZadoFamilyEntity::setStrength},    {"i", &ZadoFamilyEntity::setApplyFlag},
};

// Element "c" is left out because it must be converted before it is set; member does that.
constexpr FieldOf<ZadoFamilyMemberEntity> kMemberFields[] = {
    {"a", &ZadoFamilyMemberEntity::setNickname}, {"b", &ZadoFamilyMemberEntity::setPosition},
    {"d", &ZadoFamilyMemberEntity::setCharm},    {"e", &ZadoFamilyMemberEntity::setKnown},
    {"f", &ZadoFamilyMemberEntity::setUid},
};

using entity::ZadoFamilyApplyEntity;

constexpr FieldOf<ZadoFamilyApplyEntity> kApplicantFields[] = {
    {"a", &ZadoFamilyApplyEntity::setNickname},
    {"b", &ZadoFamilyApplyEntity::setGrade},
    {"c", &ZadoFamilyApplyEntity::setUid},
};

// Walks the table, not the row, so elements without an entry are ignored and a field the row lacks
// stays as the new record had it.
template <typename Record, std::size_t N>
Record filled(const LetterReply::Row& row, const FieldOf<Record> (&fields)[N]) {
    Record record;
    for (const auto& field : fields) {
        if (const auto found = row.find(field.element); found != row.end()) {
            (record.*field.set)(found->second);
        }
    }
    return record;
}

// Takes the maker as a plain function pointer, so member and listedFamily share the loop. An
// element without rows gives an empty list.
template <typename Record>
std::vector<Record> listOf(const platform::XmlNode& element,
                           Record (*make)(const LetterReply::Row&)) {
    std::vector<Record> records;
    for (const auto& row : LetterReply::rows(element)) {
        records.push_back(make(row));
    }
    return records;
}

}  // namespace

ZadoFamilyEntity FamilyInfoReply::ownFamily(const platform::XmlNode& element) {
    return filled(LetterReply::fieldsOf(element), kOwnFamilyFields);
}

ZadoFamilyMemberEntity FamilyInfoReply::member(const LetterReply::Row& row) {
    ZadoFamilyMemberEntity member = filled(row, kMemberFields);
    // The score goes from text to number to title. Without "c" the grade stays as the new record
    // had it.
    if (const auto score = row.find("c"); score != row.end()) {
        member.setGrade(util::GradeCount::getGradeName(util::NumberText::toNumber(score->second)));
    }
    return member;
}

ZadoFamilyEntity FamilyInfoReply::listedFamily(const LetterReply::Row& row) {
    return filled(row, kListedFamilyFields);
}

std::vector<ZadoFamilyApplyEntity> FamilyInfoReply::applicants(const LetterReply& reply) {
    std::vector<ZadoFamilyApplyEntity> found;
    reply.visit([&found](std::string_view name, const platform::XmlNode& element) {
        // Rows are appended, so several lists add up, whereas in read a repeated element replaces
        // the earlier one.
        if (name == "aai") {
            for (const auto& row : LetterReply::rows(element)) {
                found.push_back(filled(row, kApplicantFields));
            }
        }
    });
    return found;
}

std::optional<FamilyInfo> FamilyInfoReply::read(std::string text) {
    const LetterReply reply(std::move(text), LetterReply::kFamilyRoot);
    if (!reply.hasRoot()) {
        return std::nullopt;
    }
    FamilyInfo info;
    reply.visit([&info](std::string_view name, const platform::XmlNode& element) {
        if (name == "mp") {
            info.myPosition = entity::FamilyPosition::of(LetterReply::getNodeValue(element));
        } else if (name == "fi") {
            info.family = ownFamily(element);
        } else if (name == "fami") {
            // Assigning even an empty list makes the optional present, so a caller can tell an
            // element without rows from a missing one.
            info.members = listOf(element, &member);
        } else if (name == "afi") {
            info.allFamilies = listOf(element, &listedFamily);
        }
    });
    return info;
}

}  // namespace zado::web
