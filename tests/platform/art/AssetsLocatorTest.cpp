/*
 * Checks how the assets folder is chosen: a configured folder stands alone, otherwise the
 * installed folder comes before the source tree, and a folder is taken only if it holds a
 * manifest. The AssetsLocatorTest cases build folders in a temporary directory and pass in places
 * that point there. The AssetsLocatorProcess cases use the real process instead, changing
 * environment variables and looking for the build's own assets and sounds.
 */
#include "platform/art/AssetsLocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../files/TempDirectory.h"

namespace {

using platform::AssetsLocator;
using platform::testing::TempDirectory;
using platform::testing::writeText;

// An installed client, a source tree and a folder named in the environment, each holding a
// manifest or not.
class AssetsLayout {
public:
    std::filesystem::path installed() const { return root_ / "prefix/share/zado/assets"; }
    std::filesystem::path source() const { return root_ / "source/assets"; }
    std::filesystem::path configured() const { return root_ / "chosen"; }

    // An empty file is enough, as the search goes by the manifest's presence and not by its
    // content.
    void giveManifest(const std::filesystem::path& folder) const {
        std::filesystem::create_directories(folder);
        writeText(folder / AssetsLocator::kManifestFile, "");
    }

    // Starts from the real process and then overrides the folders. Without the reset, a
    // ZADO_ASSETS_DIR set in the shell would win over the made-up layout.
    AssetsLocator::Places places(bool configure) const {
        auto places = AssetsLocator::ofThisProcess();
        places.configured.reset();
        if (configure) {
            places.configured = configured();
        }
        // No such program exists; the installed folder is worked out from this path alone, from
        // prefix/bin to prefix/share/zado/assets.
        places.executable = root_ / "prefix/bin/zado";
        places.builtIn = source();
        return places;
    }

private:
    // Must be declared before root_, which is initialised from it.
    TempDirectory temp_;
    std::filesystem::path root_ = temp_.path();
};

TEST(AssetsLocatorTest, TriesTheInstalledAssetsThenTheSourceTree) {
    const AssetsLayout layout;
    // No folder has been created yet, so candidates lists paths whether or not they exist.
    EXPECT_EQ(AssetsLocator::candidates(layout.places(false)),
              (std::vector<std::filesystem::path>{layout.installed(), layout.source()}));
    EXPECT_EQ(AssetsLocator::candidates(layout.places(true)),
              (std::vector<std::filesystem::path>{layout.configured()}));
}

TEST(AssetsLocatorTest, TakesTheFirstFolderThatHoldsAManifest) {
    // Separate bits, so a case can name several folders at once: Installed | Source is 6.
    enum Where { Configured = 1, Installed = 2, Source = 4 };
    struct Case {
        bool configure;
        int manifests;
        std::optional<Where> found;
    };
    const Case cases[] = {
        {true, Configured | Installed | Source, Configured},
        // A folder asked for that holds no manifest is an error, not a reason to look elsewhere.
        {true, Installed | Source, std::nullopt},
        {false, Configured | Installed | Source, Installed},
        {false, Source, Source},
        {false, Installed, Installed},
        {false, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        // A new layout for each case, so manifests given in one do not linger into the next.
        const AssetsLayout layout;
        const std::pair<Where, std::filesystem::path> folders[] = {
            {Configured, layout.configured()},
            {Installed, layout.installed()},
            {Source, layout.source()}};
        std::optional<std::filesystem::path> expected;
        for (const auto& [where, folder] : folders) {
            if ((c.manifests & where) != 0) {
                layout.giveManifest(folder);
            }
            // An empty found equals none of the three, which leaves expected empty too.
            if (c.found == where) {
                expected = folder;
            }
        }
        EXPECT_EQ(AssetsLocator::find(layout.places(c.configure)), expected)
            << "configured " << c.configure << ", manifests " << c.manifests;
    }
}

TEST(AssetsLocatorTest, AnInstalledFolderWithoutAManifestIsPassedOver) {
    const AssetsLayout layout;
    // Here the folder exists but is bare, unlike the table's cases, where a folder without a
    // manifest is not created at all.
    std::filesystem::create_directories(layout.installed());
    layout.giveManifest(layout.source());
    EXPECT_EQ(AssetsLocator::find(layout.places(false)), layout.source());
}

TEST(AssetsLocatorProcess, ReadsTheEnvironmentAndFindsTheBuildsOwnAssets) {
    ::unsetenv("ZADO_ASSETS_DIR");
    const auto found = AssetsLocator::find(AssetsLocator::ofThisProcess());
    ASSERT_TRUE(found);
    // Compares the folders themselves, so another spelling of the same path passes.
    EXPECT_TRUE(
        std::filesystem::equivalent(*found, std::filesystem::path(ZADO_SOURCE_DIR) / "assets"));

    ::setenv("ZADO_ASSETS_DIR", "", 1);
    // An empty variable counts as not set. The changing results also show that the environment is
    // read anew on each call.
    EXPECT_FALSE(AssetsLocator::ofThisProcess().configured);
    ::setenv("ZADO_ASSETS_DIR", "/elsewhere/assets", 1);
    EXPECT_EQ(AssetsLocator::ofThisProcess().configured,
              std::filesystem::path("/elsewhere/assets"));
    ::unsetenv("ZADO_ASSETS_DIR");
}

TEST(AssetsLocatorProcess, FindsTheSoundsTheBuildMade) {
    ::unsetenv("ZADO_SOUNDS_DIR");
    const auto found = AssetsLocator::find(AssetsLocator::soundsOfThisProcess());
    ASSERT_TRUE(found);
    EXPECT_TRUE(
        std::filesystem::equivalent(*found, std::filesystem::path(ZADO_BINARY_DIR) / "sounds"));
    // The art's folder holds no sound index, so it is never taken for the sounds.
    ::setenv("ZADO_SOUNDS_DIR", (std::string(ZADO_SOURCE_DIR) + "/assets").c_str(), 1);
    // The build's sounds, found a moment ago, do not stand in for a configured folder that fails.
    EXPECT_FALSE(AssetsLocator::find(AssetsLocator::soundsOfThisProcess()));
    ::unsetenv("ZADO_SOUNDS_DIR");
}

}  // namespace
