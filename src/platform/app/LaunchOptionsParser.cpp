/*
 * Reads the arguments from left to right into LaunchOptions and stops at the first error or help
 * flag. parse() handles the plain flags itself and sends the others through the table in
 * valueOptions(), whose setters check a value, store it and return an error text. The rule that
 * ties two options together is checked after the loop. The option list in usage() is written by
 * hand, so a new row in the table needs its line there too; the driver commands come from
 * DriverCommands::help().
 */
#include "platform/app/LaunchOptionsParser.h"

#include <array>
#include <functional>
#include <optional>

#include "platform/app/DriverCommands.h"

namespace platform {

namespace {

using Result = LaunchOptionsParser::Result;

// Applies a value to the options; returns an error text, empty when the value is good.
using ValueSetter = std::function<std::string(LaunchOptions&, std::string_view)>;

struct ValueOption {
    std::string_view name;
    ValueSetter apply;
};

// Accepts whatever it is given: "--edition=" stores an empty text, which differs from the option
// being left out.
std::string keepText(std::optional<std::string>& field, std::string_view value) {
    field = std::string(value);
    return {};
}

std::string setClock(LaunchOptions& options, std::string_view value) {
    if (value == "real") {
        options.clock = ClockKind::Real;
    } else if (value == "manual") {
        options.clock = ClockKind::Manual;
    } else {
        return "--clock takes \"real\" or \"manual\", not \"" + std::string(value) + "\"";
    }
    return {};
}

std::string keepAddress(std::optional<std::string>& field, std::string_view option,
                        std::string_view value) {
    // Just the scheme is looked at, in lower case; the rest of the address is stored as given.
    if (!value.starts_with("http://") && !value.starts_with("https://")) {
        return std::string(option) + " needs an http:// or https:// address, not \"" +
               std::string(value) + "\"";
    }
    return keepText(field, value);
}

// The last argument completes the message, as in: --data-dir needs a directory.
std::string keepNonEmpty(std::optional<std::string>& field, std::string_view option,
                         std::string_view value, std::string_view what) {
    if (value.empty()) {
        return std::string(option) + " needs " + std::string(what);
    }
    return keepText(field, value);
}

std::string setLogLevel(LaunchOptions& options, std::string_view value) {
    static constexpr std::array<std::pair<std::string_view, LogLevel>, 5> kLevels{{
        {"debug", LogLevel::Debug},
        {"info", LogLevel::Info},
        {"warning", LogLevel::Warning},
        {"error", LogLevel::Error},
        {"off", LogLevel::Off},
    }};
    for (const auto& [name, level] : kLevels) {
        if (value == name) {
            options.logLevel = level;
            return {};
        }
    }
    return "--log-level takes debug, info, warning, error or off, not \"" + std::string(value) +
           "\"";
}

// The size is written in both types and must grow with the rows. Too many rows do not compile; too
// few leave one with an empty name and an empty setter, which throws when called.
const std::array<ValueOption, 10>& valueOptions() {
    static const std::array<ValueOption, 10> kOptions{{
        {"--clock", setClock},
        {"--service", [](auto& o, auto v) { return keepAddress(o.serviceUrl, "--service", v); }},
        {"--cdn", [](auto& o, auto v) { return keepAddress(o.cdnUrl, "--cdn", v); }},
        {"--request-tag",
         [](auto& o, auto v) { return keepNonEmpty(o.requestTag, "--request-tag", v, "a tag"); }},
        {"--game-version",
         [](auto& o, auto v) {
             return keepNonEmpty(o.gameVersion, "--game-version", v, "a version");
         }},
        {"--edition", [](auto& o, auto v) { return keepText(o.edition, v); }},
        {"--client-type", [](auto& o, auto v) { return keepText(o.clientType, v); }},
        {"--game-type", [](auto& o, auto v) { return keepText(o.gameType, v); }},
        {"--data-dir",
         [](auto& o, auto v) {
             return keepNonEmpty(o.dataDirectory, "--data-dir", v, "a directory");
         }},
        {"--log-level", setLogLevel},
    }};
    return kOptions;
}

// Compares whole names, so shortened options are unknown. The pointer leads into the static table
// and stays valid.
const ValueOption* findValueOption(std::string_view name) {
    for (const auto& option : valueOptions()) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// Starts from a new Result, so the options read before the error are not handed on.
Result failure(std::string error) {
    Result result;
    result.outcome = Result::Outcome::Error;
    result.error = std::move(error);
    return result;
}

}  // namespace

Result LaunchOptionsParser::parse(std::span<const std::string_view> arguments) {
    Result result;
    LaunchOptions& options = result.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Ends the parse at once: mistakes after the help flag go unreported, while one before it
        // has already been returned as an error.
        if (argument == "--help" || argument == "-h") {
            result.outcome = Result::Outcome::ShowHelp;
            return result;
        }
        if (argument == "--headless") {
            options.headless = true;
            continue;
        }
        if (argument == "--driver") {
            options.driver = true;
            continue;
        }
        // Splits at the first "=", so "--game-type=a=b" has the value "a=b"; without one, the name
        // is the whole argument. The plain flags were compared whole above, so "--headless=1" ends
        // as an unknown option.
        const auto equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const ValueOption* option = findValueOption(name);
        if (option == nullptr) {
            return failure("unknown option \"" + std::string(argument) + "\"");
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            // After "=" everything is taken as it stands, also an empty value or one that begins
            // with "--".
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
            // Moves i past the value, so the loop does not read it as an option. A next argument
            // with "--" is not taken: "--edition --driver" reports the missing value. A single
            // dash is taken, so "--edition -h" stores "-h".
            value = arguments[++i];
        } else {
            return failure(std::string(name) + " needs a value");
        }
        // Setters overwrite, so of an option given twice the later value stays.
        if (std::string error = option->apply(options, value); !error.empty()) {
            return failure(std::move(error));
        }
    }
    // Waits until all arguments are read, so --driver may stand before or after --clock.
    if (options.clock == ClockKind::Manual && !options.driver) {
        return failure("--clock manual needs --driver: only driver commands move its time");
    }
    return result;
}

std::string LaunchOptionsParser::usage() {
    return "usage: zado [--headless] [--driver] [--clock real|manual] [--service URL]\n"
           "            [--cdn URL] [--request-tag TAG] [--game-version VERSION]\n"
           "            [--edition KEY] [--client-type TYPE] [--game-type TYPE]\n"
           "            [--data-dir DIR] [--log-level debug|info|warning|error|off]\n"
           "\n"
           "  --headless      run without a window\n"
           "  --driver        read JSON driver commands on standard input, one per line\n"
           "  --clock         \"manual\": time moves only by the driver's advance command\n"
           "  --service       base address of the web service\n"
           "  --cdn           base address of the content server (hosted start)\n"
           "  --request-tag   request tag of the game server (hosted start); with --cdn the\n"
           "                  login asks the web service for no addresses\n"
           "  --game-version  game version sent to the web service (hosted start)\n"
           "  --edition       channel edition key\n"
           "  --client-type   client type (\"mobile\" starts stand-alone)\n"
           "  --game-type     game type\n"
           "  --data-dir      directory of the local stores and files\n"
           "  --log-level     lowest level written to standard error (default warning)\n"
           "\n"
           "driver commands (--driver), one JSON object per line on standard input, each\n"
           "answered by one JSON line, {\"ok\":true,...} or {\"ok\":false,\"error\":...}:\n" +
           DriverCommands::help();
}

}  // namespace platform
