/*
 * Draws one table of the lobby list into bitmaps and text fields that the constructor builds once.
 * Each drawing then changes only their texts, colour and visibility, so a reused row needs no new
 * display objects. The record drawn last is kept and answers later questions about the row's
 * table. The pictures come from a cache that loads a symbol when a row first asks for it.
 */
#include "zado/ui/lobby/TableItemRenderer.h"

#include <map>
#include <string>

#include "platform/art/ArtLibrary.h"
#include "zado/ui/lobby/LobbyTableClasses.h"

namespace zado::ui::lobby {

namespace {

constexpr double kLineY = 27;
constexpr double kLineHeight = 34;
constexpr double kTextSize = 24;
constexpr uint32_t kTextColor = 0xFFFFFF;

// The row pictures, shared by every row of the process; each row makes its own views of them.
std::shared_ptr<const platform::Picture> sharedPicture(const std::string& symbol) {
    static std::map<std::string, std::shared_ptr<const platform::Picture>> pictures;
    // Indexing puts in a null pointer for a new symbol, so null here means not loaded yet.
    auto& picture = pictures[symbol];
    if (!picture) {
        picture = platform::ArtLibrary::picture(symbol);
    }
    return picture;
}

}  // namespace

// Members are initialised in their declaration order in the header, so that is also the order in
// which the children are added: both bars before the texts and icons.
TableItemRenderer::TableItemRenderer()
    : bar_(addBitmap("RoomBarPicBM", 0, 0)),
      markedBar_(addBitmap("RoomSelBarPicBM", 0, 0)),
      name_(addText("tableName", 20, 200)),
      people_(addText("tablePeople", 235, 120)),
      progress_(addText("tableProgress", 360, 130)),
      civilianIcon_(addBitmap("TableGradeMinPicBM", 510, kLineY)),
      sunIcon_(addBitmap("TableGradeSunPicBM", 510, kLineY)),
      grade_(addText("tableGrade", 540, 94)) {
    markedBar_->setVisible(false);
    civilianIcon_->setVisible(false);
    sunIcon_->setVisible(false);
}

std::optional<GameLobbyTableInfoCellUI::TableInfo> TableItemRenderer::getTableInfoObject() const {
    return record_ ? record_->getTableInfoObject() : std::nullopt;
}

void TableItemRenderer::showRecord(const std::shared_ptr<GameLobbyTableInfoCellUI>& record) {
    // A null record, or one without info, leaves the row and the kept record as they were.
    if (!record || !record->getTableInfoObject()) {
        return;
    }
    record_ = record;
    const auto& info = *record->getTableInfoObject();
    markedBar_->setVisible(record->getIsSelect());
    bar_->setVisible(!record->getIsSelect());
    name_->setText(info.tableText);
    people_->setText(std::to_string(info.renShu) + "/" + std::to_string(info.totalPlayer));
    // Starting from the field's current format keeps the size and alignment set by addText and
    // changes the colour alone.
    platform::TextFormat progressFormat = progress_->defaultTextFormat();
    progressFormat.color = info.youXiJinChengText == "等待开始" ? kWaitingColor : kProgressColor;
    progress_->setDefaultTextFormat(progressFormat);
    progress_->setText(info.youXiJinChengText);
    // Both icons stand at the same place. A grade that is neither of these two hides both and
    // shows just its text.
    civilianIcon_->setVisible(info.grade == LobbyTableClasses::kCivilian);
    sunIcon_->setVisible(info.grade == LobbyTableClasses::kSun);
    grade_->setText(info.tableGradeText);
}

std::shared_ptr<platform::Bitmap> TableItemRenderer::addBitmap(const char* symbol, double x,
                                                               double y) {
    auto bitmap = addChild(std::make_shared<platform::Bitmap>(sharedPicture(symbol)));
    bitmap->setName(symbol);
    bitmap->setPosition(x, y);
    return bitmap;
}

std::shared_ptr<platform::TextField> TableItemRenderer::addText(const char* name, double x,
                                                                double width) {
    auto field = addChild(std::make_shared<platform::TextField>());
    field->setName(name);
    platform::TextFormat format;
    format.size = kTextSize;
    format.color = kTextColor;
    format.align = platform::TextAlign::Center;
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setPosition(x, kLineY);
    field->setWidth(width);
    field->setHeight(kLineHeight);
    return field;
}

}  // namespace zado::ui::lobby
