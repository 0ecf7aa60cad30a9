/*
 * Runs PictureAddress::resolve over pairs of content server and path and compares the result with
 * a full address, or with nullopt for a refused path. A path that is itself a whole web address
 * comes back unchanged, while the other accepted paths are joined to the content server. The rows
 * share no state, so their order does not matter.
 */
#include "zado/socketdata/PictureAddress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zado::socketdata {
namespace {

TEST(PictureAddressTest, KeepsWholeWebAddressesAndPathsUnderTheContentServer) {
    struct Case {
        std::string contentServer;
        std::string path;
        std::optional<std::string> address;
    };
    // One slash has to stand between server and path, from either side: cdn/ with img/a.png joins,
    // but cdn with evil.test/a.png would run together into the host cdnevil.test. Dots inside a
    // name, as in a..b.png, are no parent step and pass.
    const std::vector<Case> cases = {
        {"http://cdn", "http://pics/a.png", "http://pics/a.png"},
        {"http://cdn", "https://pics/a.png?v=2", "https://pics/a.png?v=2"},
        {"http://cdn", "/img/a.png", "http://cdn/img/a.png"},
        {"http://cdn/", "img/a.png", "http://cdn/img/a.png"},
        {"http://cdn", "/img/a..b.png", "http://cdn/img/a..b.png"},
        {"http://cdn", "/img/a.png?from=x:y", "http://cdn/img/a.png?from=x:y"},
        {"http://cdn", "", std::nullopt},
        // Another host, through the user part, a network path or a bare join.
        {"http://cdn", "@evil/a.png", std::nullopt},
        {"http://cdn", "//evil/a.png", std::nullopt},
        {"http://cdn", "evil.test/a.png", std::nullopt},
        {"http://cdn", ":81@evil/a.png", std::nullopt},
        // Other schemes, or a scheme without a host.
        {"http://cdn", "file:///etc/passwd", std::nullopt},
        {"http://cdn/", "file:/etc/passwd", std::nullopt},
        {"http://cdn", "javascript:alert(1)", std::nullopt},
        {"http://cdn", "http:/a.png", std::nullopt},
        {"http://cdn", "http:///a.png", std::nullopt},
        {"http://cdn", "ftp://pics/a.png", std::nullopt},
        // Out of the tree, plainly or encoded.
        {"http://cdn", "/img/../../a.png", std::nullopt},
        {"http://cdn", "/img/%2E%2e/a.png", std::nullopt},
        {"http://cdn", "/img/..", std::nullopt},
        // Characters that readers split or bend.
        {"http://cdn", "/img/a b.png", std::nullopt},
        {"http://cdn", "/img\\..\\a.png", std::nullopt},
        {"http://cdn", "http://pics/a.png\n", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PictureAddress::resolve(c.contentServer, c.path), c.address) << c.path;
    }
}

}  // namespace
}  // namespace zado::socketdata
