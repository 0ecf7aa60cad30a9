#include "platform/store/StoreValue.h"

#include <cmath>

namespace platform {

bool StoreValue::operator==(const StoreValue& other) const {
    // NaN is a value a store must give back, so two NaNs compare equal here.
    if (number() && other.number() && std::isnan(*number()) && std::isnan(*other.number())) {
        return true;
    }
    return value == other.value;
}

}  // namespace platform
