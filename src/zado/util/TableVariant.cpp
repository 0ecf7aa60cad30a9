#include "zado/util/TableVariant.h"

#include "zado/util/ApplicationConst.h"

namespace zado::util {

namespace {

using Catalogue = TableVariant::Catalogue;

// clang-format off
//                                           chosen catalogue         voice  starts music  speaker vote
constexpr TableVariant::Traits kVoice       {true,  Catalogue::Voice, true,  false, false, false,  60};
constexpr TableVariant::Traits kText        {true,  Catalogue::Text,  false, true,  true,  true,   30};
// Before a room is chosen the text catalogues serve, without the text table's own controls;
// so they do for a key of no variant.
constexpr TableVariant::Traits kNoneChosen  {false, Catalogue::Text,  false, false, false, false,  60};
constexpr TableVariant::Traits kOtherKey    {true,  Catalogue::Text,  false, false, false, false,  60};
// clang-format on

}  // namespace

const TableVariant::Traits& TableVariant::of(std::string_view key) {
    if (key == "yuyin") {
        return kVoice;
    }
    if (key == "text") {
        return kText;
    }
    return key.empty() ? kNoneChosen : kOtherKey;
}

const TableVariant::Traits& TableVariant::current() {
    return of(ApplicationConst::ENTER_ZADO_TYPE);
}

}  // namespace zado::util
