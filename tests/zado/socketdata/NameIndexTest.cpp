#include "zado/socketdata/NameIndex.h"

#include <gtest/gtest.h>

#include <optional>

using zado::socketdata::NameIndex;

namespace {

// "axcyb", "azcwb" and "avcub" agree in length and in their first, middle and last characters,
// so they share a slot: only the full comparison tells them apart.
TEST(NameIndexTest, NamesSharingASlotAreToldApartByTheirWholeText) {
    NameIndex index(3);
    index.add("axcyb", 0);
    index.add("azcwb", 1);
    index.add("ServerChat", 2);
    EXPECT_EQ(index.find("axcyb"), std::optional<std::size_t>(0));
    EXPECT_EQ(index.find("azcwb"), std::optional<std::size_t>(1));
    EXPECT_EQ(index.find("ServerChat"), std::optional<std::size_t>(2));
    EXPECT_EQ(index.find("avcub"), std::nullopt);
    EXPECT_EQ(index.find("serverchat"), std::nullopt);
    EXPECT_EQ(index.find(""), std::nullopt);
}

TEST(NameIndexTest, RefusesMoreNamesThanItWasSizedFor) {
    NameIndex index(1);
    index.add("a", 0);
    EXPECT_THROW(index.add("b", 1), std::length_error);
}

}  // namespace
