/*
 * Exercises the eviction order and budget of the picture cache, then a source that paints only
 * when asked. Pictures are watched through weak pointers after their local owners have gone, so
 * the cache alone decides whether they live.
 */
#include "platform/picture/PictureCache.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/picture/CachedPictureSource.h"
#include "platform/picture/Picture.h"

namespace {

using platform::CachedPictureSource;
using platform::Picture;
using platform::PictureCache;

constexpr std::size_t kTenByTen = 10 * 10 * 4;

TEST(PictureCacheTest, KeepsTheMostRecentlyUsedWithinItsBudget) {
    // Room for two pictures but not three: the budget is 900 bytes and each picture takes 400.
    // Adding c would make 1200, so b goes and 800 remain.
    PictureCache cache(2 * kTenByTen + 100);
    std::weak_ptr<const Picture> first;
    std::weak_ptr<const Picture> second;
    std::weak_ptr<const Picture> third;
    {
        std::shared_ptr<const Picture> a = Picture::create(10, 10);
        std::shared_ptr<const Picture> b = Picture::create(10, 10);
        std::shared_ptr<const Picture> c = Picture::create(10, 10);
        first = a;
        second = b;
        third = c;
        cache.use(a);
        cache.use(b);
        cache.use(a);  // now b is the oldest
        cache.use(c);
    }
    EXPECT_FALSE(first.expired());
    EXPECT_TRUE(second.expired());
    EXPECT_FALSE(third.expired());
    EXPECT_EQ(cache.keptBytes(), 2 * kTenByTen);
}

TEST(PictureCacheTest, NeverKeepsAPictureLargerThanTheBudget) {
    // One byte short of the picture's 400, so the cache must let it go even though nothing else
    // competes for the room.
    PictureCache cache(kTenByTen - 1);
    std::weak_ptr<const Picture> large;
    {
        std::shared_ptr<const Picture> picture = Picture::create(10, 10);
        large = picture;
        cache.use(picture);
    }
    EXPECT_TRUE(large.expired());
    EXPECT_EQ(cache.keptBytes(), 0u);
}

TEST(CachedPictureSourceTest, PaintsOnFirstUseSharesWhileHeldAndPaintsAgainWhenLetGo) {
    // A budget of zero leaves `held` as the only lasting owner. The second call therefore shares
    // its picture, and the call after the reset has to paint again.
    auto cache = std::make_shared<PictureCache>(0);
    int paints = 0;
    const CachedPictureSource source(cache, 6, 4, [&paints] {
        ++paints;
        return Picture::create(6, 4);
    });
    EXPECT_EQ(source.width(), 6);
    EXPECT_EQ(source.height(), 4);
    EXPECT_EQ(paints, 0) << "the size is known without painting";
    auto held = source.picture();
    EXPECT_EQ(source.picture(), held);
    EXPECT_EQ(paints, 1);
    held.reset();
    EXPECT_NE(source.picture(), nullptr);
    EXPECT_EQ(paints, 2);
}

}  // namespace
