/*
 * Reads values out of a parsed reply by walking the children of its root. The reads by name go
 * through visit(), which asks carries() first, so a reply with the wrong root leaves every target
 * untouched. The row readers work on an element that the caller already holds and do not look at
 * the root.
 */
#include "zado/web/LetterReply.h"

namespace zado::web {

LetterReply::LetterReply(std::string text, std::string_view expectedRoot)
    : reply_(std::move(text)), expectedRoot_(expectedRoot) {}

bool LetterReply::carries() const {
    return reply_.isReadable() && reply_.rootName() == expectedRoot_ && reply_.root().hasChildren();
}

void LetterReply::visit(const Visitor& visitor) const {
    if (!carries()) {
        return;
    }
    for (const platform::XmlNode& child : reply_.root().children()) {
        if (child.isElement()) {
            visitor(child.name(), child);
        }
    }
}

void LetterReply::read(std::initializer_list<Target> targets) const {
    visit([&targets](std::string_view name, const platform::XmlNode& element) {
        // The scan goes on after a match, so two targets may ask for the same name and both are
        // set.
        for (const auto& [wanted, target] : targets) {
            if (name == wanted) {
                *target = getNodeValue(element);
            }
        }
    });
}

std::string LetterReply::resultCode() const {
    std::string code;
    read({{kResultCode, &code}});
    return code;
}

std::vector<LetterReply::Row> LetterReply::rows(const platform::XmlNode& list) {
    std::vector<Row> rows;
    for (const platform::XmlNode& row : list.children()) {
        if (!row.isElement()) {
            continue;
        }
        rows.push_back(fieldsOf(row));
    }
    return rows;
}

LetterReply::Row LetterReply::fieldsOf(const platform::XmlNode& element) {
    Row fields;
    for (const platform::XmlNode& field : element.children()) {
        if (field.isElement()) {
            // An element without text is entered as "", so an empty field can be told from an
            // absent one.
            fields[std::string(field.name())] = getNodeValue(field);
        }
    }
    return fields;
}

}  // namespace zado::web
