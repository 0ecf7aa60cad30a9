/*
 * Builds a fixed-size, fully transparent tap target that remembers its seat index.
 */
#include "zado/ui/table/RenWuNameBtnUI.h"

namespace zado::ui::table {

RenWuNameBtnUI::RenWuNameBtnUI(int index) : index_(index) {
    setSize(kWidth, kHeight);
    setAlpha(0);
}

}  // namespace zado::ui::table
