/*
 * Checks a table that sends each parsed message to the handler registered for its kind. Adding a
 * handler returns a handle, and the row lives as long as that handle. The tests cover lookup,
 * duplicates, and handles that are moved, outlive the table or are dropped during a call.
 */
#include "zado/socketdata/MessageRoutes.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zado::socketdata {
namespace {

// The kind is field 0, so the extra text is read back as field(1).
ParsedMessage message(const std::string& kind, const std::string& field = "") {
    return ParsedMessage(std::vector<std::string>{kind, field});
}

TEST(MessageRoutesTest, EachKindReachesOnlyItsOwnHandler) {
    MessageRoutes routes;
    std::vector<std::string> seen;
    auto tables = routes.add("TableList", [&](const ParsedMessage& m) {
        seen.push_back("tables " + std::string(m.field(1)));
    });
    auto seats = routes.add("SeatList", [&](const ParsedMessage&) { seen.push_back("seats"); });
    routes.route(message("TableList", "3"));
    routes.route(message("SeatList"));
    // A kind without a handler is passed over without an error.
    routes.route(message("Unknown"));
    EXPECT_EQ(seen, (std::vector<std::string>{"tables 3", "seats"}));
}

TEST(MessageRoutesTest, AKindHasOneHandlerAndIsFreeAgainOnceItsHandleIsGone) {
    MessageRoutes routes;
    int first = 0;
    int second = 0;
    // Held in an optional so that the row can be dropped in the middle of the test.
    std::optional<platform::Subscription> row =
        routes.add("Kind", [&](const ParsedMessage&) { ++first; });
    EXPECT_THROW((void)routes.add("Kind", [&](const ParsedMessage&) { ++second; }),
                 std::logic_error);
    // The refused add must leave the first row working: this call counts for first, the one after
    // the reset for nobody, and the last for second.
    routes.route(message("Kind"));
    row.reset();
    EXPECT_FALSE(routes.handles("Kind"));
    routes.route(message("Kind"));
    auto again = routes.add("Kind", [&](const ParsedMessage&) { ++second; });
    routes.route(message("Kind"));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(MessageRoutesTest, AnOldHandleNeitherTakesOutALaterRowNorOutlivesTheTable) {
    auto routes = std::make_unique<MessageRoutes>();
    int calls = 0;
    platform::Subscription old = routes->add("Kind", [](const ParsedMessage&) {});
    platform::Subscription moved = std::move(old);
    moved.reset();
    auto later = routes->add("Kind", [&](const ParsedMessage&) { ++calls; });
    // This handle was moved from, and its kind now belongs to a later row. Resetting it must not
    // remove that row, so the call below still counts.
    old.reset();
    routes->route(message("Kind"));
    EXPECT_EQ(calls, 1);
    routes.reset();
    later.reset();  // the table is gone: nothing to take out, nothing to crash on
}

TEST(MessageRoutesTest, AHandlerMayTakeItsOwnRowOutWhileItRuns) {
    MessageRoutes routes;
    std::optional<platform::Subscription> row;
    std::string seen;
    row = routes.add("Leave", [&](const ParsedMessage& m) {
        // The row goes while its own handler is running. The next line still uses the handler's
        // captures, so the table has to keep the handler alive until it returns.
        row.reset();
        seen = m.kind();
    });
    routes.route(message("Leave"));
    EXPECT_EQ(seen, "Leave");
    EXPECT_FALSE(routes.handles("Leave"));
}

}  // namespace
}  // namespace zado::socketdata
