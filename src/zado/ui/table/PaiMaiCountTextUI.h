#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "zado/ui/table/StatusTextUI.h"

namespace zado::ui::table {

// The badge with the player's own place in the microphone queue.
class PaiMaiCountTextUI : public platform::Sprite {
public:
    PaiMaiCountTextUI();
    std::string className() const override { return "PaiMaiCountTextUI"; }

    void setUIText(int place);
    std::string text() const { return number_->text(); }

private:
    std::shared_ptr<StatusTextUI> number_;
};

}  // namespace zado::ui::table
