#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace loader::module {

// What a signed module container says of the module it carries. The container is the header,
// the module's bytes (the payload) and the publisher's Ed25519 signature of the header:
//   magic "ZADOMOD1" | format u16 | ABI u16 | version length u16 | version text |
//   payload length u64 | SHA-256 of the payload (32) | payload | signature (64)
// with every number little-endian. The header binds the payload by its hash, so the signature
// covers both while checking it costs one hash of the payload, not two.
struct ModuleHeader {
    static constexpr std::array<char, 8> kMagic{'Z', 'A', 'D', 'O', 'M', 'O', 'D', '1'};
    static constexpr uint16_t kFormatVersion = 1;
    static constexpr std::size_t kMaxVersionLength = 32;
    static constexpr std::size_t kSha256Bytes = 32;
    static constexpr std::size_t kSignatureBytes = 64;

    uint16_t formatVersion = kFormatVersion;
    uint16_t abiVersion = 0;
    std::string version;
    uint64_t payloadLength = 0;
    std::array<uint8_t, kSha256Bytes> payloadSha256{};
};

}  // namespace loader::module
