#include "zado/ui/tablechat/BiaoQingUI.h"

namespace zado::ui::tablechat {

void BiaoQingUI::playBiaoQing(const std::string& url, const std::string& storeName) {
    removeAllBiaoQing();
    url_ = url;
    storeName_ = storeName;
}

void BiaoQingUI::removeAllBiaoQing() {
    url_.clear();
    storeName_.clear();
}

}  // namespace zado::ui::tablechat
