#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "killrw/RenWuUtil.h"
#include "zado/entity/FigureDescriptor.h"

namespace killrw {

// The part holders of a figure, bottom to top.
enum class PartHolder : std::size_t {
    kZui,
    kBiZi,
    kYanJing,
    kErDuo,
    kWenShen,
    kXie,
    kKuZi,
    kYiFu,
    kErHuan,
    kTaoZhuang,
    kXiangLian,
    kWeiJin,
    kFaXing,
    kNeiShiPin,
    kShiPin,
};
inline constexpr std::size_t kPartHolderCount = 15;
// The word that names the holder's part files ("FaXing" for the hair).
const char* partWordOf(PartHolder holder);

// One part file to fetch and where its holder sits.
struct PartLoad {
    PartHolder holder;
    std::string url;
    std::string resourceName;
    double x = 0;
    double y = 0;
};

// What one figure shows: its built-in body symbols and the parts to load, in stacking order.
struct RenWuPlan {
    bool upBody = false;
    bool downBody = false;
    bool head = false;
    // An item was drawn as the placeholder suit.
    bool changedSuit = false;
    std::vector<PartLoad> loads;
};

// Works out a figure from its descriptor: the placeholder suit for items being reworked, what
// worn suits and clothes hide, and which part file each shown slot loads.
class RenWuPlanner {
public:
    // The holder must already hold the catalogue; its lists are taken now.
    explicit RenWuPlanner(const RenWuUtil& renWuUtil);

    RenWuPlan plan(std::string_view cdnUrl, const zado::entity::FigureParts& parts) const;

private:
    std::shared_ptr<const RenWuUtil::Catalogue> catalogue_;
    std::shared_ptr<const RenWuUtil::NameList> yifuArr_;
    std::shared_ptr<const RenWuUtil::NameList> taozhuangArr_;
};

}  // namespace killrw
