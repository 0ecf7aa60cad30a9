#include "zado/ui/tablechat/ViewPresentAccepterUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/TransparentShelterUI.h"

namespace zado::ui::tablechat {
namespace {

constexpr double kBoxWidth = 624;
constexpr double kBoxHeight = 600;
constexpr double kBoxLeft = 43;
constexpr double kBoxTop = 122;
constexpr double kCloseRightInset = 20;
constexpr double kCloseTop = 28;
constexpr double kRowX = 7;
constexpr double kRowStep = 90;

}  // namespace

ViewPresentAccepterUI::ViewPresentAccepterUI()
    : closeButton_(platform::ArtLibrary::create("MsgConfirmCloseBtnPic")),
      scrollBox_(std::make_shared<shell::ScrollBarTool>(nullptr, nullptr, nullptr, nullptr,
                                                        kBoxWidth, kBoxHeight)) {
    setName("viewPresentAccepterUI");
    auto background = platform::ArtLibrary::create("ViewAccepterBGPic");
    background->setName("ViewAccepterBGPic");
    background->setMouseEnabled(false);
    shell::DialogParts::addOnBackdrop(*this, std::make_shared<shell::TransparentShelterUI>(),
                                      background);
    closeButton_->setName("MsgConfirmCloseBtnPic");
    closeButton_->setPosition(
        background->x() + background->width() - kCloseRightInset - closeButton_->width(),
        background->y() + kCloseTop);
    scrollBox_->setPosition(background->x() + kBoxLeft, background->y() + kBoxTop);
    scrollBox_->setCartBody(list_);
    addChild(scrollBox_);
    addChild(closeButton_);
    closeTap_ = closeButton_->onTap([this] { shell::DialogParts::detach(*this); });
    for (std::size_t index = 0; index < kRows; ++index) {
        rows_[index] = std::make_shared<ViewPresentAccepterCellUI>();
        rows_[index]->setPosition(kRowX, kRowStep * static_cast<double>(index));
        rowTaps_[index] = rows_[index]->onTap([this, index] { pick(index); });
    }
}

void ViewPresentAccepterUI::showPlayerInfoList(const std::vector<std::string>& list) {
    // The choice stays: the gift's default recipient is one until a row is picked.
    list_->removeChildren();
    for (std::size_t index = 0; index < list.size() && index < kRows; ++index) {
        const std::string& entry = list[index];
        const std::size_t comma = entry.find(',');
        const std::string number = entry.substr(0, comma);
        const std::string name = comma == std::string::npos ? "" : entry.substr(comma + 1);
        auto& row = rows_[index];
        row->showViewAccepterCellBGPic();
        row->setPlayerNumberAndName(number, name.substr(0, name.find(',')));
        list_->addChild(row);
    }
    scrollBox_->setPosition(0.0);
    scrollBox_->setCartBody(list_);
}

void ViewPresentAccepterUI::initSelInfo() {
    selName_.clear();
    selNumber_.clear();
}

void ViewPresentAccepterUI::pick(std::size_t index) {
    const ViewPresentAccepterCellUI& row = *rows_[index];
    if (row.getSelName().empty() || row.getSelNumber().empty()) {
        return;
    }
    selName_ = row.getSelName();
    selNumber_ = row.getSelNumber();
    dispatchEvent(kClickViewPresentAccepterCellUI);
}

}  // namespace zado::ui::tablechat
