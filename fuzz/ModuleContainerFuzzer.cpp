// Feeds arbitrary bytes to the launcher as a downloaded module, as its two web replies and as
// the module version it stored: the container's reader and the publisher check, the
// module-version reply and the service info, and the stored value that holds the installed
// version, compared with the offered one as the launcher does before an update. A container
// whose form is read must account for every byte, nothing may verify without the publisher's
// signature, and of two versions at most one is newer than the other.
#include <sodium.h>

#include <array>
#include <string>

#include "FuzzSupport.h"
#include "common/util/GameModuleEntry.h"
#include "loader/module/ModuleContainer.h"
#include "loader/module/ModuleVerifier.h"
#include "loader/util/LauncherSettings.h"
#include "loader/util/ModuleVersion.h"
#include "loader/util/SaveData.h"
#include "loader/xml/XMLOption.h"
#include "platform/store/MemoryStores.h"
#include "platform/store/StoreValueCodec.h"

namespace {

// A key pair of this run only: the fuzzer never holds the secret key, so it cannot sign.
const loader::module::ModuleVerifier& verifier() {
    static const loader::module::ModuleVerifier instance = [] {
        if (sodium_init() < 0) {
            __builtin_trap();
        }
        std::array<uint8_t, crypto_sign_PUBLICKEYBYTES> publicKey{};
        std::array<uint8_t, crypto_sign_SECRETKEYBYTES> secretKey{};
        crypto_sign_keypair(publicKey.data(), secretKey.data());
        return loader::module::ModuleVerifier(publicKey,
                                              ::common::util::GameModuleEntry::kAbiVersion);
    }();
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using zado::fuzz::require;
    const platform::Bytes bytes(data, data + size);
    std::string why;
    if (const auto layout = loader::module::ModuleContainer::read(bytes, why)) {
        require(layout->signatureAt() + loader::module::ModuleHeader::kSignatureBytes == size);
        require(layout->header.version.size() <= loader::module::ModuleHeader::kMaxVersionLength);
    } else {
        require(!why.empty());
    }
    require(!verifier().verify(bytes, why));

    const std::string text(zado::fuzz::inputText(data, size));
    const std::string offered = loader::xml::XMLOption::readVersion(text).getFileVersion();
    loader::xml::XMLOption::readServiceInfo(text);

    platform::MemoryStores stores;
    if (const auto stored = platform::StoreValueCodec::decode(text)) {
        stores.set(loader::util::SaveData::kStoreName, loader::util::SaveData::kProgramVersionKey,
                   *stored);
    }
    const std::string installed = loader::util::SaveData(stores).getProgramVersion().value_or(
        loader::util::LauncherSettings::kPackagedVersion);
    using loader::util::ModuleVersion;
    for (const std::string& version : {offered, installed, text}) {
        require(!ModuleVersion::isNewer(version, version));
    }
    require(!(ModuleVersion::isNewer(offered, installed) &&
              ModuleVersion::isNewer(installed, offered)));
    (void)ModuleVersion::isNewer(text, installed);
    return 0;
}
