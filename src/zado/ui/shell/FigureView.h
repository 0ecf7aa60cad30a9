#pragma once

#include <string>

#include "platform/display/Sprite.h"
#include "zado/entity/FigureDescriptor.h"

namespace zado::ui::shell {

// A view that draws a player's figure, as the shared dialogs hold it: the figure widget is
// built by the owner of the dialog and handed in.
class FigureView : public platform::Sprite {
public:
    // The content-server address and the descriptor less its background.
    virtual void createRenWu(const std::string& cdnUrl, const entity::FigureParts& parts) = 0;
};

}  // namespace zado::ui::shell
