#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "loader/module/ModuleHeader.h"
#include "platform/bytes/Bytes.h"

namespace loader::module {

// The container's layout: the header's bytes and where the payload and the signature lie.
// Reading checks only the form (magic, format, lengths); whether the bytes are the
// publisher's is ModuleVerifier's to say.
class ModuleContainer {
public:
    struct Layout {
        ModuleHeader header;
        std::size_t headerBytes = 0;
        // Where the signature starts: after the header and the payload.
        std::size_t signatureAt() const { return headerBytes + header.payloadLength; }
    };

    static platform::Bytes encodeHeader(const ModuleHeader& header);
    // nullopt with the reason when the bytes are no container of this format.
    static std::optional<Layout> read(const platform::Bytes& container, std::string& why);
};

}  // namespace loader::module
