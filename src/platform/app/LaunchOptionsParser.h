#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/app/LaunchOptions.h"

namespace platform {

// Turns the command line (without the program name) into LaunchOptions. Options take their
// value as the next argument or after "=" ("--service=http://host:8123").
class LaunchOptionsParser {
public:
    struct Result {
        enum class Outcome { Run, ShowHelp, Error };
        Outcome outcome = Outcome::Run;
        LaunchOptions options;
        std::string error;  // for Outcome::Error: one line saying what is wrong
    };

    // The exit code of a run whose command line was refused.
    static constexpr int kUsageExitCode = 2;

    static Result parse(std::span<const std::string_view> arguments);
    static std::string usage();
};

}  // namespace platform
