#pragma once

#include <string>
#include <string_view>

#include "zado/ui/tablechat/PlainChatContentText.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::tablechat {

// The table's bottom log of table chat and judge lines, for the catalogue of its variant.
class PlayerGameChatContentText : public PlainChatContentText {
public:
    explicit PlayerGameChatContentText(util::TableVariant::Catalogue catalogue)
        : catalogue_(catalogue) {}
    std::string className() const override { return "PlayerGameChatContentText"; }
    // Starts again with the table banner of the variant; the address plays no part.
    void initChatText(std::string_view address);

private:
    util::TableVariant::Catalogue catalogue_;
};

}  // namespace zado::ui::tablechat
