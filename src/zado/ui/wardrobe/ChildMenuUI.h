#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::wardrobe {

// The sub-category column beside a screen's category column: one of the three grouped
// categories at a time (clothing "fuzhuang", facial features "wuguan", accessories "shoushi")
// with one sub-category selected. A tap on a sub-category's control moves the selection there
// and then raises the sub-category's event; a selected picture takes no taps. The menu holds
// no item data: its owner raises each event again to its controller.
class ChildMenuUI : public platform::Sprite {
public:
    // The sub-categories' events, one per item type word of the menu. The tattoo has no entry,
    // so kWenShen is never raised here; owners forward it all the same.
    struct Events {
        static inline const std::string kYiFu = "clickYiFuBtnPic";
        static inline const std::string kKuZi = "clickKuZiBtnPic";
        static inline const std::string kXie = "clickXieBtnPic";
        static inline const std::string kWeiJin = "clickWeiJinBtnPic";
        static inline const std::string kYanJing = "clickYanJingBtnPic";
        static inline const std::string kBiZi = "clickBiZiBtnPic";
        static inline const std::string kEr = "clickErBtnPic";
        static inline const std::string kZui = "clickZuiBtnPic";
        static inline const std::string kErHuan = "clickErHuanBtnPic";
        static inline const std::string kXiangLian = "clickXiangLianBtnPic";
        static inline const std::string kShiPin = "clickShiPinBtnPic";
        static inline const std::string kNeiShiPin = "clickNeiShiPinBtnPic";
        static inline const std::string kBeiJing = "clickBeiJingBtnPic";
        static inline const std::string kWenShen = "clickWenShenBtnPic";
    };
    static inline const std::string FUZHUANG = "fuzhuang";
    static inline const std::string WUGUAN = "wuguan";
    static inline const std::string SHOUSHI = "shoushi";
    static constexpr double kControlX = 30;
    static constexpr double kFirstSlotY = 24;
    static constexpr double kSlotGap = 26;

    // A sub-category's event and the item type word it lists.
    struct SubCategory {
        const std::string& event;
        std::string word;
    };

    // Every event the menu can raise, and the tattoo's, in group and slot order: what owners
    // forward.
    static std::vector<std::string> forwardedEvents();
    // The same, each with its item type word: what the owners' controllers list by.
    static std::vector<SubCategory> subCategories();

    ChildMenuUI();
    std::string className() const override { return "ChildMenuUI"; }

    // Shows the group with its first sub-category selected, raising nothing; a word that names
    // no group leaves the menu empty.
    void showMenuBtn(std::string_view group);
    // A group's entries with the named sub-category selected; a word outside the group shows
    // none of its entries (its background stays).
    void showFuZhuangTypeBtn(std::string_view word) { showTypeBtn(kFuZhuang, word); }
    void showWuGuanTypeBtn(std::string_view word) { showTypeBtn(kWuGuan, word); }
    void showShouShiTypeBtn(std::string_view word) { showTypeBtn(kShouShi, word); }
    void removeFuZhuangTypeBtn() { removeTypeBtn(kFuZhuang); }
    void removeWuGuanTypeBtn() { removeTypeBtn(kWuGuan); }
    void removeShouShiTypeBtn() { removeTypeBtn(kShouShi); }

private:
    enum GroupIndex { kFuZhuang, kWuGuan, kShouShi, kGroupCount };
    struct Entry {
        std::string word;
        std::shared_ptr<platform::DisplayObject> control;
        std::shared_ptr<platform::DisplayObject> selected;
    };
    struct Group {
        std::shared_ptr<platform::DisplayObject> background;
        std::vector<Entry> entries;
    };

    void showTypeBtn(GroupIndex group, std::string_view word);
    void removeTypeBtn(GroupIndex group);
    void removeIfShown(const std::shared_ptr<platform::DisplayObject>& view);

    std::array<Group, kGroupCount> groups_;
    std::vector<platform::Subscription> taps_;
};

}  // namespace zado::ui::wardrobe
