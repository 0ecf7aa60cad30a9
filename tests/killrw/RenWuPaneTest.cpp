/*
 * Runs whole RenWuPane compositions against scripted requests and checks what is on show while
 * parts load and once the last has answered. createRenWu starts the downloads, the tests answer or
 * fail them by index, and turning the loop lets the decoded parts arrive. Until the figure is
 * complete a loading animation stands in for it, and a later composition takes over from an
 * unfinished one.
 */
#include "killrw/RenWuPane.h"

#include <gtest/gtest.h>

#include "common/util/StaticHttpClientContainer.h"
#include "killrw/PartFiles.h"
#include "platform/display/MovieClip.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/MemoryStores.h"
#include "support/ShellFixture.h"
#include "zado/util/SaveData.h"

namespace killrw {
namespace {

using common::util::StaticHttpClientContainer;
using namespace zado::entity;

// Nothing worn but what a test puts on.
FigureParts bare(int yuanXing) {
    FigureParts parts{};
    // 0 is a real item number, so an empty slot has to be -1; a slot left at 0 would be worn.
    parts.fill(-1);
    parts[kYuanXing] = yuanXing;
    return parts;
}

class RenWuPaneTest : public ShellFixture {
protected:
    RenWuPaneTest() {
        StaticHttpClientContainer::setHttpClient(&http);
        zado::util::SaveData::setBackends(stores, credentials);
        RenWuUtil::Catalogue lists(36);
        for (auto& list : lists) {
            // Rows 0 to 39 cover the item numbers used below, and with every value 1 no flag is 0,
            // so no part is hidden by its row.
            list.assign(40, std::vector<double>(22, 1));
        }
        util.setRenWuLocalArr(std::make_shared<const RenWuUtil::Catalogue>(std::move(lists)));
        pane = std::make_shared<RenWuPane>(util, loop);
        changes =
            pane->addEventListener(RenWuXingXiangUI::IS_CHANGE_SUIT_EVENT, [this] { ++changed; });
    }
    // The static container points at the http member, which is destroyed right after this body
    // runs.
    ~RenWuPaneTest() override { StaticHttpClientContainer::setHttpClient(nullptr); }

    const RenWuXingXiangUI& figure() const { return pane->renWuXingXiangUI(); }
    static bool isPlaying(const platform::DisplayObject& clip) {
        const auto* movie = dynamic_cast<const platform::MovieClip*>(&clip);
        return movie != nullptr && movie->isPlaying();
    }
    bool anyPartShown() const {
        for (std::size_t i = 0; i < kPartHolderCount; ++i) {
            const auto& content = figure().holder(static_cast<PartHolder>(i)).content();
            // A holder without a decoded part has null content, so the pointer is tested before
            // visible().
            if (content && content->visible()) {
                return true;
            }
        }
        return false;
    }
    void runUntilComplete() {
        for (int pass = 0; pass < 200 && !figure().isComplete(); ++pass) {
            loop.runOnce(10);
        }
    }

    platform::ScriptedHttpClient http;
    platform::MemoryStores stores;
    platform::MemoryCredentialStore credentials;
    RenWuUtil util;
    std::shared_ptr<RenWuPane> pane;
    int changed = 0;
    platform::Subscription changes;
};

TEST_F(RenWuPaneTest, PartsShowTogetherOnceEveryLoadHasAnswered) {
    FigureParts parts = bare(1);
    parts[kFaXing] = 2;
    parts[kYanJing] = 3;
    pane->createRenWu("http://cdn", parts);
    EXPECT_EQ(figure().startedLoads(), 2);
    // yuanXing picks the loading animation: loadNvMC for 1 here, loadMC for 0 in the next test.
    EXPECT_TRUE(pane->loadNvMC().visible());
    EXPECT_FALSE(pane->loadMC().visible());
    // Only the loading animation shown plays: a hidden one would redraw the figure each step.
    EXPECT_TRUE(isPlaying(pane->loadNvMC()));
    EXPECT_FALSE(isPlaying(pane->loadMC()));
    EXPECT_FALSE(figure().visible());
    ASSERT_EQ(http.requestCount(), 2u);

    http.respond(0, testing::text(testing::partFile()));
    // Fifty turns leave time for the first part to decode. It must still stay hidden, because the
    // second request is open.
    for (int pass = 0; pass < 50; ++pass) {
        loop.runOnce(10);
    }
    EXPECT_FALSE(figure().isComplete());
    EXPECT_FALSE(anyPartShown());
    // A failure counts as an answer too, so the figure completes and shows the one part that
    // arrived.
    http.fail(1);
    runUntilComplete();
    EXPECT_TRUE(figure().isComplete());
    EXPECT_TRUE(anyPartShown());
    EXPECT_TRUE(figure().visible());
    EXPECT_FALSE(pane->loadNvMC().visible());
    EXPECT_FALSE(isPlaying(pane->loadNvMC()));
    // The size depends on yuanXing and not on the loaded pictures: the width is 84.25 for 1, 83.3
    // for 0 and 0 for the unknown 7.
    EXPECT_EQ(pane->getRenWuWidth(), 84.25);
    EXPECT_EQ(pane->getRenWuHeight(), 217.5);
}

TEST_F(RenWuPaneTest, OnlyTheLatestCompositionsLoadsCount) {
    FigureParts first = bare(0);
    first[kFaXing] = 1;
    pane->createRenWu("http://cdn", first);
    FigureParts second = bare(0);
    second[kFaXing] = 2;
    second[kZui] = 2;
    pane->createRenWu("http://cdn", second);
    // Index 0 belongs to the first composition, 1 and 2 to the second. startedLoads begins afresh
    // with each composition and so gives 2, not 3.
    ASSERT_EQ(http.requestCount(), 3u);
    EXPECT_TRUE(http.isCancelled(0));
    EXPECT_EQ(figure().startedLoads(), 2);
    http.respond(1, testing::text(testing::partFile()));
    for (int pass = 0; pass < 50; ++pass) {
        loop.runOnce(10);
    }
    EXPECT_FALSE(figure().isComplete());
    EXPECT_TRUE(pane->loadMC().visible());
    http.respond(2, testing::text(testing::partFile()));
    runUntilComplete();
    EXPECT_TRUE(figure().isComplete());
    EXPECT_FALSE(pane->loadMC().visible());
    EXPECT_EQ(pane->getRenWuWidth(), 83.3);
}

TEST_F(RenWuPaneTest, ABareFigureCompletesAtOnceAndThePlaceholderIsAnnouncedOnce) {
    pane->createRenWu("http://cdn", bare(0));
    // With nothing to load, completion comes within createRenWu, before any turn of the loop.
    EXPECT_TRUE(figure().isComplete());
    EXPECT_TRUE(figure().visible());
    EXPECT_EQ(http.requestCount(), 0u);
    EXPECT_EQ(changed, 0);

    FigureParts listed = bare(0);
    // Clothes 26 turn the suit into the placeholder, number -2, whatever suit was worn. That is
    // why the single request is for TaoZhuang0RW-2 and neither for suit 22 nor for the clothes.
    listed[kYiFu] = 26;
    listed[kTaoZhuang] = 22;
    pane->createRenWu("http://cdn", listed);
    EXPECT_EQ(changed, 1);
    ASSERT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(http.request(0).url,
              "http://cdn/web/resources/images/RenWuMC/TaoZhuang0RW-2.zanim?1");
    // The holder has its position as soon as the load starts; request 0 is still unanswered.
    EXPECT_EQ(figure().holder(PartHolder::kTaoZhuang).x(), 5);
    EXPECT_EQ(figure().holder(PartHolder::kTaoZhuang).y(), -10);

    pane->createRenWu("http://cdn", bare(7));
    EXPECT_EQ(pane->getRenWuWidth(), 0);
    EXPECT_TRUE(figure().isComplete());
}

}  // namespace
}  // namespace killrw
