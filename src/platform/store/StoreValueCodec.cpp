/*
 * Turns a StoreValue into tagged bytes and back. Encoding visits the variant and calls itself for
 * list items, while decoding moves a Reader through the bytes with one shared position. Both sides
 * count depth from 0 and must agree on tags, widths and byte order, since values already on disk
 * depend on them.
 */
#include "platform/store/StoreValueCodec.h"

#include <bit>
#include <cstdint>
#include <type_traits>

namespace platform {

namespace {

// These letters are part of the stored format: changing one makes existing values unreadable.
enum Tag : char { kText = 'T', kNumber = 'N', kFlag = 'B', kBytes = 'Y', kList = 'L' };

// Lowest byte first: 258 with width 4 gives 02 01 00 00.
void putUint(std::string& out, uint64_t value, int width) {
    for (int i = 0; i < width; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// The text "hi" becomes 'T', 02 00 00 00, 'h', 'i', seven bytes in all.
void putSized(std::string& out, Tag tag, const void* data, std::size_t size) {
    out.push_back(tag);
    putUint(out, size, 4);
    out.append(static_cast<const char*>(data), size);
}

// On false, out holds a partial encoding that must be thrown away. Depth 64 still passes, so a
// list there may only be empty: its items would be at 65.
bool encodeInto(std::string& out, const StoreValue& value, int depth) {
    if (depth > StoreValueCodec::kMaxDepth) {
        return false;
    }
    return std::visit(
        [&out, depth](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::string>) {
                putSized(out, kText, held.data(), held.size());
                return true;
            } else if constexpr (std::is_same_v<Held, double>) {
                out.push_back(kNumber);
                putUint(out, std::bit_cast<uint64_t>(held), 8);
                return true;
            } else if constexpr (std::is_same_v<Held, bool>) {
                out.push_back(kFlag);
                out.push_back(held ? 1 : 0);
                return true;
            } else if constexpr (std::is_same_v<Held, Bytes>) {
                putSized(out, kBytes, held.data(), held.size());
                return true;
            } else {
                out.push_back(kList);
                putUint(out, held.size(), 4);
                for (const auto& item : held) {
                    if (!encodeInto(out, item, depth + 1)) {
                        return false;
                    }
                }
                return true;
            }
        },
        value.value);
}

// Reads one value at a time from bytes it does not own. at_ never passes the end, so bytes_.size()
// - at_ cannot wrap around; every read checks what is left before moving on.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return at_ == bytes_.size(); }

    std::optional<StoreValue> value(int depth) {
        if (depth > StoreValueCodec::kMaxDepth || at_ >= bytes_.size()) {
            return std::nullopt;
        }
        switch (bytes_[at_++]) {
            case kText:
                if (auto text = sized()) {
                    return StoreValue(std::string(*text));
                }
                return std::nullopt;
            case kBytes:
                if (auto raw = sized()) {
                    return StoreValue(Bytes(raw->begin(), raw->end()));
                }
                return std::nullopt;
            case kNumber:
                if (auto bits = unsignedOf(8)) {
                    return StoreValue(std::bit_cast<double>(*bits));
                }
                return std::nullopt;
            case kFlag:
                // Only 0 and 1 are ever written for a flag, so any other byte is refused.
                if (at_ < bytes_.size() && static_cast<uint8_t>(bytes_[at_]) <= 1) {
                    return StoreValue(bytes_[at_++] == 1);
                }
                return std::nullopt;
            case kList:
                return list(depth);
            default:
                return std::nullopt;
        }
    }

private:
    std::optional<StoreValue> list(int depth) {
        // With five bytes left, 5 / 2 allows two items, so a count of 3 is refused before any item
        // is read.
        const auto count = unsignedOf(4);
        // Every item takes at least two bytes, so a count the rest cannot hold is damage.
        if (!count || *count > (bytes_.size() - at_) / 2) {
            return std::nullopt;
        }
        // No reserve from the count: nested lists would each reserve for the bytes that
        // remain, so a damaged value could claim far more memory than it holds.
        StoreValue::List items;
        for (uint64_t i = 0; i < *count; ++i) {
            auto item = value(depth + 1);
            if (!item) {
                return std::nullopt;
            }
            items.push_back(std::move(*item));
        }
        return StoreValue(std::move(items));
    }

    std::optional<uint64_t> unsignedOf(int width) {
        if (bytes_.size() - at_ < static_cast<std::size_t>(width)) {
            return std::nullopt;
        }
        uint64_t value = 0;
        for (int i = 0; i < width; ++i) {
            // The cast to uint8_t comes first because char may be signed: 0x80 would otherwise
            // widen with all its upper bits set and spoil the result.
            value |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i);
        }
        at_ += width;
        return value;
    }

    // The view points into the input; the callers copy it into the value they build.
    std::optional<std::string_view> sized() {
        const auto size = unsignedOf(4);
        if (!size || *size > bytes_.size() - at_) {
            return std::nullopt;
        }
        auto view = bytes_.substr(at_, *size);
        at_ += *size;
        return view;
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<std::string> StoreValueCodec::encode(const StoreValue& value) {
    std::string out;
    if (!encodeInto(out, value, 0)) {
        return std::nullopt;
    }
    return out;
}

std::optional<StoreValue> StoreValueCodec::decode(std::string_view bytes) {
    Reader reader(bytes);
    auto value = reader.value(0);
    // Bytes left over mean damage too: 'B' 01 is a flag, but 'B' 01 00 gives nothing.
    if (!value || !reader.atEnd()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace platform
