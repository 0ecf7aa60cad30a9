#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/xml/XmlNode.h"
#include "zado/web/ReplyFields.h"
#include "zado/web/WebReply.h"

namespace zado::web {

// The three ways a reply of the web service is read. No walk stops at its first match: where
// an element occurs twice, the later one counts.
class ReplyWalk {
public:
    // A list group: the text of its "c0" names it, its "c1" children with content are the
    // items in document order.
    struct List {
        std::string name;
        std::vector<std::string> items;
    };
    // One field of a group, as the row walk met it.
    using Entry = std::pair<std::string, std::string>;

    // The root's children, one level: each wanted name takes its element's value, "" for an
    // empty element. With a required root name that differs nothing is read; returns whether
    // the reply was read.
    static bool fieldWalk(const WebReply& reply, ReplyFields& fields,
                          std::string_view requiredRoot = {});

    // The root's children that have children are the groups, whatever their names; inside
    // each, the elements that have a first child are its fields (empty elements are skipped).
    // One set of values for the whole reply: a later group's field replaces an earlier one.
    static void rowWalk(const WebReply& reply, ReplyFields& fields);
    // One record per group, in document order, each starting from the blank given.
    static std::vector<ReplyFields> rowRecords(const WebReply& reply, const ReplyFields& blank);
    // Every field of every group, by name, in document order.
    static std::vector<Entry> rowEntries(const WebReply& reply);

    // The root's children whose first child is "c0".
    static std::vector<List> listWalk(const WebReply& reply);

private:
    template <typename OnField>
    static void forEachRowField(const platform::XmlNode& group, OnField onField);
};

}  // namespace zado::web
