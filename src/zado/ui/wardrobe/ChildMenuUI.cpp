/*
 * Runs a sub-menu of three groups from one static table that gives each entry's word, pictures and
 * event. The constructor makes all the views up front and attaches none. showMenuBtn picks the
 * group, and showTypeBtn draws its entries, the chosen one in its selected look and the rest as
 * controls that take taps. groups_ and the table share one index, so the table's order must match
 * GroupIndex.
 */
#include "zado/ui/wardrobe/ChildMenuUI.h"

#include <algorithm>
#include <exception>

#include "platform/art/ArtLibrary.h"
#include "platform/log/Log.h"

namespace zado::ui::wardrobe {
namespace {

struct EntryArt {
    const char* word;
    const char* control;
    const char* selected;
    // Held by reference, so it must name a string that lives as long as the static table, not a
    // temporary.
    const std::string& event;
};
struct GroupArt {
    const std::string& word;
    const char* background;
    std::vector<EntryArt> entries;
};

using Events = ChildMenuUI::Events;

// The three groups in the order of ChildMenuUI::GroupIndex, their entries in slot order from
// the top. The accessories have no tattoo: their fifth slot is the background.
const std::vector<GroupArt>& groupArt() {
    // Built on the first call and kept until the program ends, so references to its elements stay
    // good.
    static const std::vector<GroupArt> art = {
        {ChildMenuUI::FUZHUANG,
         "ChildMenuBGPic",
         {{"yifu", "YiFuButtonPic", "YiFuSelBtnPic", Events::kYiFu},
          {"kuzi", "KuZiButtonPic", "KuZiSelBtnPic", Events::kKuZi},
          {"xie", "XieButtonPic", "XieSelBtnPic", Events::kXie},
          {"weijin", "WeiJinBtnPic", "WeiJinSelBtnPic", Events::kWeiJin}}},
        {ChildMenuUI::WUGUAN,
         "WuguanMenuBGPic",
         {{"yanjing", "YanJingBtnPic", "YanJingSelBtnPic", Events::kYanJing},
          {"bizi", "BiZiBtnPic", "BiZiSelBtnPic", Events::kBiZi},
          {"er", "ErBtnPic", "ErSelBtnPic", Events::kEr},
          {"zui", "ZuiBtnPic", "ZuiSelBtnPic", Events::kZui}}},
        {ChildMenuUI::SHOUSHI,
         "ZhuangshiMenuBGPic",
         {{"erhuan", "ErHuanBtnPic", "ErHuanSelBtnPic", Events::kErHuan},
          {"xianglian", "XiangLianBtnPic", "XiangLianSelBtnPic", Events::kXiangLian},
          {"shipin", "ShiPinButtonPic", "ShiPinSelBtnPic", Events::kShiPin},
          {"neishipin", "NeiShiPinButtonPic", "NeiShiPinSelBtnPic", Events::kNeiShiPin},
          {"beijing", "BeiJingBtnPic", "BeiJingSelBtnPic", Events::kBeiJing}}},
    };
    return art;
}

}  // namespace

// One name for each sub-category, in the same order, so a row added to the table is forwarded
// without a change here.
std::vector<std::string> ChildMenuUI::forwardedEvents() {
    std::vector<std::string> events;
    for (const SubCategory& entry : subCategories()) {
        events.push_back(entry.event);
    }
    return events;
}

std::vector<ChildMenuUI::SubCategory> ChildMenuUI::subCategories() {
    std::vector<SubCategory> entries;
    for (const GroupArt& group : groupArt()) {
        for (const EntryArt& entry : group.entries) {
            entries.push_back({entry.event, entry.word});
        }
    }
    // Has no row in the table, so it is listed here but gets no control and no slot.
    entries.push_back({Events::kWenShen, "wenshen"});
    return entries;
}

ChildMenuUI::ChildMenuUI() {
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        const GroupArt& art = groupArt()[g];
        Group& group = groups_[g];
        group.background = platform::ArtLibrary::create(art.background);
        group.background->setName(art.background);
        double y = kFirstSlotY;
        for (const EntryArt& entryArt : art.entries) {
            // This reference holds only until the next emplace_back, which may move the entries,
            // so the tap handler must not capture it.
            Entry& entry = group.entries.emplace_back(
                Entry{entryArt.word, platform::ArtLibrary::create(entryArt.control),
                      platform::ArtLibrary::create(entryArt.selected)});
            entry.control->setName(entryArt.control);
            entry.selected->setName(entryArt.selected);
            entry.control->setPosition(kControlX, y);
            entry.selected->setPosition(kControlX, y);
            // Both pictures share the slot, but only the control's height counts. With a height of
            // 50 and a gap of 10, say, the next slot starts 60 lower.
            y += entry.control->height() + kSlotGap;
            const auto index = static_cast<GroupIndex>(g);
            // word is a pointer to a literal and event refers to the string behind the table's
            // entry, so both outlast this loop.
            taps_.push_back(
                entry.control->onTap([this, index, word = entryArt.word, &event = entryArt.event] {
                    // A standard exception from the redraw or from a listener ends here in a debug
                    // log. If the redraw throws, the event is not raised.
                    try {
                        showTypeBtn(index, word);
                        dispatchEvent(event);
                    } catch (const std::exception& error) {
                        ZADO_LOG(Debug, "sub-menu tap failed: " << error.what());
                    }
                }));
        }
    }
}

// All groups are cleared before the search, so a word that matches none leaves the menu empty. A
// match opens with its first entry selected, "yifu" for FUZHUANG, but raises no event for it.
void ChildMenuUI::showMenuBtn(std::string_view group) {
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        removeTypeBtn(static_cast<GroupIndex>(g));
        removeIfShown(groups_[g].background);
    }
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        if (groupArt()[g].word == group) {
            // The background goes in before the entries so that they lie on top of it.
            addChild(groups_[g].background);
            showTypeBtn(static_cast<GroupIndex>(g), groups_[g].entries.front().word);
        }
    }
}

void ChildMenuUI::showTypeBtn(GroupIndex group, std::string_view word) {
    // Runs before the word is checked, so a word from another group leaves this one without
    // entries.
    removeTypeBtn(group);
    const bool inGroup = std::any_of(groups_[group].entries.begin(), groups_[group].entries.end(),
                                     [word](const Entry& entry) { return entry.word == word; });
    if (!inGroup) {
        return;
    }
    for (const Entry& entry : groups_[group].entries) {
        // One picture of each pair goes up. The selected one has no tap handler, so tapping the
        // entry already chosen raises nothing.
        addChild(entry.word == word ? entry.selected : entry.control);
    }
}

void ChildMenuUI::removeTypeBtn(GroupIndex group) {
    for (const Entry& entry : groups_[group].entries) {
        removeIfShown(entry.control);
        removeIfShown(entry.selected);
    }
}

void ChildMenuUI::removeIfShown(const std::shared_ptr<platform::DisplayObject>& view) {
    // At least one picture of each pair is normally off the menu, so removal has to skip views
    // that are not children.
    if (view->parent() == this) {
        removeChild(view.get());
    }
}

}  // namespace zado::ui::wardrobe
