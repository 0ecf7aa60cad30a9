/*
 * Works out what a figure has to load from the ids it wears, without loading or drawing anything.
 * RenWuPlanner::plan copies the ids into a Composition, which swaps certain items for the
 * placeholder suit and then sets hidden slots to -1, guided by flags in the catalogue rows or in
 * the placeholder's built-in record. The plan then walks the holder table and turns the remaining
 * ids into addresses, store names and positions. Swap, hiding and walk must run in this order,
 * since each reads the ids that the one before it left.
 */
#include "killrw/RenWuPlan.h"

#include <algorithm>
#include <optional>
#include <span>

#include "killrw/ZadoGameConst.h"
#include "platform/anim/AnimationFormat.h"
#include "platform/log/Log.h"

namespace killrw {

namespace {

using namespace zado::entity;
using Row = std::vector<double>;

// Catalogue lists of the male body model; the female one's follow at kFemaleLists.
constexpr std::size_t kSuitList = 0;
constexpr std::size_t kClothesList = 1;
constexpr std::size_t kTrousersList = 2;
// A part's female list lies 15 places after its male one: trousers are list 2 and list 17. From 30
// on the lists come in pairs, male then female, so there the step is 1.
constexpr std::size_t kFemaleLists = 15;
constexpr std::size_t kMaleGroups = 30;
constexpr std::size_t kFemaleGroups = 31;
constexpr std::size_t kMaleBeardSuits = 32;
constexpr std::size_t kMaleMouthSuits = 34;
constexpr std::size_t kGroupCount = 5;

// Positions of the hiding flags in the suit rows, the same for both body models up to the
// ornament outside every group.
enum SuitFlag : std::size_t {
    kUpBody,
    kDownBody,
    kEyes,
    kNose,
    kMouth,
    kEars,
    kHair,
    kClothes,
    kTrousers,
    kShoes,
    // Ornament groups 0 to 2 take positions 10 to 12, which is why the next name is set to 13.
    kGroup0,
    kOutsideGroups = 13,
};

// Where a part's hiding flag sits in the suit row and in the clothes row of each body model;
// nullopt where the clothes have none.
struct FlagPositions {
    std::size_t maleSuit;
    std::size_t femaleSuit;
    std::optional<std::size_t> maleClothes;
    std::optional<std::size_t> femaleClothes;
};

constexpr FlagPositions kUpBodyFlags{kUpBody, kUpBody, 0, 0};
constexpr FlagPositions kDownBodyFlags{kDownBody, kDownBody, 1, 1};
constexpr FlagPositions kEyesFlags{kEyes, kEyes, std::nullopt, 2};
constexpr FlagPositions kNoseFlags{kNose, kNose, std::nullopt, std::nullopt};
constexpr FlagPositions kMouthFlags{kMouth, kMouth, std::nullopt, std::nullopt};
constexpr FlagPositions kEarsFlags{kEars, kEars, std::nullopt, std::nullopt};
constexpr FlagPositions kHairFlags{kHair, kHair, 2, 3};
constexpr FlagPositions kClothesFlags{kClothes, kClothes, std::nullopt, std::nullopt};
constexpr FlagPositions kTrousersFlags{kTrousers, kTrousers, std::nullopt, 4};
constexpr FlagPositions kShoesFlags{kShoes, kShoes, std::nullopt, 5};
// From here on the female suit positions are two higher than the male ones, because the female row
// has two more flags, at 14 and 15, for inner ornaments 2 and 0.
constexpr FlagPositions kEarringsFlags{14, 16, std::nullopt, std::nullopt};
constexpr FlagPositions kNecklaceFlags{15, 17, 4, 8};
constexpr FlagPositions kScarfFlags{16, 18, std::nullopt, 9};
constexpr FlagPositions kTattooFlags{17, 19, 5, 10};
constexpr std::size_t kMaleClothesGroup0 = 3;
constexpr std::size_t kFemaleClothesGroup0 = 6;
constexpr std::size_t kFemaleSuitInner2 = 14;
constexpr std::size_t kFemaleSuitInner0 = 15;
constexpr std::size_t kFemaleClothesInner0 = 7;
constexpr int kInnerOrnament0 = 0;
constexpr int kInnerOrnament2 = 2;
constexpr int kFirstShoesOfTrousersFlag = 5;
constexpr int kLastShoesOfTrousersFlag = 9;
constexpr std::size_t kTrousersShoesFlag = 0;

// A part holder: its slot, the word of its file names, its list per body model and where its
// position sits in the rows.
struct HolderRow {
    PartHolder holder;
    FigureSlot slot;
    const char* word;
    std::size_t maleList;
    std::array<std::size_t, 2> malePosition;
    std::array<std::size_t, 2> femalePosition;
};

constexpr std::array<std::size_t, 2> kXY{0, 1};
// partWordOf indexes this table by the holder's value, so the rows must keep the order of the
// PartHolder enumerators. It is also the order of the plan's loads. Where a row begins with flags
// the position comes later: female trousers have a flag at 0 and their x and y at 1 and 2.
constexpr std::array<HolderRow, kPartHolderCount> kHolders = {{
    {PartHolder::kZui, kZui, "Zui", 6, kXY, kXY},
    {PartHolder::kBiZi, kBiZi, "BiZi", 5, kXY, kXY},
    {PartHolder::kYanJing, kYanJing, "YanJing", 4, kXY, kXY},
    {PartHolder::kErDuo, kEr, "ErDuo", 7, kXY, kXY},
    {PartHolder::kWenShen, kWenShen, "WenShen", 12, kXY, kXY},
    {PartHolder::kXie, kXie, "Xie", 3, kXY, kXY},
    {PartHolder::kKuZi, kKuZi, "KuZi", kTrousersList, kXY, {1, 2}},
    {PartHolder::kYiFu, kYiFu, "YiFu", kClothesList, {6, 7}, {11, 12}},
    {PartHolder::kErHuan, kErHuan, "ErHuan", 9, kXY, kXY},
    {PartHolder::kTaoZhuang, kTaoZhuang, "TaoZhuang", kSuitList, {18, 19}, {20, 21}},
    {PartHolder::kXiangLian, kXiangLian, "XiangLian", 10, kXY, kXY},
    {PartHolder::kWeiJin, kWeiJin, "WeiJin", 11, kXY, kXY},
    {PartHolder::kFaXing, kFaXing, "FaXing", 8, kXY, kXY},
    {PartHolder::kNeiShiPin, kNeiShiPin, "NeiShiPin", 14, kXY, kXY},
    {PartHolder::kShiPin, kShiPin, "ShiPin", 13, kXY, kXY},
}};

// The values a row of the list must hold.
std::size_t layoutSize(std::size_t list) {
    // Each size is one past the highest position read from the list: a male suit's x and y sit at
    // 18 and 19, so it needs 20 values. Composition::row turns shorter rows away and the rules
    // then index without a further test, so a higher position in the tables above needs a larger
    // size here. Lists from 30 on have no fixed width.
    switch (list) {
        case kSuitList:
            return 20;
        case kFemaleLists + kSuitList:
            return 22;
        case kClothesList:
            return 8;
        case kFemaleLists + kClothesList:
            return 13;
        case kFemaleLists + kTrousersList:
            return 3;
        default:
            return list < kMaleGroups ? 2 : 0;
    }
}

// The placeholder suit's built-in suit row.
std::span<const double> placeholderRecord(bool female) {
    // The record is read at the same positions as a suit row but with no length test, so it must
    // reach position 19 for the male model and 21 for the female one.
    if (female) {
        return ZadoGameConst::changenvsuit;
    }
    return ZadoGameConst::changenansuit;
}

bool listed(std::span<const int> ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool rowHolds(const Row& row, int id) {
    return std::find(row.begin(), row.end(), static_cast<double>(id)) != row.end();
}

// One composition's working state: the ids after the placeholder suit and each hide rule.
class Composition {
public:
    // Only model 1 counts as female; any other value, even one that is neither 0 nor 1, reads the
    // male lists.
    Composition(const RenWuUtil::Catalogue& catalogue, const FigureParts& parts)
        : catalogue_(catalogue), ids_(parts), female_(parts[kYuanXing] == 1) {}

    // The first match decides: listed clothes, then listed trousers for the female model only,
    // then a listed suit. Matching clothes or trousers are taken off, and whatever suit was worn
    // is overwritten by the placeholder. When the clothes match, the trousers are not tested and
    // stay on, unless a hide rule removes them later. Returns whether the swap took place.
    bool substitutePlaceholderSuit() {
        int& suit = ids_[kTaoZhuang];
        const bool clothesListed =
            listed(female_ ? ZadoGameConst::cloIdNvArr : ZadoGameConst::cloIdNanArr, ids_[kYiFu]);
        if (clothesListed) {
            ids_[kYiFu] = -1;
        } else if (female_ && listed(ZadoGameConst::trouIdNvArr, ids_[kKuZi])) {
            ids_[kKuZi] = -1;
        } else if (!listed(female_ ? ZadoGameConst::suitIdNvArr : ZadoGameConst::suitIdNanArr,
                           suit)) {
            return false;
        }
        suit = ZadoGameConst::tempSuitId;
        return true;
    }

    void applyHideRules(RenWuPlan& plan) {
        // An empty slot skips the lookup, which would otherwise log a missing row for a figure
        // that simply wears nothing there.
        suitRow_ = ids_[kTaoZhuang] >= 0 ? row(list(kSuitList), ids_[kTaoZhuang]) : nullptr;
        clothesRow_ = ids_[kYiFu] >= 0 ? row(list(kClothesList), ids_[kYiFu]) : nullptr;
        plan.downBody = !hiddenBy(kDownBodyFlags);
        plan.upBody = !hiddenBy(kUpBodyFlags);
        hideWhen(kYanJing, hiddenBy(kEyesFlags));
        hideWhen(kBiZi, hiddenBy(kNoseFlags));
        hideWhen(kZui, hiddenBy(kMouthFlags));
        hideWhen(kEr, hiddenBy(kEarsFlags));
        hideWhen(kFaXing, hiddenBy(kHairFlags));
        hideWhen(kYiFu, hiddenBy(kClothesFlags));
        hideWhen(kKuZi, hiddenBy(kTrousersFlags));
        // Trousers are settled before shoes, because trousers that are themselves hidden must not
        // hide shoes. If female clothes have 0 at position 4, the trousers slot is already -1 here
        // and their shoe flag is not read.
        hideWhen(kXie, hiddenBy(kShoesFlags) || shoesHiddenByTrousers());
        // This test and the next read the necklace and earring slots before the lines below may
        // empty them. An item that is about to be hidden itself therefore still hides the ornament
        // it displaces; moving these lines down would change the result.
        hideWhen(kShiPin, ornamentHidden());
        hideWhen(kNeiShiPin, innerOrnamentHidden());
        hideWhen(kErHuan, hiddenBy(kEarringsFlags));
        hideWhen(kXiangLian, hiddenBy(kNecklaceFlags));
        hideWhen(kWeiJin, hiddenBy(kScarfFlags));
        hideWhen(kWenShen, hiddenBy(kTattooFlags));
    }

    int id(FigureSlot slot) const { return ids_[slot]; }
    bool female() const { return female_; }
    std::size_t list(std::size_t maleList) const {
        return female_ ? kFemaleLists + maleList : maleList;
    }

    // The row of an item, or nullptr (with a debug line) when the list has no full row for it:
    // such an item hides nothing and sits at the figure's origin.
    const Row* row(std::size_t list, int id) const {
        if (id >= 0 && list < catalogue_.size()) {
            const auto& rows = catalogue_[list];
            const auto at = static_cast<std::size_t>(id);
            if (at < rows.size() && rows[at].size() >= layoutSize(list)) {
                return &rows[at];
            }
        }
        ZADO_LOG(Debug, "figure catalogue list " << list << " has no full row for item " << id);
        return nullptr;
    }

private:
    bool suitWorn() const { return ids_[kTaoZhuang] >= 0; }
    bool placeholderWorn() const { return ids_[kTaoZhuang] == ZadoGameConst::tempSuitId; }

    std::span<const double> placeholder() const { return placeholderRecord(female_); }

    // The general rule: a worn suit's flag, else the placeholder's, else the worn clothes'.
    bool suitFlagHides(std::size_t position) const {
        if (suitWorn()) {
            // A flag of exactly 0 hides. Any other value shows the part, and so does NaN, which
            // never equals 0.
            return suitRow_ != nullptr && (*suitRow_)[position] == 0;
        }
        return placeholderWorn() && placeholder()[position] == 0;
    }

    bool hiddenBy(const FlagPositions& flags) const {
        // A suit shuts the clothes flags out completely, even when its own row is missing. With
        // such a suit over male clothes that have 0 at position 2, the hair stays visible.
        if (suitWorn() || placeholderWorn()) {
            return suitFlagHides(female_ ? flags.femaleSuit : flags.maleSuit);
        }
        const auto clothes = female_ ? flags.femaleClothes : flags.maleClothes;
        return clothes && clothesFlagHides(*clothes);
    }

    bool clothesFlagHides(std::size_t position) const {
        return ids_[kYiFu] >= 0 && clothesRow_ != nullptr && (*clothesRow_)[position] == 0;
    }

    void hideWhen(FigureSlot slot, bool hidden) {
        if (hidden) {
            ids_[slot] = -1;
        }
    }

    bool shoesHiddenByTrousers() const {
        // Applies to the female model without a suit, and only to shoes 5 to 9. Trousers 3 whose
        // row starts with 0 hide shoes 7 but leave shoes 10 alone.
        if (!female_ || suitWorn() || placeholderWorn()) {
            return false;
        }
        const int shoes = ids_[kXie];
        if (shoes < kFirstShoesOfTrousersFlag || shoes > kLastShoesOfTrousersFlag ||
            ids_[kKuZi] < 0) {
            return false;
        }
        const Row* trousers = row(list(kTrousersList), ids_[kKuZi]);
        return trousers != nullptr && (*trousers)[kTrousersShoesFlag] == 0;
    }

    // The ornament groups of the body model, or nullptr when the list lacks one of the five.
    const std::vector<Row>* groups() const {
        const std::size_t at = female_ ? kFemaleGroups : kMaleGroups;
        if (at < catalogue_.size() && catalogue_[at].size() >= kGroupCount) {
            return &catalogue_[at];
        }
        ZADO_LOG(Debug, "figure catalogue list " << at << " holds fewer than five groups");
        return nullptr;
    }

    bool suitListed(std::size_t maleList) const {
        const std::size_t at = maleList + (female_ ? 1 : 0);
        if (at >= catalogue_.size()) {
            return false;
        }
        const auto& rows = catalogue_[at];
        // These lists work the other way round from the flags: being listed hides the ornament. A
        // suit counts only as a row of exactly one value, so longer rows are passed over.
        return std::any_of(rows.begin(), rows.end(), [suit = ids_[kTaoZhuang]](const Row& r) {
            return r.size() == 1 && r[0] == suit;
        });
    }

    bool ornamentHidden() const {
        const int ornament = ids_[kShiPin];
        const std::vector<Row>* rows = groups();
        if (ornament < 0 || rows == nullptr) {
            return false;
        }
        const auto& g = *rows;
        // Finds the first group that holds the ornament; 5 means that none does, and it is then
        // judged by the flag for ornaments outside the groups.
        std::size_t group = 0;
        while (group < kGroupCount && !rowHolds(g[group], ornament)) {
            ++group;
        }
        if (ornamentHiddenByWear(group)) {
            return true;
        }
        // What is worn did not hide it, so clashes with other items decide. An ornament of group 1
        // gives way to a hairstyle whose id stands in group 3 for the male model or group 4 for
        // the female one; a female ornament of group 0 also gives way to any necklace. Membership
        // is tested afresh, since an ornament may stand in more than one group.
        if (!female_) {
            return rowHolds(g[1], ornament) && rowHolds(g[3], ids_[kFaXing]);
        }
        return (rowHolds(g[1], ornament) && rowHolds(g[4], ids_[kFaXing])) ||
               (rowHolds(g[0], ornament) && ids_[kXiangLian] >= 0);
    }

    bool ornamentHiddenByWear(std::size_t group) const {
        constexpr std::size_t kBeardGroup = 3;
        constexpr std::size_t kMouthGroup = 4;
        if (suitWorn()) {
            if (group == kBeardGroup) {
                return suitListed(kMaleBeardSuits);
            }
            if (group == kMouthGroup) {
                return suitListed(kMaleMouthSuits);
            }
            // Group 1 reads position 11, while an ornament in no group reads position 13. Groups 3
            // and 4 have no flag and were answered from the suit lists above.
            return suitFlagHides(group < kBeardGroup ? kGroup0 + group : kOutsideGroups);
        }
        if (placeholderWorn()) {
            // Here groups 3 and 4 share position 13 with the ornaments outside every group, as the
            // suit lists are not asked for the placeholder.
            return suitFlagHides(group < kBeardGroup ? kGroup0 + group : kOutsideGroups);
        }
        // Without a suit, clothes can hide only ornaments of group 0, at position 3 for the male
        // model and 6 for the female one.
        return group == 0 && clothesFlagHides(female_ ? kFemaleClothesGroup0 : kMaleClothesGroup0);
    }

    bool innerOrnamentHidden() const {
        const int inner = ids_[kNeiShiPin];
        // Only ids 0 and 2 of the female model have hiding rules; every other inner ornament
        // stays.
        if (!female_ || (inner != kInnerOrnament0 && inner != kInnerOrnament2)) {
            return false;
        }
        if (suitWorn() || placeholderWorn()) {
            if (suitFlagHides(inner == kInnerOrnament2 ? kFemaleSuitInner2 : kFemaleSuitInner0)) {
                return true;
            }
        } else if (inner == kInnerOrnament0 && clothesFlagHides(kFemaleClothesInner0)) {
            return true;
        }
        // Ornament 2 also gives way to earrings, whether or not a suit is worn. Clothes have a
        // flag for ornament 0 only.
        return inner == kInnerOrnament2 && ids_[kErHuan] >= 0;
    }

    // Borrowed, and the two row pointers below point into it, so the catalogue must stay alive and
    // unchanged while the composition is in use.
    const RenWuUtil::Catalogue& catalogue_;
    // A copy that the rules overwrite, with -1 for a slot that is empty or hidden. The caller's
    // parts keep their values.
    FigureParts ids_;
    bool female_;
    const Row* suitRow_ = nullptr;
    const Row* clothesRow_ = nullptr;
};

bool loads(const HolderRow& holder, int id) {
    // The placeholder suit is let through before the sign test, so it loads even if its id is
    // negative. An inner ornament equal to kVipMark is the one id from 0 up that loads nothing.
    if (holder.holder == PartHolder::kTaoZhuang && id == ZadoGameConst::tempSuitId) {
        return true;
    }
    return id >= 0 && !(holder.holder == PartHolder::kNeiShiPin && id == kVipMark);
}

}  // namespace

const char* partWordOf(PartHolder holder) {
    return kHolders[static_cast<std::size_t>(holder)].word;
}

RenWuPlanner::RenWuPlanner(const RenWuUtil& renWuUtil)
    : catalogue_(renWuUtil.getRenWuLocalArr()),
      yifuArr_(renWuUtil.getYifuArr()),
      taozhuangArr_(renWuUtil.getTaozhuangArr()) {
    // An empty catalogue stands in for none, so plan() can dereference it freely. Every row lookup
    // then fails: catalogue items hide nothing and are placed at 0, 0.
    if (!catalogue_) {
        catalogue_ = std::make_shared<const RenWuUtil::Catalogue>();
    }
}

RenWuPlan RenWuPlanner::plan(std::string_view cdnUrl, const FigureParts& parts) const {
    RenWuPlan plan;
    Composition figure(*catalogue_, parts);
    plan.changedSuit = figure.substitutePlaceholderSuit();
    figure.applyHideRules(plan);
    const int yuanXing = parts[kYuanXing];
    // For a model other than 0 or 1 the head and both body halves are left out, but the worn parts
    // are still planned, with that model's number in their file names.
    const bool bodyModel = yuanXing == 0 || yuanXing == 1;
    plan.head = bodyModel;
    plan.upBody = bodyModel && plan.upBody;
    plan.downBody = bodyModel && plan.downBody;

    for (const HolderRow& holder : kHolders) {
        const int id = figure.id(holder.slot);
        if (!loads(holder, id)) {
            continue;
        }
        PartLoad load{holder.holder, {}, {}, 0, 0};
        const std::string file = std::string(holder.word) + std::to_string(yuanXing) + "RW" +
                                 std::to_string(id) + std::string(platform::anim::kFileExtension);
        // The mobile lists are searched by name without the extension: clothes 12 on model 1 are
        // looked up as YiFu1RW12. Only clothes and suits have such a list; for other parts, or
        // when the list is null, the regular folder is used.
        const std::string partName =
            file.substr(0, file.size() - platform::anim::kFileExtension.size());
        const RenWuUtil::NameList* mobile = holder.holder == PartHolder::kYiFu ? yifuArr_.get()
                                            : holder.holder == PartHolder::kTaoZhuang
                                                ? taozhuangArr_.get()
                                                : nullptr;
        const bool fromMobile = mobile != nullptr && std::find(mobile->begin(), mobile->end(),
                                                               partName) != mobile->end();
        load.url = std::string(cdnUrl) +
                   (fromMobile ? ZadoGameConst::MOBILERENWUMCPATH : ZadoGameConst::RENWUMCPATH) +
                   "/" + file;
        // The folder is part of the store name, so the mobile and the regular file of one part do
        // not share an entry.
        load.resourceName = (fromMobile ? ZadoGameConst::MobileRenWuMcFolderName
                                        : ZadoGameConst::RenWuMcFolderName) +
                            "_" + file;
        const auto& position = figure.female() ? holder.femalePosition : holder.malePosition;
        // The placeholder takes its place from the built-in record, not from the catalogue. Other
        // items use their row: female trousers with the row 1, 12, 30 go to x 12 and y 30. Without
        // a full row the 0, 0 set above remains.
        if (id == ZadoGameConst::tempSuitId) {
            const std::span<const double> record = placeholderRecord(figure.female());
            load.x = record[position[0]];
            load.y = record[position[1]];
        } else if (const Row* row = figure.row(figure.list(holder.maleList), id)) {
            load.x = (*row)[position[0]];
            load.y = (*row)[position[1]];
        }
        plan.loads.push_back(std::move(load));
    }
    return plan;
}

}  // namespace killrw
