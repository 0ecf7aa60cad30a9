#pragma once

namespace loader::util {

// The launcher's own event names.
struct DefinitionEventName {
    static constexpr const char* GetCurrentProgramVersionCompleteEvent =
        "GetCurrentProgramVersionCompleteEvent";
};

}  // namespace loader::util
