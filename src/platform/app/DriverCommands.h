#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Point.h"
#include "platform/loop/Clock.h"

namespace platform {

class Backend;
class DisplayObject;
class EventLoop;
class Lifecycle;
class RecordingSpeaker;
class Stage;

// The commands of the headless driver: each takes one JSON object and gives the one JSON
// answer, {"ok":true,...} or {"ok":false,"error":"..."}. Commands that wait (run, waitText)
// keep the event loop running until they answer; their waits are measured in real time, also
// when the loop runs on a manual clock.
class DriverCommands {
public:
    struct Context {
        Stage& stage;
        EventLoop& loop;
        Lifecycle& lifecycle;
        Backend& backend;
        // Whether the loop's clock only moves by advance.
        bool manualClock = false;
        // Real time for the waits; tests may hand in a clock of their own.
        const Clock& waitClock;
        // What the voice rooms played, in a headless run (none otherwise).
        const RecordingSpeaker* speaker = nullptr;
    };

    explicit DriverCommands(Context context);

    // Answers one line of input; never throws.
    nlohmann::json execute(std::string_view line);

    // Every command with its fields and what it does, two lines each, for the usage text.
    static std::string help();

private:
    using Handler = nlohmann::json (DriverCommands::*)(const nlohmann::json&);
    struct Command {
        std::string_view name;
        std::string_view synopsis;
        std::string_view what;
        Handler handler;
    };
    static const std::vector<Command>& commands();

    nlohmann::json tap(const nlohmann::json& command);
    // A finger pressed at (x, y), moved in steps to (toX, toY) and lifted there, as a swipe.
    nlohmann::json drag(const nlohmann::json& command);
    nlohmann::json type(const nlohmann::json& command);
    nlohmann::json key(const nlohmann::json& command);
    nlohmann::json advance(const nlohmann::json& command);
    nlohmann::json run(const nlohmann::json& command);
    nlohmann::json dump(const nlohmann::json& command);
    // The paragraphs of the text fields in the first shown view of that name (the view itself
    // or those below it, in drawing order), each as its pieces of text with their colours.
    nlohmann::json lines(const nlohmann::json& command);
    nlohmann::json screenshot(const nlohmann::json& command);
    nlohmann::json waitText(const nlohmann::json& command);
    // What the recording speaker has heard: samples, peak and the latest pitch.
    nlohmann::json speaker(const nlohmann::json& command);
    nlohmann::json quit(const nlohmann::json& command);

    // The view of that name that a tap at its centre reaches, as the player would pick the
    // one he sees among views of one name; the stage's tree lies above the GPU's.
    DisplayObject* findTappable(std::string_view name) const;
    void tapAt(Point point);
    // The point named by the two fields, which must lie on the stage.
    Point stagePoint(const nlohmann::json& command, const char* xName, const char* yName) const;
    // Runs the loop for up to ms of real time; true as soon as done() holds.
    bool runLoopFor(int64_t ms, const std::function<bool()>& done);

    Context context_;
    std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace platform
