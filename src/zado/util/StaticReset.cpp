#include "zado/util/StaticReset.h"

namespace zado::util {

StaticReset::Registration::Registration(Reset reset) {
    resets().push_back(reset);
}

void StaticReset::resetAll() {
    for (const Reset reset : resets()) {
        reset();
    }
}

std::vector<StaticReset::Reset>& StaticReset::resets() {
    // Built on first use: registrations run during the static initialisation of other files.
    static std::vector<Reset> all;
    return all;
}

}  // namespace zado::util
