#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/ZadoFamilyEntity.h"
#include "zado/ui/community/AllFamilyCellUI.h"
#include "zado/ui/community/FamilyTextValueUI.h"
#include "zado/ui/community/SearchTextBoxUI.h"

namespace zado::ui::community {

// The family-list tab: every family seven to a page, or those whose name holds the search text;
// a player without a family applies or withdraws on a row and may create a family. A row's
// button keeps the family's id (getOptionFid) and raises "ClickApplyBtnEvent" or
// "ClickCancelBtnEvent"; the create button raises "ClickCreateFamilyBtn".
class AllFamilyUI : public platform::Sprite {
public:
    using Families = std::vector<std::shared_ptr<entity::ZadoFamilyEntity>>;
    static constexpr int kOnePageFamilyCount = 7;
    static inline const std::string SEARCH_HINT = "请输入家族名称";

    AllFamilyUI();
    std::string className() const override { return "AllFamilyUI"; }

    void showAllFamily(const Families& list, int position);
    void showFamilyListBySearchKey(const std::string& key);
    // The first row holding the family's record takes the flag; nothing when none holds it.
    void showApplyOrRevokeBtn(const std::string& flag, const std::string& fid);
    const std::string& getOptionFid() const { return optionFid_; }
    void clickPageUpBtnPic();
    void clickPageDownBtnPic();

    const std::array<std::shared_ptr<AllFamilyCellUI>, kOnePageFamilyCount>& rows() const {
        return familyUIList_;
    }
    std::string pageText() const { return pageText_->getValue(); }
    const std::shared_ptr<SearchTextBoxUI>& search() const { return search_; }

private:
    void showPage();
    void choose(const AllFamilyCellUI& row, const std::string& event);

    bool haveFamily_ = false;
    Families allFamilyInfoList_;
    Families resultFamilyInfoList_;
    int totalPageCount_ = 0;
    int currentPageNum_ = 0;
    std::array<std::shared_ptr<AllFamilyCellUI>, kOnePageFamilyCount> familyUIList_;
    std::string optionFid_;
    std::shared_ptr<SearchTextBoxUI> search_ = std::make_shared<SearchTextBoxUI>();
    std::shared_ptr<FamilyTextValueUI> pageText_;
    std::shared_ptr<platform::DisplayObject> createBtn_;
    std::vector<platform::Subscription> taps_;
};

}  // namespace zado::ui::community
