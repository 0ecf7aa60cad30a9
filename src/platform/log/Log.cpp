/*
 * Keeps one threshold for the process in an atomic, so threads may read and set it freely, and
 * prints messages to standard error; write checks no threshold itself, as ZADO_LOG does that
 * before formatting.
 */
#include "platform/log/Log.h"

#include <atomic>
#include <cstdio>

namespace platform {

namespace {
std::atomic<LogLevel> gThreshold{LogLevel::Warning};

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Off:
            break;
    }
    return "";
}
}  // namespace

void Log::setThreshold(LogLevel level) {
    gThreshold.store(level);
}

LogLevel Log::threshold() {
    return gThreshold.load(std::memory_order_relaxed);
}

void Log::write(LogLevel level, std::string_view message) {
    // The view need not end in a null byte, so the precision bounds the read.
    std::fprintf(stderr, "[zado %s] %.*s\n", levelName(level), static_cast<int>(message.size()),
                 message.data());
}

}  // namespace platform
