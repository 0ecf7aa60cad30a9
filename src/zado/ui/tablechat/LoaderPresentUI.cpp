#include "zado/ui/tablechat/LoaderPresentUI.h"

namespace zado::ui::tablechat {

void LoaderPresentUI::showPresent(const std::string& url, const std::string& afterPlayOption,
                                  const std::string& storeName) {
    removePresent();
    url_ = url;
    afterPlayOption_ = afterPlayOption;
    storeName_ = storeName;
}

void LoaderPresentUI::removePresent() {
    url_.clear();
    afterPlayOption_.clear();
    storeName_.clear();
}

}  // namespace zado::ui::tablechat
