#include "zado/ui/community/AllFamilyUI.h"

#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/community/MyFamilyUI.h"

namespace zado::ui::community {

AllFamilyUI::AllFamilyUI() {
    setName("allFamilyUI");
    FamilyArt::place(*this, "AllFamilyBGPic", 0, MyFamilyUI::kTop, FamilyArt::kDesignWidth,
                     FamilyArt::kDesignHeight - MyFamilyUI::kTop);
}

}  // namespace zado::ui::community
