#pragma once

namespace loader::util {

// The launcher's own event names.
struct DefinitionEventName {
    static constexpr const char* GetCurrentProgramVersionCompleteEvent =
        "GetCurrentProgramVersionCompleteEvent";
    static constexpr const char* IoErrorHandler = "IoErrorHandler";
};

}  // namespace loader::util
