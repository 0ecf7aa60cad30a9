#include "zado/userplayer/TableContext.h"

#include <stdexcept>
#include <utility>

namespace zado::userplayer {

TableContext::TableContext(entity::UserTableEntity& table,
                           const std::shared_ptr<entity::UserEntity>& me,
                           const std::shared_ptr<ui::table::TableScreen>& screen, Send send,
                           Prompt prompt)
    : table_(table), me_(me), screen_(screen), send_(std::move(send)), prompt_(std::move(prompt)) {}

entity::UserEntity& TableContext::player() const {
    if (!me_) {
        throw std::logic_error("no player at the table");
    }
    return *me_;
}

ui::table::TableScreen& TableContext::screen() const {
    if (!screen_) {
        throw std::logic_error("the table screen was not built");
    }
    return *screen_;
}

bool TableContext::owner() const {
    const int chair = table_.getChairId();
    return chair != -1 && chair == table_.getFangZhu();
}

}  // namespace zado::userplayer
