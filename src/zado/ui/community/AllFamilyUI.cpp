#include "zado/ui/community/AllFamilyUI.h"

#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/community/MyFamilyUI.h"

namespace zado::ui::community {

AllFamilyUI::AllFamilyUI() {
    setName("allFamilyUI");
    const double height = FamilyArt::kDesignHeight - MyFamilyUI::kTop;
    FamilyArt::backing(*this, 0, MyFamilyUI::kTop, FamilyArt::kDesignWidth, height);
    FamilyArt::place(*this, "AllFamilyBGPic", 0, MyFamilyUI::kTop, FamilyArt::kDesignWidth, height);
}

}  // namespace zado::ui::community
