#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "platform/display/Sprite.h"
#include "zado/ui/shell/RoomTypeRow.h"
#include "zado/ui/shell/RoomTypeTable.h"

namespace zado::ui::shell {

// The room-type screen: voice rooms and text rooms under their titles, each row with its
// occupancy. Its rows and titles are fixed when it is built, by the edition and the number of
// open voice rooms of that moment. A chosen row raises its event ("ClickSelect1Btn",
// "ClickSelect2Btn", "ClickSelect5Btn", "ClickText1Btn").
class SelectGameTypeUI : public platform::Sprite {
public:
    SelectGameTypeUI();
    std::string className() const override { return "SelectGameTypeUI"; }

    // Applies the occupancy entries (room key, player count as sent) in order; a key that no
    // built row has changes nothing.
    void setPeopleCountPerRoom(std::span<const std::pair<std::string, std::string>> roomList);

    // The stored count of the row that stands for the room in the other editions, or in the
    // Palvex edition; 0 for any other room id.
    int getCount(int roomId) const;
    int getPalvexCount(int roomId) const;

    // The built row, or nullptr.
    const RoomTypeRow* row(RoomTypeTable::Row row) const;

private:
    void addTitle(const std::string& symbol, double y);
    void addRow(const RoomTypeTable::RowLook& look, double y);
    int countOfRoom(int roomId, bool palvex) const;

    bool palvex_;
    std::map<RoomTypeTable::Row, std::shared_ptr<RoomTypeRow>> rows_;
};

}  // namespace zado::ui::shell
