#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "loader/module/ModuleHeader.h"
#include "platform/bytes/Bytes.h"

namespace loader::module {

// A container that the publisher signed, with a supported ABI and a payload that matches its
// hash: the only kind of module that is stored or loaded.
struct VerifiedModule {
    ModuleHeader header;
    // Points into the container the verifier was given.
    std::span<const uint8_t> payload;
};

// Checks module containers against the publisher's Ed25519 public key.
class ModuleVerifier {
public:
    static constexpr std::size_t kPublicKeyBytes = 32;
    using PublicKey = std::array<uint8_t, kPublicKeyBytes>;

    ModuleVerifier(const PublicKey& publisherKey, int supportedAbi);

    // nullopt with the reason when the container is malformed, not signed with the
    // publisher's key, carries a payload that differs from its hash or another ABI.
    std::optional<VerifiedModule> verify(const platform::Bytes& container, std::string& why) const;

    // The key of a hex text of 64 digits; nullopt for any other text.
    static std::optional<PublicKey> keyFromHex(const std::string& hex);

private:
    PublicKey publisherKey_;
    int supportedAbi_;
};

}  // namespace loader::module
