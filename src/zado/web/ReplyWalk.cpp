/*
 * Turns the children of a reply's root into fields, records, entries or lists. fieldWalk() reads
 * one level and tells the caller whether it read; the row walks go one level deeper, let
 * forEachRowField() pick the fields, and differ in where they put each one.
 */
#include "zado/web/ReplyWalk.h"

namespace zado::web {

// An empty element is passed over, so it can neither clear a field set by an earlier group nor
// appear among the entries.
template <typename OnField>
void ReplyWalk::forEachRowField(const platform::XmlNode& group, OnField onField) {
    for (const platform::XmlNode field : group.children()) {
        if (field.isElement() && field.hasChildren()) {
            onField(field.name(), WebReply::getNodeValue(field));
        }
    }
}

bool ReplyWalk::fieldWalk(const WebReply& reply, ReplyFields& fields,
                          std::string_view requiredRoot) {
    // An empty required name accepts any root.
    if (!reply.isReadable() || (!requiredRoot.empty() && reply.rootName() != requiredRoot)) {
        return false;
    }
    for (const platform::XmlNode child : reply.root().children()) {
        if (child.isElement()) {
            // Here, unlike in the row walks, an empty element is stored as "" and replaces an
            // earlier value.
            fields.store(child.name(), WebReply::getNodeValue(child));
        }
    }
    return true;
}

void ReplyWalk::rowWalk(const WebReply& reply, ReplyFields& fields) {
    for (const platform::XmlNode group : reply.root().children()) {
        forEachRowField(group, [&fields](std::string_view name, std::string value) {
            fields.store(name, std::move(value));
        });
    }
}

std::vector<ReplyFields> ReplyWalk::rowRecords(const WebReply& reply, const ReplyFields& blank) {
    std::vector<ReplyFields> records;
    for (const platform::XmlNode group : reply.root().children()) {
        if (!group.isElement() || !group.hasChildren()) {
            continue;
        }
        // The reference holds only until the next emplace_back, so it is used up within this turn.
        // A group whose fields are all empty still gives a record, equal to the blank.
        ReplyFields& record = records.emplace_back(blank);
        forEachRowField(group, [&record](std::string_view name, std::string value) {
            record.store(name, std::move(value));
        });
    }
    return records;
}

std::vector<ReplyWalk::Entry> ReplyWalk::rowEntries(const WebReply& reply) {
    std::vector<Entry> entries;
    for (const platform::XmlNode group : reply.root().children()) {
        forEachRowField(group, [&entries](std::string_view name, std::string value) {
            entries.emplace_back(std::string(name), std::move(value));
        });
    }
    return entries;
}

std::vector<ReplyWalk::List> ReplyWalk::listWalk(const WebReply& reply) {
    std::vector<List> lists;
    for (const platform::XmlNode group : reply.root().children()) {
        const platform::XmlNode head = group.firstChild();
        // Only the very first child is looked at, so a group with another element before its "c0"
        // is passed over. An empty "c0" still opens a list, named "".
        if (!head.isElement() || head.name() != "c0") {
            continue;
        }
        List& list = lists.emplace_back(List{WebReply::getNodeValue(head), {}});
        for (platform::XmlNode item = head.nextSibling(); item; item = item.nextSibling()) {
            if (item.isElement() && item.name() == "c1" && item.hasChildren()) {
                list.items.push_back(WebReply::getNodeValue(item));
            }
        }
    }
    return lists;
}

}  // namespace zado::web
