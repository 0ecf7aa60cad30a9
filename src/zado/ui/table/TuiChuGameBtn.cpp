/*
 * Names the sprite and places the one symbol that gives its look.
 */
#include "zado/ui/table/TuiChuGameBtn.h"

#include "zado/ui/shell/NamedSymbol.h"

namespace zado::ui::table {

TuiChuGameBtn::TuiChuGameBtn() {
    setName("TuiChuGameBtn");
    shell::NamedSymbol::place(*this, "TuiChuGamePic");
}

}  // namespace zado::ui::table
