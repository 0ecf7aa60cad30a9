#pragma once

#include <functional>
#include <memory>
#include <string>

#include "zado/entity/UserEntity.h"
#include "zado/entity/UserTableEntity.h"
#include "zado/ui/table/TableScreen.h"
#include "zado/userplayer/TableContext.h"

namespace zado::userplayer {

// The paid loudspeakers of the table: the small one reaches the whole server, the big one other
// areas too. A request is checked (text, beans, chat rate) and waits for the player's OK in its
// confirm box; only the OK, with the beans checked again, sends it. The server charges the beans.
class TableSpeakers {
public:
    explicit TableSpeakers(TableContext& context);

    void sendXiaoLaBaInfo(const std::string& text);
    void sendDaLaBaInfo(const std::string& text);
    // The voice chat's own road to the small speaker, its checks passed: the text waits for
    // the OK of a box that names the small speaker alone.
    void awaitSmallSpeakerConfirm(const std::string& text);
    // The OK of each confirm box.
    void clickDiaXiaoLaBaBtnPic();
    void clickDiaDaLaBaBtnPic();

    const std::string& pendingText() const { return laBaChatStr_; }

    // What tells the two speakers apart.
    struct Speaker;

private:
    // Gives whether the request reached its confirm box.
    bool check(const Speaker& speaker, const std::string& text);
    void confirm(const Speaker& speaker, const std::string& message);
    double balance() const;
    ui::table::TableScreen& screen() const;

    TableContext& context_;
    std::string laBaChatStr_;
};

}  // namespace zado::userplayer
