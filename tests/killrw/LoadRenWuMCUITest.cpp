/*
 * Takes one LoadRenWuMCUI holder through stored, downloaded, failed, undecodable and removed
 * parts, with a scripted HTTP client and in-memory stores behind it. The holder's callback only
 * counts, so a test starts a load with showImage, settles the request by its index if there is
 * one, turns the loop and then compares the count, the content and the store.
 */
#include "killrw/LoadRenWuMCUI.h"

#include <gtest/gtest.h>

#include "common/util/StaticHttpClientContainer.h"
#include "killrw/PartFiles.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/MemoryStores.h"
#include "support/ShellFixture.h"
#include "zado/util/SaveData.h"

namespace killrw {
namespace {

using common::util::StaticHttpClientContainer;
using zado::util::SaveData;

constexpr const char* kUrl = "http://cdn/web/resources/images/RenWuMC/FaXing0RW3.zanim";
constexpr const char* kStore = "RenWuMC_FaXing0RW3.zanim";

class LoadRenWuMCUITest : public ShellFixture {
protected:
    LoadRenWuMCUITest() {
        StaticHttpClientContainer::setHttpClient(&http);
        SaveData::setBackends(stores, credentials);
    }
    // The static container holds a pointer to this fixture's http member, so it is cleared before
    // that member is destroyed.
    ~LoadRenWuMCUITest() override { StaticHttpClientContainer::setHttpClient(nullptr); }

    // Decoding runs on a worker: turns the loop until the holder answers, two seconds at most.
    void runUntilAnswered(int expected) {
        // expected is the running total, not the number still to come: the second load of a test
        // waits for 2.
        for (int pass = 0; pass < 200 && answers < expected; ++pass) {
            loop.runOnce(10);
        }
    }

    platform::ScriptedHttpClient http;
    platform::MemoryStores stores;
    platform::MemoryCredentialStore credentials;
    int answers = 0;
    // Declared last and so destroyed first, while the counter its callback raises still exists.
    LoadRenWuMCUI holder{[this] { ++answers; }, loop};
};

TEST_F(LoadRenWuMCUITest, AStoredPartAnswersAfterTheCallWithoutTheNetwork) {
    SaveData::saveZadoGameResource(kStore, testing::partFile());
    holder.showImage(kUrl, kStore);
    // Even a stored part answers from the loop and not from inside showImage, so the count is
    // still 0 here.
    EXPECT_EQ(answers, 0);
    runUntilAnswered(1);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(http.requestCount(), 0u);
    ASSERT_NE(holder.content(), nullptr);
    // Decoded content arrives hidden; addImage is what puts it on show.
    EXPECT_FALSE(holder.content()->visible());
    holder.addImage();
    EXPECT_TRUE(holder.content()->visible());
}

TEST_F(LoadRenWuMCUITest, ADownloadIsMarkedStoredAndOnlyTheLastRequestAnswers) {
    holder.showImage("http://cdn/first.zanim", "RenWuMC_first.zanim");
    holder.showImage(kUrl, kStore);
    ASSERT_EQ(http.requestCount(), 2u);
    // The second showImage cancels the first request, which keeps index 0, so the live one is
    // index 1.
    EXPECT_TRUE(http.isCancelled(0));
    EXPECT_EQ(http.request(1).url, std::string(kUrl) + "?1");
    http.respond(1, testing::text(testing::partFile()));
    runUntilAnswered(1);
    // One more turn gives a second answer the chance to appear before the count is compared.
    loop.runOnce(20);
    EXPECT_EQ(answers, 1);
    EXPECT_NE(holder.content(), nullptr);
    EXPECT_TRUE(SaveData::getZadoGameResource(kStore).has_value());
}

TEST_F(LoadRenWuMCUITest, AFailedOrBrokenPartAnswersStoresNothingAndIsFetchedAgain) {
    holder.showImage(kUrl, kStore);
    http.fail(0);
    EXPECT_EQ(answers, 0);
    runUntilAnswered(1);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(holder.content(), nullptr);
    EXPECT_FALSE(SaveData::getZadoGameResource(kStore).has_value());

    holder.showImage(kUrl, kStore);
    ASSERT_EQ(http.requestCount(), 2u);
    http.respond(1, "not an animation");
    runUntilAnswered(2);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(holder.content(), nullptr);
    EXPECT_FALSE(SaveData::getZadoGameResource(kStore).has_value());

    // Bytes stored before a bad download was recognised are dropped when they fail to decode.
    SaveData::saveZadoGameResource(kStore, platform::Bytes{'P', 'K'});
    holder.showImage(kUrl, kStore);
    runUntilAnswered(3);
    EXPECT_EQ(answers, 3);
    EXPECT_FALSE(SaveData::getZadoGameResource(kStore).has_value());
    holder.showImage(kUrl, kStore);
    // Requests 0 and 1 came from the two failed downloads. The undecodable stored bytes made no
    // request, and since they are gone now, this call makes the third.
    EXPECT_EQ(http.requestCount(), 3u);
}

TEST_F(LoadRenWuMCUITest, RemovingThePartDropsItsAnswer) {
    SaveData::saveZadoGameResource(kStore, testing::partFile());
    holder.showImage(kUrl, kStore);
    holder.removeImage();
    // The loop is turned after the removal so that a decode already under way could still answer.
    loop.runOnce(50);
    loop.runOnce(50);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(holder.content(), nullptr);
}

}  // namespace
}  // namespace killrw
