#pragma once

#include <initializer_list>
#include <string_view>

namespace zado::main {

// The channel edition the host handed in (ApplicationConst::SDK_PLATFORM_TYPE).
class Edition {
public:
    static bool isOneOf(std::initializer_list<std::string_view> keys);
    // The editions whose player logs in through a channel utility.
    static bool isChannelEdition();
};

}  // namespace zado::main
