#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Raw bytes as files, downloads, sounds and stores hand them around.
using Bytes = std::vector<uint8_t>;

}  // namespace platform
