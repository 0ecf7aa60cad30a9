#pragma once

#include <array>
#include <optional>
#include <string>

#include <sodium.h>

#include "platform/bytes/Bytes.h"

namespace modpack {

// Makes signed module containers: the header for the payload, the payload, and the Ed25519
// signature of the header (which carries the payload's hash) by the publisher's secret key. For the
// build and the tests only; a secret key never leaves the machine that made it.
class ModuleSigner {
public:
    using SecretKey = std::array<uint8_t, crypto_sign_SECRETKEYBYTES>;
    using PublicKey = std::array<uint8_t, crypto_sign_PUBLICKEYBYTES>;
    struct KeyPair {
        SecretKey secretKey;
        PublicKey publicKey;
    };

    static KeyPair makeKeyPair();
    static platform::Bytes sign(const SecretKey& secretKey, const std::string& version, int abi,
                                const platform::Bytes& payload);

    static std::string toHex(const uint8_t* bytes, std::size_t count);
    // nullopt for a text that is not exactly the key's bytes in hex.
    static std::optional<SecretKey> secretKeyFromHex(const std::string& hex);
};

}  // namespace modpack
