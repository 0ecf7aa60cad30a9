/*
 * Tests how the loader answers loadAnim() for one file: by download, from the store, or at once
 * when the animation is already decoded. The two callbacks record the version that each answer
 * carries, so a test sees both the outcome and the request it belongs to. Decoding answers later,
 * so tests that reach it wait with pump(), while transfer errors and time-outs are checked
 * directly.
 */
#include "killpetfigure/LoadPetResUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PetFixture.h"
#include "killpetfigure/ItemResUtil.h"

namespace killpetfigure {
namespace {

using zado::util::SaveData;

class LoadPetResUITest : public PetFixture {
protected:
    LoadPetResUITest() { loader.setUrl(kUrl, kStore); }

    static constexpr const char* kUrl =
        "http://cdn/web/resources/images/ZadoPetFigureRes/res/Body/7.zanim";
    static constexpr const char* kStore = "Body_7.zanim";
    // Both lists are declared before the loader, whose callbacks write to them, so they are
    // destroyed after it.
    std::vector<int> successes;
    std::vector<int> failures;
    LoadPetResUI loader{[this](int version) { successes.push_back(version); },
                        [this](int version) { failures.push_back(version); }, loop};
};

TEST_F(LoadPetResUITest, AFirstRequestDownloadsStoresDecodesAndThenAnswersAtOnce) {
    loader.loadAnim(3);
    ASSERT_EQ(requestedUrls(), std::vector<std::string>{std::string(kUrl) + "?1"});
    serve(0, petfixture::bodyFile());
    EXPECT_TRUE(successes.empty()) << "decoding answers later";
    ASSERT_TRUE(pump([&] { return !successes.empty(); }));
    EXPECT_EQ(successes, std::vector<int>{3});
    EXPECT_TRUE(SaveData::getZadoGameResource(kStore));
    EXPECT_TRUE(ItemResUtil::getPet_Tail_MC(loader.getRes_Anim().get()));

    // The animation is already decoded, so version 4 is answered without pumping and the request
    // count stays at 1.
    loader.loadAnim(4);
    EXPECT_EQ(successes, (std::vector<int>{3, 4})) << "answered inside loadAnim";
    EXPECT_EQ(http.requestCount(), 1u);
}

TEST_F(LoadPetResUITest, AStoredFileIsDecodedWithoutADownload) {
    store(kStore, petfixture::bodyFile());
    loader.loadAnim(1);
    // A stored file has still to be decoded, so there is no answer yet when loadAnim() returns.
    EXPECT_TRUE(successes.empty());
    ASSERT_TRUE(pump([&] { return !successes.empty(); }));
    EXPECT_EQ(http.requestCount(), 0u);
    EXPECT_TRUE(loader.getRes_Anim());
}

TEST_F(LoadPetResUITest, ADownloadErrorGivesOneFailureAndAFileThatDoesNotDecodeIsNotKept) {
    loader.loadAnim(2);
    http.fail(0);
    EXPECT_EQ(failures, std::vector<int>{2});
    EXPECT_FALSE(loader.getRes_Anim());

    loader.loadAnim(3);
    // This transfer succeeds but its bytes do not decode, so the failure has to be waited for,
    // unlike the one above.
    http.respond(1, "no animation");
    ASSERT_TRUE(pump([&] { return failures.size() == 2; }));
    EXPECT_EQ(failures, (std::vector<int>{2, 3}));
    EXPECT_FALSE(SaveData::getZadoGameResource(kStore));
    EXPECT_TRUE(successes.empty());
}

TEST_F(LoadPetResUITest, StoredBytesThatDoNotDecodeAreRemovedFromTheStore) {
    store(kStore, animfixtures::textBytes("broken"));
    loader.loadAnim(1);
    ASSERT_TRUE(pump([&] { return !failures.empty(); }));
    EXPECT_FALSE(SaveData::getZadoGameResource(kStore));
    // The first try read the store and made no request, so this download is the only one counted.
    loader.loadAnim(2);
    EXPECT_EQ(http.requestCount(), 1u) << "the next request downloads the file anew";
}

TEST_F(LoadPetResUITest, ADownloadThatNeverAnswersFailsAfterTheTimeOut) {
    loader.loadAnim(5);
    loop.advance(LoadPetResUI::kAnswerTimeoutMs - 1);
    EXPECT_TRUE(failures.empty());
    loop.advance(1);
    EXPECT_EQ(failures, std::vector<int>{5});
    EXPECT_TRUE(http.isCancelled(0));
    // A second full time-out shows that the failure is not repeated.
    loop.advance(LoadPetResUI::kAnswerTimeoutMs);
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(LoadPetResUITest, ANewRequestEndsTheDownloadInFlight) {
    loader.loadAnim(1);
    loader.loadAnim(2);
    EXPECT_TRUE(http.isCancelled(0));
    serve(1, petfixture::bodyFile());
    ASSERT_TRUE(pump([&] { return !successes.empty(); }));
    // The cancelled version 1 adds no success.
    EXPECT_EQ(successes, std::vector<int>{2});
}

TEST_F(LoadPetResUITest, AClearedLoaderStillStoresItsDownloadAndAnswersWithZero) {
    loader.loadAnim(7);
    // This does not cancel the transfer: request 0 can still be served, but its answer carries 0
    // and not 7.
    loader.removeLoader();
    serve(0, petfixture::bodyFile());
    ASSERT_TRUE(pump([&] { return !successes.empty(); }));
    EXPECT_EQ(successes, std::vector<int>{0});
    EXPECT_TRUE(SaveData::getZadoGameResource(kStore));
}

}  // namespace
}  // namespace killpetfigure
