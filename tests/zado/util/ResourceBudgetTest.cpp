#include "zado/util/ResourceBudget.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/store/MemoryStores.h"
#include "zado/util/SaveData.h"

namespace zado::util {
namespace {

using platform::Bytes;
using platform::StoreValue;

class ResourceBudgetTest : public ::testing::Test {
protected:
    // Stores a resource of that size under the name, as the loader does once it decoded.
    bool store(ResourceBudget& budget, const std::string& name, std::size_t size) {
        if (!budget.admit(name, size)) {
            return false;
        }
        stores.set(name, "gameResource", StoreValue(Bytes(size)));
        return true;
    }
    bool held(const std::string& name) { return stores.get(name, "gameResource").has_value(); }

    platform::MemoryStores stores;
};

TEST_F(ResourceBudgetTest, MakingRoomRemovesTheLeastRecentlyUsedFirst) {
    ResourceBudget budget(stores, 100);
    ASSERT_TRUE(store(budget, "a", 40));
    ASSERT_TRUE(store(budget, "b", 40));
    EXPECT_TRUE(budget.used("a", 40));
    ASSERT_TRUE(store(budget, "c", 40));
    EXPECT_FALSE(held("b"));
    EXPECT_TRUE(held("a"));
    EXPECT_TRUE(held("c"));
    EXPECT_EQ(budget.storedBytes(), 80u);
    // Storing a name again replaces its size.
    ASSERT_TRUE(store(budget, "c", 60));
    EXPECT_EQ(budget.storedBytes(), 100u);
    // One resource larger than the budget is refused and removes nothing.
    EXPECT_FALSE(budget.admit("huge", 101));
    EXPECT_TRUE(held("a"));
    budget.forget("a");
    EXPECT_EQ(budget.storedBytes(), 60u);
}

TEST_F(ResourceBudgetTest, TheOrderOfUseOutlivesARunAndOddRecordsGo) {
    {
        ResourceBudget first(stores, 100);
        ASSERT_TRUE(store(first, "old", 50));
        ASSERT_TRUE(store(first, "new", 50));
        EXPECT_TRUE(first.used("old", 50));
    }
    stores.set(ResourceBudget::USE_STORE, "odd", StoreValue("not a record"));
    stores.set("odd", "gameResource", StoreValue(Bytes(10)));
    ResourceBudget second(stores, 100);
    EXPECT_EQ(second.storedBytes(), 100u);
    EXPECT_FALSE(held("odd"));
    ASSERT_TRUE(store(second, "next", 50));
    EXPECT_FALSE(held("new"));
    EXPECT_TRUE(held("old"));
}

// Records that a damaged store file could hold: numbers no count can be, or a size that no stored
// resource could have. Each goes with its resource and counts for nothing.
TEST_F(ResourceBudgetTest, RecordsNoResourceCouldHaveGoWithTheirResource) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        double lastUse;
        double size;
    } cases[] = {
        {"NaN last use", nan, 10},        {"NaN size", 1, nan},
        {"infinite size", 1, infinity},   {"size past 2^64", 1, 1e30},
        {"last use past 2^64", 1e30, 10}, {"size over the budget", 1, 101},
        {"negative size", 1, -1},
    };
    for (const auto& odd : cases) {
        platform::MemoryStores damaged;
        damaged.set(ResourceBudget::USE_STORE, "odd",
                    StoreValue(StoreValue::List{StoreValue(odd.lastUse), StoreValue(odd.size)}));
        damaged.set("odd", "gameResource", StoreValue(Bytes(10)));
        ResourceBudget budget(damaged, 100);
        EXPECT_EQ(budget.storedBytes(), 0u) << odd.what;
        EXPECT_FALSE(damaged.get("odd", "gameResource").has_value()) << odd.what;
        EXPECT_TRUE(damaged.keys(ResourceBudget::USE_STORE).empty()) << odd.what;
    }
}

TEST(SaveDataResourceTest, TheStoredResourcesStayWithinTheBudgetAndEarlierOnesAreCounted) {
    platform::MemoryStores stores;
    platform::MemoryCredentialStore credentials;
    // A resource an earlier version stored, unknown to the budget.
    stores.set("legacy.jpg", "gameResource", StoreValue(Bytes(10)));
    SaveData::setBackends(stores, credentials);
    const std::size_t third = ResourceBudget::kDefaultBytes / 3;
    EXPECT_TRUE(SaveData::getZadoGameResource("legacy.jpg"));
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        SaveData::saveZadoGameResource(name, Bytes(third));
    }
    EXPECT_FALSE(SaveData::getZadoGameResource("legacy.jpg"));
    EXPECT_TRUE(SaveData::getZadoGameResource("a.jpg"));
    SaveData::saveZadoGameResource("d.jpg", Bytes(third));
    EXPECT_FALSE(SaveData::getZadoGameResource("b.jpg"));
    EXPECT_TRUE(SaveData::getZadoGameResource("a.jpg"));
    // Larger than the whole budget: not stored, and an earlier copy under its name goes.
    SaveData::saveZadoGameResource("a.jpg", Bytes(ResourceBudget::kDefaultBytes + 1));
    EXPECT_FALSE(SaveData::getZadoGameResource("a.jpg"));
    SaveData::reset();
}

}  // namespace
}  // namespace zado::util
