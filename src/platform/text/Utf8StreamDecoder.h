#pragma once

#include <string>
#include <string_view>

namespace platform {

// Decodes a byte stream that arrives in pieces into valid UTF-8. A sequence cut at the end of
// one piece is completed by the first bytes of the next; every invalid sequence (maximal
// subpart) becomes U+FFFD, so the output is always well-formed.
class Utf8StreamDecoder {
public:
    std::string decode(std::string_view bytes);
    // Ends the stream: a sequence still waiting for its continuation becomes U+FFFD.
    std::string finish();
    // Forgets a waiting sequence, for a new stream.
    void reset() { pending_.clear(); }
    bool hasPending() const { return !pending_.empty(); }

    // True when decoding the whole text would give it back unchanged: no invalid sequence and
    // none cut off at the end.
    static bool isWellFormed(std::string_view text);

private:
    std::string pending_;
};

}  // namespace platform
