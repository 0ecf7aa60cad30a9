/*
 * Sets up the single text field that the status texts share; the format is the field's default, so
 * it covers text set later.
 */
#include "zado/ui/table/StatusTextUI.h"

namespace zado::ui::table {

StatusTextUI::StatusTextUI(const platform::TextFormat& format, double width, double height)
    : field_(std::make_shared<platform::TextField>()) {
    field_->setName("text");
    field_->setDefaultTextFormat(format);
    field_->setSelectable(false);
    field_->setWidth(width);
    field_->setHeight(height);
    field_->setMouseEnabled(false);
    addChild(field_);
}

}  // namespace zado::ui::table
