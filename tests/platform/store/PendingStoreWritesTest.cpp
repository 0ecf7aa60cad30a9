/*
 * Checks how writes waiting for the database change what a reader sees. PendingStoreWrites is a
 * queue: push() adds at the back, while popWritten() and popDropped() take the oldest write off
 * the front. outlook() tells what the remaining writes make of a key, and keysOver() applies them
 * to the keys that the database holds.
 */
#include "platform/store/PendingStoreWrites.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

using Kind = PendingStoreWrites::Write::Kind;
using Keys = std::vector<std::string>;

PendingStoreWrites::Write setting(const std::string& store, const std::string& key,
                                  const std::string& value) {
    return {Kind::Set, store, key, std::make_shared<const std::string>(value)};
}

// "-" for a key that the writes leave as the database has it, "absent" for one they remove.
std::string seen(const PendingStoreWrites& pending, const std::string& store,
                 const std::string& key) {
    // An undecided outlook means that the database must be asked. A decided one without a value
    // means that the key is gone.
    const auto outlook = pending.outlook(store, key);
    if (!outlook.decided) {
        return "-";
    }
    return outlook.value ? *outlook.value : "absent";
}

TEST(PendingStoreWritesTest, ReadsSeeTheWritesInTheirOrderUntilAllAreWritten) {
    PendingStoreWrites pending;
    pending.push(setting("s", "a", "1"));
    pending.push(setting("s", "b", "2"));
    pending.push({Kind::Clear, "s", "", nullptr});
    pending.push(setting("s", "c", "3"));
    pending.push({Kind::Remove, "t", "x", nullptr});
    pending.push(setting("t", "y", "4"));
    pending.push(setting("t", "y", "5"));

    const auto expectAllSeen = [&](const char* when) {
        EXPECT_EQ(seen(pending, "s", "a"), "absent") << when;
        EXPECT_EQ(seen(pending, "s", "d"), "absent") << when;
        EXPECT_EQ(seen(pending, "s", "c"), "3") << when;
        EXPECT_EQ(seen(pending, "t", "x"), "absent") << when;
        EXPECT_EQ(seen(pending, "t", "y"), "5") << when;
        EXPECT_EQ(seen(pending, "t", "z"), "-") << when;
        EXPECT_EQ(seen(pending, "u", "a"), "-") << when;
        // The clear removes a, b and d, which the database is said to hold, and the later write
        // adds c.
        EXPECT_EQ(pending.keysOver("s", {"a", "b", "d"}), Keys{"c"}) << when;
        // In t, x is removed and y is added once although it was written twice; w is untouched.
        EXPECT_EQ(pending.keysOver("t", {"w", "x"}), (Keys{"w", "y"})) << when;
        EXPECT_EQ(pending.keysOver("u", {"k"}), Keys{"k"}) << when;
    };
    expectAllSeen("all pending");
    // The writes of a and b leave the queue, but the clear behind them still hides both, so the
    // reader sees no difference.
    pending.popWritten();
    pending.popWritten();
    expectAllSeen("the first two written");

    // The clear never reaches the database, which keeps the two values written before it.
    pending.popDropped();
    EXPECT_EQ(seen(pending, "s", "a"), "-");
    EXPECT_EQ(seen(pending, "s", "c"), "3");
    EXPECT_EQ(pending.keysOver("s", {"a", "b"}), (Keys{"a", "b", "c"}));

    while (!pending.empty()) {
        pending.popWritten();
    }
    // With the queue empty nothing is decided any more, and the database's own keys come back
    // unchanged.
    EXPECT_EQ(seen(pending, "s", "c"), "-");
    EXPECT_EQ(seen(pending, "t", "x"), "-");
    EXPECT_EQ(pending.keysOver("t", {"x"}), Keys{"x"});
}

}  // namespace
