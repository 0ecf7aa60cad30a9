/*
 * Turns an edition key into its row of traits by a linear search of a constant table, with a
 * fallback row for a key that is not listed. The rows are compile-time constants, so the returned
 * references stay valid for the whole run.
 */
#include "zado/util/Edition.h"

#include <algorithm>
#include <array>
#include <utility>

#include "zado/util/ApplicationConst.h"

namespace zado::util {

namespace {

using Id = Edition::Id;
using Buttons = Edition::LoginButtons;

// clang-format off
constexpr std::array<std::pair<std::string_view, Edition::Traits>, 7> kEditions{{
    //            id              channel remembers buttons                checks ends   palvex link
    {"",          {Id::OwnAccount, false, true,     Buttons::Login,        false, false, false, true}},
    {"quorvpay",  {Id::OwnAccount, false, true,     Buttons::Login,        false, false, false, true}},
    {"ostrel",    {Id::Ostrel,     true,  false,    Buttons::Login,        true,  false, false, false}},
    {"palvex",    {Id::Palvex,     true,  false,    Buttons::KiboAndSorna, false, false, true,  true}},
    {"fenwassvs", {Id::Fenwa,      true,  false,    Buttons::Fenwa,        true,  true,  false, true}},
    {"rundo",     {Id::Rundo,      true,  false,    Buttons::Login,        true,  true,  false, true}},
    {"jy",        {Id::Jy,         true,  false,    Buttons::Login,        true,  true,  false, true}},
}};
// An unlisted key such as "abc" gets this row. It differs from the own-account rows in its id and
// in not remembering the account.
constexpr Edition::Traits kOtherKey{Id::OtherKey, false, false, Buttons::Login,
                                    false,        false, false, true};
// clang-format on

}  // namespace

const Edition::Traits& Edition::of(std::string_view key) {
    // The comparison is exact and case-sensitive: "jy" finds its row, "JY" gets the fallback.
    const auto row = std::ranges::find(kEditions, key, &std::pair<std::string_view, Traits>::first);
    return row == kEditions.end() ? kOtherKey : row->second;
}

const Edition::Traits& Edition::current() {
    // Looked up on every call, so a changed key shows at the next call, while a reference obtained
    // earlier still names the old row.
    return of(ApplicationConst::SDK_PLATFORM_TYPE);
}

}  // namespace zado::util
