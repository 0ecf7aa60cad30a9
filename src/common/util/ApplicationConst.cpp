#include "common/util/ApplicationConst.h"

#include "zado/util/StaticReset.h"

namespace common::util {

void ApplicationConst::reset() {
    SCALE_X = 1;
    SCALE_Y = 1;
}

// Back to the start-up state between tests.
const zado::util::StaticReset::Registration kLauncherConstReset{&ApplicationConst::reset};

}  // namespace common::util
