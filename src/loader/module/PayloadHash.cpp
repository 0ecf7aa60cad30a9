#include "loader/module/PayloadHash.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace loader::module {

PayloadHash::Digest PayloadHash::of(std::span<const uint8_t> bytes) {
    Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) !=
            1 ||
        length != digest.size()) {
        throw std::runtime_error("SHA-256 is not available");
    }
    return digest;
}

}  // namespace loader::module
