#pragma once

#include <span>
#include "zado/socketdata/ParsedMessage.h"
#include "zado/userplayer/TableContext.h"
#include "zado/userplayer/TableRow.h"

namespace zado::userplayer {

// A marriage proposal made at the table: the proposal box, the player's consent and the
// server's announcement of the couple, whose seats then name each other as spouse.
class TableMarriage {
public:
    explicit TableMarriage(TableContext& context) : context_(context) {}

    // The kinds of table message this part takes.
    static std::span<const TableRow<TableMarriage>> rows();

    // "UserPropose": the box opens for the proposer.
    void userPropose(const socketdata::ParsedMessage& message);
    // "ClickAgreeMarry": the box was accepted (it has closed already).
    void clickAgreeMarry();
    // "UserMarrySuccess": the line in the table chat and the spouses of the couple's seats.
    void userMarrySuccess(const socketdata::ParsedMessage& message);

private:
    TableContext& context_;
};

}  // namespace zado::userplayer
