#pragma once

#include <sstream>
#include <string_view>

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

// Process-wide log sink on standard error. Messages below the threshold (warning by default)
// are never formatted, so debug logging on hot paths costs one comparison.
class Log {
public:
    static void setThreshold(LogLevel level);
    static LogLevel threshold();
    static bool enabled(LogLevel level) { return level >= threshold(); }
    static void write(LogLevel level, std::string_view message);
};

}  // namespace platform

// Usage: ZADO_LOG(Debug, "dropped write on closed socket, " << bytes << " bytes");
#define ZADO_LOG(level, expr)                                                          \
    do {                                                                               \
        if (::platform::Log::enabled(::platform::LogLevel::level)) {                   \
            std::ostringstream zadoLogStream_;                                         \
            zadoLogStream_ << expr;                                                    \
            ::platform::Log::write(::platform::LogLevel::level, zadoLogStream_.str()); \
        }                                                                              \
    } while (false)
