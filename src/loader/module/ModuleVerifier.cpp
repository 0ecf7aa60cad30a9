#include "loader/module/ModuleVerifier.h"

#include <sodium.h>

#include <stdexcept>

#include "loader/module/ModuleContainer.h"
#include "loader/module/PayloadHash.h"

namespace loader::module {

ModuleVerifier::ModuleVerifier(const PublicKey& publisherKey, int supportedAbi)
    : publisherKey_(publisherKey), supportedAbi_(supportedAbi) {
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium cannot start");
    }
}

std::optional<VerifiedModule> ModuleVerifier::verify(const platform::Bytes& container,
                                                     std::string& why) const {
    const auto layout = ModuleContainer::read(container, why);
    if (!layout) {
        return std::nullopt;
    }
    const uint8_t* signature = container.data() + layout->signatureAt();
    if (crypto_sign_verify_detached(signature, container.data(), layout->headerBytes,
                                    publisherKey_.data()) != 0) {
        why = "the module is not signed by the publisher";
        return std::nullopt;
    }
    const std::span<const uint8_t> payload(container.data() + layout->headerBytes,
                                           layout->header.payloadLength);
    if (PayloadHash::of(payload) != layout->header.payloadSha256) {
        why = "the module's bytes do not match their hash";
        return std::nullopt;
    }
    if (layout->header.abiVersion != supportedAbi_) {
        why = "the module's ABI " + std::to_string(layout->header.abiVersion) +
              " is not the launcher's " + std::to_string(supportedAbi_);
        return std::nullopt;
    }
    return VerifiedModule{layout->header, payload};
}

std::optional<ModuleVerifier::PublicKey> ModuleVerifier::keyFromHex(const std::string& hex) {
    PublicKey key{};
    std::size_t length = 0;
    if (hex.size() != 2 * kPublicKeyBytes ||
        sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, &length, nullptr) !=
            0 ||
        length != key.size()) {
        return std::nullopt;
    }
    return key;
}

}  // namespace loader::module
