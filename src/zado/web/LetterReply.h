#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/xml/XmlNode.h"
#include "zado/web/WebReply.h"

namespace zado::web {

// A reply to a family or forum request. It carries values only when its root has the name the
// screen expects ("r" for families, "root" for forums) and has children; the walk then visits
// every child of the root in document order and never stops early, so where a name occurs twice
// the later occurrence wins.
class LetterReply {
public:
    static constexpr std::string_view kFamilyRoot = "r";
    static constexpr std::string_view kForumRoot = "root";
    static constexpr std::string_view kResultCode = "a";

    // A row of a list element: its fields by name, the later occurrence winning.
    using Row = std::map<std::string, std::string, std::less<>>;
    using Visitor = std::function<void(std::string_view name, const platform::XmlNode& element)>;
    using Target = std::pair<std::string_view, std::string*>;

    LetterReply(std::string text, std::string_view expectedRoot);

    // False for a body that does not parse or has no root: its handler stops there.
    bool hasRoot() const { return reply_.isReadable(); }
    // Whether the root is the expected one and has children.
    bool carries() const;

    // Each child of the root, in order; nothing when the reply carries nothing.
    void visit(const Visitor& visitor) const;
    // Stores the value of each named child into its target; a name that the reply lacks leaves
    // its target as it was.
    void read(std::initializer_list<Target> targets) const;
    // The value of the root's child "a"; empty when there is none.
    std::string resultCode() const;

    // Every child of the list element is a row, whatever its name; each row's children are its
    // fields.
    static std::vector<Row> rows(const platform::XmlNode& list);
    // The children of one element as a row.
    static Row fieldsOf(const platform::XmlNode& element);
    // The text of the node's first child, or "" when it has none.
    static std::string getNodeValue(const platform::XmlNode& node) {
        return WebReply::getNodeValue(node);
    }

private:
    WebReply reply_;
    std::string expectedRoot_;
};

}  // namespace zado::web
