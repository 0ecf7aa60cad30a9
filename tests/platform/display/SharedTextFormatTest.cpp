/*
 * Checks that equal text formats are held as one shared copy, and that this copy goes when its
 * last holder does. Sharing is seen by comparing the addresses of the formats behind two handles,
 * and release by the count of formats held. A format that differs in any member must get a copy of
 * its own and leave the others untouched.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/display/SharedTextFormat.h"
#include "platform/display/TextFormat.h"

using namespace platform;

namespace {

TextFormat sample() {
    TextFormat format;
    format.size = 20;
    format.color = 0x123456;
    format.url = "event:7";
    return format;
}

TEST(SharedTextFormatTest, EqualFormatsShareOneCopyAndAnyDifferenceSeparatesThem) {
    const SharedTextFormat first(sample());
    const SharedTextFormat second(sample());
    EXPECT_EQ(&*first, &*second);
    EXPECT_EQ(first, second);
    // Each entry changes one member of the sample, so a member left out of the comparison fails
    // under its own index.
    const std::function<void(TextFormat&)> changes[] = {
        [](TextFormat& f) { f.font = "DejaVu Serif"; },
        [](TextFormat& f) { f.size = 20.5; },
        [](TextFormat& f) { f.color = 0x123457; },
        [](TextFormat& f) { f.bold = true; },
        [](TextFormat& f) { f.italic = true; },
        [](TextFormat& f) { f.underline = true; },
        [](TextFormat& f) { f.align = TextAlign::Right; },
        [](TextFormat& f) { f.leading = 2; },
        [](TextFormat& f) { f.url = "event:8"; },
        [](TextFormat& f) { f.target = "_blank"; },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        TextFormat other = sample();
        changes[i](other);
        const SharedTextFormat changed(other);
        EXPECT_FALSE(changed == first) << "change " << i;
        EXPECT_EQ(*changed, other) << "change " << i;
    }
    EXPECT_EQ(*first, sample());
}

// Formats used once and let go leave the table as it was; the ones still held stay shared.
TEST(SharedTextFormatTest, OneOffFormatsGoWithTheirHoldersAndLeaveHeldOnesIntact) {
    const SharedTextFormat kept(sample());
    // Counted while the kept format is alive, so it is part of both totals.
    const std::size_t before = SharedTextFormat::heldCount();
    for (uint32_t colour = 0; colour < 20000; ++colour) {
        TextFormat once = sample();
        once.color = colour;
        // Both handles end with each round, so 20000 colours must leave no entry behind.
        const SharedTextFormat held(once);
        const SharedTextFormat again(once);
        EXPECT_EQ(&*held, &*again);
        if (colour != sample().color) {
            EXPECT_FALSE(held == kept);
        }
    }
    EXPECT_EQ(SharedTextFormat::heldCount(), before);
    EXPECT_EQ(*kept, sample());
    // The temporary handle lives until the end of the statement, so its address can still be
    // compared.
    EXPECT_EQ(&*SharedTextFormat(sample()), &*kept);
}

}  // namespace
