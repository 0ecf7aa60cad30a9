#include "loader/module/ModuleContainer.h"

#include <algorithm>

namespace loader::module {

namespace {

template <typename Number>
void putNumber(platform::Bytes& out, Number value) {
    for (std::size_t i = 0; i < sizeof(Number); ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// Reads the container front to back; every take fails rather than read past the end.
class Reader {
public:
    explicit Reader(const platform::Bytes& bytes) : bytes_(bytes) {}

    template <typename Number>
    bool number(Number& value) {
        if (left() < sizeof(Number)) {
            return false;
        }
        value = 0;
        for (std::size_t i = 0; i < sizeof(Number); ++i) {
            value |= static_cast<Number>(static_cast<Number>(bytes_[at_ + i]) << (8 * i));
        }
        at_ += sizeof(Number);
        return true;
    }
    bool take(uint8_t* out, std::size_t count) {
        if (left() < count) {
            return false;
        }
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), count, out);
        at_ += count;
        return true;
    }
    std::size_t at() const { return at_; }
    std::size_t left() const { return bytes_.size() - at_; }

private:
    const platform::Bytes& bytes_;
    std::size_t at_ = 0;
};

bool isPlainVersionText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

}  // namespace

platform::Bytes ModuleContainer::encodeHeader(const ModuleHeader& header) {
    platform::Bytes out(ModuleHeader::kMagic.begin(), ModuleHeader::kMagic.end());
    putNumber(out, header.formatVersion);
    putNumber(out, header.abiVersion);
    putNumber(out, static_cast<uint16_t>(header.version.size()));
    out.insert(out.end(), header.version.begin(), header.version.end());
    putNumber(out, header.payloadLength);
    out.insert(out.end(), header.payloadSha256.begin(), header.payloadSha256.end());
    return out;
}

std::optional<ModuleContainer::Layout> ModuleContainer::read(const platform::Bytes& container,
                                                             std::string& why) {
    Reader reader(container);
    std::array<uint8_t, ModuleHeader::kMagic.size()> magic{};
    Layout layout;
    ModuleHeader& header = layout.header;
    uint16_t versionLength = 0;
    if (!reader.take(magic.data(), magic.size()) ||
        !std::equal(magic.begin(), magic.end(), ModuleHeader::kMagic.begin(),
                    [](uint8_t byte, char expected) { return byte == uint8_t(expected); })) {
        why = "no module container";
        return std::nullopt;
    }
    if (!reader.number(header.formatVersion) ||
        header.formatVersion != ModuleHeader::kFormatVersion) {
        why = "container format " + std::to_string(header.formatVersion) + " is not known";
        return std::nullopt;
    }
    if (!reader.number(header.abiVersion) || !reader.number(versionLength) ||
        versionLength > ModuleHeader::kMaxVersionLength || reader.left() < versionLength) {
        why = "the container's header is cut or its version too long";
        return std::nullopt;
    }
    header.version.resize(versionLength);
    reader.take(reinterpret_cast<uint8_t*>(header.version.data()), versionLength);
    if (!isPlainVersionText(header.version) || !reader.number(header.payloadLength) ||
        !reader.take(header.payloadSha256.data(), header.payloadSha256.size())) {
        why = "the container's header is cut or its version no plain text";
        return std::nullopt;
    }
    layout.headerBytes = reader.at();
    if (reader.left() < ModuleHeader::kSignatureBytes ||
        header.payloadLength != reader.left() - ModuleHeader::kSignatureBytes) {
        why = "the container's length does not match its header";
        return std::nullopt;
    }
    return layout;
}

}  // namespace loader::module
