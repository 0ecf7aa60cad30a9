/*
 * Builds a signed container in memory and converts keys to and from hex. Each call that makes a
 * key pair or a signature starts libsodium first. Errors surface in two ways: an exception when
 * libsodium cannot start, an empty optional when key text is malformed.
 */
#include "ModuleSigner.h"

#include <stdexcept>

#include "loader/module/ModuleContainer.h"
#include "loader/module/PayloadHash.h"

namespace modpack {

namespace {
// sodium_init returns 1 when the library is already running, so repeated calls pass.
void startSodium() {
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium cannot start");
    }
}
}  // namespace

ModuleSigner::KeyPair ModuleSigner::makeKeyPair() {
    startSodium();
    KeyPair pair{};
    crypto_sign_keypair(pair.publicKey.data(), pair.secretKey.data());
    return pair;
}

platform::Bytes ModuleSigner::sign(const SecretKey& secretKey, const std::string& version, int abi,
                                   const platform::Bytes& payload) {
    startSodium();
    loader::module::ModuleHeader header;
    header.abiVersion = static_cast<uint16_t>(abi);
    header.version = version;
    header.payloadLength = payload.size();
    header.payloadSha256 = loader::module::PayloadHash::of(payload);
    platform::Bytes container = loader::module::ModuleContainer::encodeHeader(header);
    std::array<uint8_t, crypto_sign_BYTES> signature{};
    // Must run before the payload is appended, because the signature covers the header bytes
    // alone.
    crypto_sign_detached(signature.data(), nullptr, container.data(), container.size(),
                         secretKey.data());
    container.insert(container.end(), payload.begin(), payload.end());
    container.insert(container.end(), signature.begin(), signature.end());
    return container;
}

std::string ModuleSigner::toHex(const uint8_t* bytes, std::size_t count) {
    // sodium_bin2hex also writes a closing zero: 32 bytes need room for 65 characters, and
    // pop_back leaves 64.
    std::string hex(2 * count + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, count);
    hex.pop_back();
    return hex;
}

std::optional<ModuleSigner::SecretKey> ModuleSigner::secretKeyFromHex(const std::string& hex) {
    SecretKey key{};
    std::size_t length = 0;
    // Too long a text or a stray character makes the call fail, but a shorter even run of digits
    // succeeds, hence the length check.
    if (sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, &length, nullptr) !=
            0 ||
        length != key.size()) {
        return std::nullopt;
    }
    return key;
}

}  // namespace modpack
