#include "loader/module/ModuleVerifier.h"

#include <gtest/gtest.h>

#include "ModuleSigner.h"
#include "loader/module/ModuleContainer.h"

namespace loader::module {
namespace {

constexpr int kAbi = 3;

class ModuleVerifierTest : public ::testing::Test {
protected:
    platform::Bytes signedModule(const std::string& version = "1.30", int abi = kAbi) const {
        return modpack::ModuleSigner::sign(publisher.secretKey, version, abi, payload);
    }
    std::optional<VerifiedModule> verify(const platform::Bytes& container) {
        return verifier.verify(container, why);
    }

    modpack::ModuleSigner::KeyPair publisher = modpack::ModuleSigner::makeKeyPair();
    platform::Bytes payload{'E', 'L', 'F', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    ModuleVerifier verifier{publisher.publicKey, kAbi};
    std::string why;
};

TEST_F(ModuleVerifierTest, APublisherSignedModuleGivesItsHeaderAndItsOwnBytes) {
    const auto container = signedModule();
    const auto verified = verify(container);
    ASSERT_TRUE(verified) << why;
    EXPECT_EQ(verified->header.version, "1.30");
    EXPECT_EQ(verified->header.abiVersion, kAbi);
    EXPECT_EQ(platform::Bytes(verified->payload.begin(), verified->payload.end()), payload);
    EXPECT_GE(verified->payload.data(), container.data());
    EXPECT_LT(verified->payload.data(), container.data() + container.size());
}

TEST_F(ModuleVerifierTest, ChangingAnyOneByteOfTheContainerIsRefused) {
    const auto container = signedModule();
    for (std::size_t at = 0; at < container.size(); ++at) {
        auto changed = container;
        changed[at] ^= 0x40;
        EXPECT_FALSE(verify(changed)) << "byte " << at << " changed and still verified";
    }
}

TEST_F(ModuleVerifierTest, AnotherKeyOrAnotherAbiIsRefused) {
    const auto stranger = modpack::ModuleSigner::makeKeyPair();
    EXPECT_FALSE(verify(modpack::ModuleSigner::sign(stranger.secretKey, "1.30", kAbi, payload)));
    EXPECT_EQ(why, "the module is not signed by the publisher");
    EXPECT_FALSE(verify(signedModule("1.30", kAbi + 1)));
    EXPECT_NE(why.find("ABI"), std::string::npos);
}

TEST_F(ModuleVerifierTest, MalformedContainersAreRefusedWithTheirReason) {
    const auto container = signedModule();
    const platform::Bytes cut(container.begin(), container.end() - 1);
    auto longer = container;
    longer.push_back(0);
    ModuleHeader longVersion;
    longVersion.version = std::string(ModuleHeader::kMaxVersionLength + 1, '1');
    ModuleHeader blankVersion;
    blankVersion.version = "1 2";
    const platform::Bytes cases[] = {
        {},
        platform::Bytes(container.begin(), container.begin() + 8),
        platform::Bytes(container.begin(), container.begin() + 30),
        cut,
        longer,
        ModuleContainer::encodeHeader(longVersion),
        ModuleContainer::encodeHeader(blankVersion),
        platform::Bytes(200, 0),
    };
    for (const auto& bytes : cases) {
        why.clear();
        EXPECT_FALSE(verify(bytes)) << bytes.size() << " bytes";
        EXPECT_FALSE(why.empty());
    }
}

TEST_F(ModuleVerifierTest, AKeyIsReadOnlyFromItsExactHexText) {
    const auto hex = modpack::ModuleSigner::toHex(publisher.publicKey.data(), 32);
    EXPECT_EQ(ModuleVerifier::keyFromHex(hex), publisher.publicKey);
    EXPECT_FALSE(ModuleVerifier::keyFromHex(hex.substr(1)));
    EXPECT_FALSE(ModuleVerifier::keyFromHex(hex + "0"));
    EXPECT_FALSE(ModuleVerifier::keyFromHex(std::string(64, 'g')));
}

}  // namespace
}  // namespace loader::module
