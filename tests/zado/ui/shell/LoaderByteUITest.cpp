/*
 * Drives the resource loader against a scripted HTTP client and in-memory stores. A load first
 * looks in SaveData under the given name and goes to the network on a miss; either way the bytes
 * go to a handler, which answers with a verdict on whether they decoded. That verdict decides what
 * the store keeps: good downloads are saved, bad stored bytes are dropped. Request indexes in the
 * tests count real downloads only, so a load served from the store does not use one up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/MemoryStores.h"
#include "support/ShellFixture.h"
#include "zado/ui/shell/LoaderByteUI.h"
#include "zado/util/SaveData.h"

using common::util::StaticHttpClientContainer;
using platform::Bytes;
using platform::HttpErrorKind;
using zado::ui::shell::LoaderByteUI;
using zado::util::SaveData;

namespace {

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

class LoaderByteUITest : public ShellFixture {
protected:
    // The loader member is built before this body runs, so the client and the stores need to be in
    // place only by the first load.
    LoaderByteUITest() {
        StaticHttpClientContainer::setHttpClient(&http);
        SaveData::setBackends(stores, credentials);
    }

    platform::ScriptedHttpClient http;
    platform::MemoryStores stores;
    platform::MemoryCredentialStore credentials;
    // Bytes that begin with "junk" do not decode; the verdicts wait while deferVerdicts is set.
    std::vector<std::string> delivered;
    bool deferVerdicts = false;
    std::vector<std::function<void()>> verdicts;
    // Records the bytes as text and queues the verdict as a call, which runs at once unless the
    // test defers it. The queued call copies the verdict and the result, because the handler's
    // reference parameters and the reference into delivered may no longer be valid when it runs.
    LoaderByteUI loader{[this](const Bytes& bytes, const LoaderByteUI::Verdict& verdict) {
        const std::string& text = delivered.emplace_back(bytes.begin(), bytes.end());
        const bool decoded = !text.starts_with("junk");
        verdicts.push_back([verdict, decoded] { verdict(decoded); });
        if (!deferVerdicts) {
            verdicts.back()();
        }
    }};
};

TEST_F(LoaderByteUITest, AStoredResourceIsHandedOverWithinTheCall) {
    SaveData::saveZadoGameResource("WuPin_prop12.png", bytesOf("stored"));
    loader.loadByteResouceAndSave("http://cdn/web/resources/images/WuPin/prop12.png",
                                  "WuPin_prop12.png");
    // No event loop is run here, so the bytes must have arrived before the load returned.
    EXPECT_EQ(delivered, std::vector<std::string>{"stored"});
    EXPECT_EQ(http.requestCount(), 0u);
}

TEST_F(LoaderByteUITest, AMissIsDownloadedStoredAndNotDownloadedAgain) {
    loader.loadByteResouceAndSave("http://cdn/a.png", "Folder_a.png");
    ASSERT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(http.request(0).method, "GET");
    EXPECT_EQ(http.request(0).url, "http://cdn/a.png");
    EXPECT_TRUE(delivered.empty());
    http.respond(0, "fresh");
    EXPECT_EQ(delivered, std::vector<std::string>{"fresh"});
    // The handler gave its verdict inside respond, so the bytes are already stored when that call
    // returns.
    EXPECT_EQ(SaveData::getZadoGameResource("Folder_a.png"), bytesOf("fresh"));

    loader.loadByteResouceAndSave("http://cdn/a.png", "Folder_a.png");
    EXPECT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(delivered, (std::vector<std::string>{"fresh", "fresh"}));
}

TEST_F(LoaderByteUITest, OnlyTheResourceAskedForLastIsDelivered) {
    loader.loadByteResouceAndSave("http://cdn/a.png", "F_a.png");
    loader.loadByteResouceAndSave("http://cdn/b.png", "F_b.png");
    EXPECT_TRUE(http.isCancelled(0));
    // Answering the cancelled request as well checks that a late response is ignored, even if the
    // client still passes it on.
    http.respond(0, "a");
    http.respond(1, "b");
    EXPECT_EQ(delivered, std::vector<std::string>{"b"});
    EXPECT_FALSE(SaveData::getZadoGameResource("F_a.png"));
    EXPECT_EQ(SaveData::getZadoGameResource("F_b.png"), bytesOf("b"));

    // A load served from the store also replaces a pending download. The request for d has index 2
    // and c makes none, so the answer to index 2 comes too late and is neither delivered nor
    // stored.
    SaveData::saveZadoGameResource("F_c.png", bytesOf("c"));
    loader.loadByteResouceAndSave("http://cdn/d.png", "F_d.png");
    loader.loadByteResouceAndSave("http://cdn/c.png", "F_c.png");
    http.respond(2, "d");
    EXPECT_EQ(delivered, (std::vector<std::string>{"b", "c"}));
    EXPECT_FALSE(SaveData::getZadoGameResource("F_d.png"));
}

TEST_F(LoaderByteUITest, ACancelledOrFailedDownloadDeliversAndStoresNothing) {
    loader.loadByteResouceAndSave("http://cdn/a.png", "F_a.png");
    loader.removeByteLoader();
    EXPECT_TRUE(http.isCancelled(0));
    // Cancelled by removeByteLoader with no newer load in its place, so the late answer has to be
    // dropped on the strength of the cancellation alone.
    http.respond(0, "late");

    loader.loadByteResouceAndSave("http://cdn/b.png", "F_b.png");
    http.respond(1, "Not Found", 404);
    loader.loadByteResouceAndSave("http://cdn/c.png", "F_c.png");
    http.fail(2, HttpErrorKind::Network);
    loader.loadByteResouceAndSave("http://cdn/d.png", "F_d.png");
    http.fail(3, HttpErrorKind::Timeout);

    EXPECT_TRUE(delivered.empty());
    // Asks the store itself for keys rather than reading through SaveData, so an entry that merely
    // reads back as missing would be noticed too.
    EXPECT_TRUE(stores.keys("F_a.png").empty());
    EXPECT_TRUE(stores.keys("F_b.png").empty());
    EXPECT_TRUE(stores.keys("F_c.png").empty());
}

TEST_F(LoaderByteUITest, AClearedNameIsDownloadedAgain) {
    SaveData::saveZadoGameResource("F_a.png", bytesOf("old"));
    SaveData::clearZadoGameResource("F_a.png");
    loader.loadByteResouceAndSave("http://cdn/a.png", "F_a.png");
    ASSERT_EQ(http.requestCount(), 1u);
    http.respond(0, "new");
    EXPECT_EQ(delivered, std::vector<std::string>{"new"});
    EXPECT_EQ(SaveData::getZadoGameResource("F_a.png"), bytesOf("new"));
}

TEST_F(LoaderByteUITest, AnEmptyNameIsDownloadedEveryTimeAndNeverStored) {
    // The loop index is also the request index: the second pass can answer request 1 only if its
    // load went to the network again.
    for (std::size_t i = 0; i < 2; ++i) {
        loader.loadByteResouceAndSave("http://cdn/x.png", "");
        ASSERT_EQ(http.requestCount(), i + 1);
        http.respond(i, "x");
    }
    EXPECT_EQ(delivered, (std::vector<std::string>{"x", "x"}));
    EXPECT_TRUE(stores.keys("").empty());
}

TEST_F(LoaderByteUITest, AThrowingHandlerIsContainedAndItsBytesAreNotStored) {
    // The handler throws before it gives a verdict. No verdict counts as no approval, so the
    // download is not saved, and the exception must not travel out through the HTTP callback.
    LoaderByteUI throwing([](const Bytes&, const LoaderByteUI::Verdict&) {
        throw std::runtime_error("cannot decode");
    });
    throwing.loadByteResouceAndSave("http://cdn/a.png", "F_a.png");
    EXPECT_NO_THROW(http.respond(0, "a"));
    EXPECT_FALSE(SaveData::getZadoGameResource("F_a.png"));
}

TEST_F(LoaderByteUITest, BytesThatDoNotDecodeAreNeverKept) {
    // A download that is no picture (an error page served as success) is not stored...
    loader.loadByteResouceAndSave("http://cdn/a.png", "F_a.png");
    http.respond(0, "junk: error page");
    EXPECT_FALSE(SaveData::getZadoGameResource("F_a.png"));
    loader.loadByteResouceAndSave("http://cdn/a.png", "F_a.png");
    // The second request proves that the rejected bytes were not found in the store; the same name
    // can still be filled by a later good download.
    ASSERT_EQ(http.requestCount(), 2u);
    http.respond(1, "picture");
    EXPECT_EQ(SaveData::getZadoGameResource("F_a.png"), bytesOf("picture"));

    // ...and stored bytes that do not decode (an earlier version stored anything) are dropped,
    // so the next request downloads them.
    SaveData::saveZadoGameResource("F_b.png", bytesOf("junk stored"));
    loader.loadByteResouceAndSave("http://cdn/b.png", "F_b.png");
    EXPECT_EQ(delivered.back(), "junk stored");
    EXPECT_FALSE(SaveData::getZadoGameResource("F_b.png"));
    loader.loadByteResouceAndSave("http://cdn/b.png", "F_b.png");
    // Two requests belong to a. The first load of b was served from the store and its negative
    // verdict erased the entry, so the third request comes from the second load of b.
    EXPECT_EQ(http.requestCount(), 3u);
}

// Two verdicts are outstanding when b becomes the current request: a negative one on the stored s
// and a positive one on the downloaded a. Acted on late, the first would erase s and the second
// would save a, so both have to be tied to the request they came from.
TEST_F(LoaderByteUITest, AVerdictOnAnEarlierRequestChangesNothing) {
    deferVerdicts = true;
    SaveData::saveZadoGameResource("F_s.png", bytesOf("junk stored"));
    loader.loadByteResouceAndSave("http://cdn/s.png", "F_s.png");
    loader.loadByteResouceAndSave("http://cdn/a.png", "F_a.png");
    http.respond(0, "a");
    loader.loadByteResouceAndSave("http://cdn/b.png", "F_b.png");
    for (const auto& verdict : verdicts) {
        verdict();
        // Each verdict is given twice, since a handler may repeat itself and the repeat must be
        // harmless as well.
        verdict();
    }
    EXPECT_FALSE(SaveData::getZadoGameResource("F_a.png"));
    EXPECT_EQ(SaveData::getZadoGameResource("F_s.png"), bytesOf("junk stored"));
}

}  // namespace
