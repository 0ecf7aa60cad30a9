#include "zado/ui/tablechat/BiaoQingUI.h"

namespace zado::ui::tablechat {

void BiaoQingUI::playBiaoQing(const std::string& address, const std::string& storeName) {
    play(address, storeName, [this] { dispatchEvent(BIAO_QING_OVER); });
}

}  // namespace zado::ui::tablechat
