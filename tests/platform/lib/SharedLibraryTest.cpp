/*
 * Checks that a library loaded by name binds its functions to typed pointers, and that a failed
 * load or lookup leaves a null pointer and an error naming what was not found.
 */
#include "platform/lib/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

using platform::SharedLibrary;

TEST(SharedLibraryTest, BindsAFunctionOfALoadedLibraryThatThenWorks) {
    SharedLibrary library("libm.so.6");
    ASSERT_TRUE(library.loaded()) << library.error();
    double (*hypotenuse)(double, double) = nullptr;
    ASSERT_TRUE(library.bind(hypotenuse, "hypot"));
    EXPECT_DOUBLE_EQ(hypotenuse(3, 4), 5);
}

TEST(SharedLibraryTest, AMissingFunctionOrLibraryBindsNothingAndSaysWhy) {
    SharedLibrary library("libm.so.6");
    // Starts non-null, so the check below proves that a failed bind clears the pointer.
    double (*missing)(double) = &std::fabs;
    EXPECT_FALSE(library.bind(missing, "no_such_function_here"));
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(library.error().find("no_such_function_here"), std::string::npos);

    SharedLibrary absent("libno-such-library.so.0");
    EXPECT_FALSE(absent.loaded());
    EXPECT_NE(absent.error().find("libno-such-library.so.0"), std::string::npos);
    std::size_t (*length)(const char*) = nullptr;
    // The test program itself has strlen, so an unloaded library must not fall back to symbols
    // found elsewhere.
    EXPECT_FALSE(absent.bind(length, "strlen"));
    EXPECT_EQ(length, nullptr);
}
