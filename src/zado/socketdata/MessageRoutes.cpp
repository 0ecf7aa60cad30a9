/*
 * Keeps one handler for each message kind and passes every message to the handler of its kind.
 * `add` puts the handler into a shared table and returns a handle that takes it out again, and
 * `route` looks it up on each message. The table has the only lasting hold on a handler; the
 * handles refer to table and handler weakly.
 */
#include "zado/socketdata/MessageRoutes.h"

#include <stdexcept>
#include <utility>

#include "platform/log/Log.h"

namespace zado::socketdata {

MessageRoutes::MessageRoutes() : table_(std::make_shared<Table>()) {}

platform::Subscription MessageRoutes::add(std::string kind, Handler handler) {
    auto slot = std::make_shared<const Handler>(std::move(handler));
    // emplace leaves an existing row alone, so the first handler stays in place when the exception
    // is thrown. The kind is copied here because the message and the handle still need it.
    const auto [row, added] = table_->emplace(kind, slot);
    if (!added) {
        throw std::logic_error("message kind " + kind + " has a handler already");
    }
    // A weak reference lets a handle outlive the routes: once the table is gone, its removal does
    // nothing.
    std::weak_ptr<Table> weakTable = table_;
    std::weak_ptr<const Handler> weakSlot = slot;
    return platform::Subscription([weakTable, weakSlot, kind = std::move(kind)] {
        const auto table = weakTable.lock();
        if (!table) {
            return;
        }
        // Only the registration that this handle made is taken out.
        if (const auto row = table->find(kind);
            row != table->end() && row->second == weakSlot.lock()) {
            table->erase(row);
        }
    });
}

bool MessageRoutes::handles(std::string_view kind) const {
    return table_->find(kind) != table_->end();
}

std::vector<std::string> MessageRoutes::kinds() const {
    std::vector<std::string> names;
    names.reserve(table_->size());
    for (const auto& row : *table_) {
        names.push_back(row.first);
    }
    return names;
}

void MessageRoutes::route(const ParsedMessage& message) const {
    const auto row = table_->find(message.kind());
    if (row == table_->end()) {
        ZADO_LOG(Debug, "game socket: dropped " << message.kind() << ", no handler for it");
        return;
    }
    // Held for the call: a handler may take its own registration out.
    const std::shared_ptr<const Handler> handler = row->second;
    (*handler)(message);
}

}  // namespace zado::socketdata
