#include "common/util/ApplicationConst.h"

namespace common::util {

void ApplicationConst::reset() {
    SCALE_X = 1;
    SCALE_Y = 1;
}

}  // namespace common::util
