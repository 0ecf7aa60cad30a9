#pragma once

#include <functional>
#include <memory>
#include <string>

#include "zado/entity/UserEntity.h"
#include "zado/entity/UserTableEntity.h"
#include "zado/ui/table/TableScreen.h"
#include "zado/userplayer/PhaseClocks.h"

namespace zado::userplayer {

// The paid loudspeakers of the table: the small one reaches the whole server, the big one other
// areas too. A request is checked (text, beans, chat rate) and waits for the player's OK in its
// confirm box; only the OK, with the beans checked again, sends it. The server charges the beans.
class TableSpeakers {
public:
    using Send = std::function<void(const std::string&)>;
    using Prompt = std::function<void(const std::string&)>;

    TableSpeakers(entity::UserTableEntity& table, const std::shared_ptr<entity::UserEntity>& me,
                  const std::shared_ptr<ui::table::TableScreen>& screen, PhaseClocks& clocks,
                  Send send, Prompt prompt);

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

    entity::UserTableEntity& table_;
    const std::shared_ptr<entity::UserEntity>& me_;
    const std::shared_ptr<ui::table::TableScreen>& screen_;
    PhaseClocks& clocks_;
    Send send_;
    Prompt prompt_;
    std::string laBaChatStr_;
};

}  // namespace zado::userplayer
