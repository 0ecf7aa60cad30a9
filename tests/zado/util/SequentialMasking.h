#pragma once

#include <string>
#include <vector>

namespace zado::util::test {

// The plain statement of masking, kept deliberately naive as the reference for the fast
// matcher: over UTF-16 code units, each entry in list order replaces every occurrence found by
// a left-to-right scan (resuming after each match) with one "*" per code unit.
std::string maskSequentially(const std::vector<std::string>& list, const std::string& text);

std::u16string toUtf16(const std::string& utf8);
std::string toUtf8(const std::u16string& utf16);

}  // namespace zado::util::test
