#pragma once

#include <string>
#include <variant>

namespace platform {

// An argument of a remote call: AMF0 numbers and texts are all the voice room sends.
using AmfValue = std::variant<double, std::string>;

}  // namespace platform
