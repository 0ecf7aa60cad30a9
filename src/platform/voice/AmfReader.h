#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One AMF0 value as the media server sent it, with its name when it is a property. Objects,
// typed objects and ECMA arrays keep their named properties; strict arrays keep their elements
// as properties without names; whatever the client never looks into (dates, references, XML)
// is Other.
struct AmfNode {
    enum class Type { Number, Boolean, String, Object, Array, Null, Other };

    std::string name;
    Type type = Type::Null;
    double number = 0;
    bool boolean = false;
    std::string text;
    std::vector<AmfNode> properties;

    // The first property of that name; null when there is none.
    const AmfNode* property(std::string_view name) const;
};

// Reads the AMF0 values of a command message's body. The server is not trusted: values nest
// at most kMostDepth deep and a body holds at most kMostValues values in all, so neither the
// stack nor the memory grows with what a server sends beyond the body itself.
class AmfReader {
public:
    static constexpr int kMostDepth = 16;
    static constexpr int kMostValues = 1024;

    // Every value of the body in order; absent when any of them cannot be read.
    static std::optional<std::vector<AmfNode>> readAll(std::span<const uint8_t> body);

private:
    explicit AmfReader(std::span<const uint8_t> body) : body_(body) {}

    bool value(AmfNode& node, int depth);
    bool properties(AmfNode& node, int depth);
    bool elements(AmfNode& node, int depth);
    bool text(std::string& out, std::size_t lengthBytes);
    bool skip(std::size_t count);
    std::optional<uint32_t> unsignedOf(std::size_t bytes);
    bool ended() const { return at_ >= body_.size(); }

    std::span<const uint8_t> body_;
    std::size_t at_ = 0;
    int values_ = 0;
};

}  // namespace platform
