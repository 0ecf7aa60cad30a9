#pragma once

#include <memory>
#include <optional>

#include "platform/display/Bitmap.h"
#include "platform/display/GpuListOf.h"
#include "platform/display/TextField.h"
#include "zado/ui/lobby/GameLobbyTableInfoCellUI.h"

namespace zado::ui::lobby {

// One row of the lobby's table list on the GPU layer: the bar (or the marked bar), the name,
// the people, the progress, the grade icon and the grade text of one table. The list reuses a
// row for other tables as it scrolls, so every drawing sets each element from the record alone.
class TableItemRenderer : public platform::GpuListOfRow<std::shared_ptr<GameLobbyTableInfoCellUI>> {
public:
    static constexpr uint32_t kWaitingColor = 0x00FF3C;
    static constexpr uint32_t kProgressColor = 0xFFFC00;

    TableItemRenderer();
    std::string className() const override { return "TableItemRenderer"; }

    // The info of the record drawn last, nothing before the first drawing.
    std::optional<GameLobbyTableInfoCellUI::TableInfo> getTableInfoObject() const;

protected:
    void showRecord(const std::shared_ptr<GameLobbyTableInfoCellUI>& record) override;

private:
    std::shared_ptr<platform::Bitmap> addBitmap(const char* symbol, double x, double y);
    std::shared_ptr<platform::TextField> addText(const char* name, double x, double width);

    std::shared_ptr<GameLobbyTableInfoCellUI> record_;
    std::shared_ptr<platform::Bitmap> bar_;
    std::shared_ptr<platform::Bitmap> markedBar_;
    std::shared_ptr<platform::TextField> name_;
    std::shared_ptr<platform::TextField> people_;
    std::shared_ptr<platform::TextField> progress_;
    std::shared_ptr<platform::Bitmap> civilianIcon_;
    std::shared_ptr<platform::Bitmap> sunIcon_;
    std::shared_ptr<platform::TextField> grade_;
};

}  // namespace zado::ui::lobby
