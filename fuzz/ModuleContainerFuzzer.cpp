// Feeds arbitrary bytes to the launcher as a downloaded module and as its two web replies: the
// container's reader and the publisher check, the module-version reply and the service info.
// A container whose form is read must account for every byte, and nothing may verify without
// the publisher's signature.
#include <sodium.h>

#include <array>
#include <string>

#include "FuzzSupport.h"
#include "common/util/GameModuleEntry.h"
#include "loader/module/ModuleContainer.h"
#include "loader/module/ModuleVerifier.h"
#include "loader/xml/XMLOption.h"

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
    loader::xml::XMLOption::readVersion(text);
    loader::xml::XMLOption::readServiceInfo(text);
    return 0;
}
