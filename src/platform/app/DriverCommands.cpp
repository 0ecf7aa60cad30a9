/*
 * Turns one line of JSON into one action on the stage, the event loop, the backend or the
 * lifecycle, and returns one JSON object as the answer. The table in commands() drives it: the
 * constructor fills the dispatch map from it and help() its text, so a new command needs a row
 * there and a method. execute() parses the line, looks up the handler and calls it. Handlers read
 * their fields through the helpers at the top, which throw CommandError on bad input, and
 * execute() turns that into the error answer. Commands that wait share runLoopFor().
 */
#include "platform/app/DriverCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/app/Backend.h"
#include "platform/app/Lifecycle.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TreeDump.h"
#include "platform/display/ViewFinder.h"
#include "platform/loop/EventLoop.h"
#include "platform/voice/RecordingSpeaker.h"

namespace platform {

namespace {

using nlohmann::json;

// A command that cannot be carried out; its text becomes the error answer.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A tap of the driver is a touch of its own, apart from the mouse and the fingers.
constexpr int kDriverTouchId = 1000;
// A drag moves its finger in this many steps unless told; a swipe of more is a typing mistake.
constexpr double kDragSteps = 10;
constexpr int kMaxDragSteps = 1000;
// The longest a waiting command keeps the loop from its next look at the condition.
constexpr int64_t kWaitSliceMs = 10;
// Longer waits than a day are typing mistakes.
constexpr double kMaxMillis = 24.0 * 60 * 60 * 1000;

json ok() {
    return json{{"ok", true}};
}

json failure(std::string_view error) {
    return json{{"ok", false}, {"error", error}};
}

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The pointer leads into command and lives as long as it does. A field set to null is present, so
// the readers below refuse its type instead of taking it as left out.
const json* field(const json& command, const char* name) {
    auto found = command.find(name);
    return found == command.end() ? nullptr : &*found;
}

// Absent gives nullopt, but a wrong type throws: tap with "name":5 is an error and does not fall
// back to x and y.
std::optional<std::string> optionalText(const json& command, const char* name) {
    const json* value = field(command, name);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        throw CommandError(inQuotes(name) + " must be a text");
    }
    return value->get<std::string>();
}

// An empty text counts as given; a command that cannot use one has to check for it, as
// screenshot() does.
std::string requireText(const json& command, const char* name) {
    auto text = optionalText(command, name);
    if (!text) {
        throw CommandError("missing " + inQuotes(name));
    }
    return *text;
}

// Whole numbers and fractions both come back as double; a number written as a text, such as "5",
// is refused.
std::optional<double> optionalNumber(const json& command, const char* name) {
    const json* value = field(command, name);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_number() || !std::isfinite(value->get<double>())) {
        throw CommandError(inQuotes(name) + " must be a number");
    }
    return value->get<double>();
}

int64_t requireMillis(const json& command, const char* name) {
    auto value = optionalNumber(command, name);
    if (!value) {
        throw CommandError("missing " + inQuotes(name));
    }
    // The range is checked before the cast, which is undefined for a double that int64_t cannot
    // hold. Both ends are allowed, and the cast drops fractions: 1.9 becomes 1.
    if (*value < 0 || *value > kMaxMillis) {
        throw CommandError(inQuotes(name) + " must lie between 0 and 86400000");
    }
    return static_cast<int64_t>(*value);
}

std::string hexColour(uint32_t colour) {
    // Room for "#", six digits and the closing zero. The mask drops the top byte, which would
    // otherwise need more digits: 0xFF00A0FF gives "#00a0ff".
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour & 0xFFFFFF));
    return text;
}

// Appends the paragraphs of every text field at or below view; empty pieces and empty
// paragraphs are left out.
void collectLines(const DisplayObject& view, json& lines) {
    if (const auto* field = dynamic_cast<const TextField*>(&view)) {
        json line = json::array();
        // Hands the collected pieces over and leaves a fresh array for the next paragraph.
        const auto endLine = [&] {
            if (!line.empty()) {
                lines.push_back(std::exchange(line, json::array()));
            }
        };
        forEachParagraphPiece(
            field->runs(),
            [&](std::string_view text, const TextFormat& format) {
                if (!text.empty()) {
                    // Two pairs that start with a text make a JSON object, so a red piece becomes
                    // {"text":"Hi","color":"#ff0000"}.
                    line.push_back({{"text", text}, {"color", hexColour(format.color)}});
                }
            },
            [&](const TextFormat&) { endLine(); });
        // Keeps pieces that no paragraph end has followed; if the last paragraph is closed
        // already, line is empty and this adds nothing.
        endLine();
    }
    // The walk asks no child whether it is shown; only the view it starts from was chosen that
    // way, in lines().
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&view)) {
        for (const auto& child : container->children()) {
            collectLines(*child, lines);
        }
    }
}

}  // namespace

// Built on the first call and kept from then on. The order of the rows is the order of the help
// text, and the views in them point at string literals, so they stay valid.
const std::vector<DriverCommands::Command>& DriverCommands::commands() {
    static const std::vector<Command> kCommands{
        {"tap", R"({"cmd":"tap","name":N} or {"cmd":"tap","x":X,"y":Y})",
         "tap the centre of the shown view named N, or the stage point", &DriverCommands::tap},
        {"drag", R"({"cmd":"drag","x":X,"y":Y,"toX":X2,"toY":Y2,"steps":S})",
         "press, move in S steps (default 10) and lift, as a swipe", &DriverCommands::drag},
        {"type", R"({"cmd":"type","text":T,"name":N})",
         "type T into the input field named N, or the focused one", &DriverCommands::type},
        {"key", R"({"cmd":"key","key":"Enter"|"Back"|"Backspace"})", "press a key",
         &DriverCommands::key},
        {"advance", R"({"cmd":"advance","ms":MS})", "move the manual clock by MS (--clock manual)",
         &DriverCommands::advance},
        {"run", R"({"cmd":"run","ms":MS})", "let the client run for MS of real time",
         &DriverCommands::run},
        {"dump", R"({"cmd":"dump"})", "the display tree and the GPU layer's tree",
         &DriverCommands::dump},
        {"lines", R"({"cmd":"lines","name":N})", "the text lines, with colours, of the view N",
         &DriverCommands::lines},
        {"screenshot", R"({"cmd":"screenshot","path":P,"scale":S})",
         "write the screen as a PNG to P, at S (at most 1, default 1) times its size",
         &DriverCommands::screenshot},
        {"waitText", R"({"cmd":"waitText","text":T,"timeoutMs":MS})",
         "run until T shows on the screen, for MS at most", &DriverCommands::waitText},
        {"speaker", R"({"cmd":"speaker"})", "what the voice rooms played (headless only)",
         &DriverCommands::speaker},
        {"quit", R"({"cmd":"quit"})", "end the client", &DriverCommands::quit},
    };
    return kCommands;
}

std::string DriverCommands::help() {
    std::string text;
    for (const Command& command : commands()) {
        text +=
            "  " + std::string(command.synopsis) + "\n      " + std::string(command.what) + "\n";
    }
    return text;
}

// The context is copied, but its references and the speaker pointer are not owned: what they point
// at must outlive this object.
DriverCommands::DriverCommands(Context context) : context_(context) {
    for (const Command& command : commands()) {
        handlers_.emplace(command.name, command.handler);
    }
}

json DriverCommands::execute(std::string_view line) {
    // With exceptions turned off, malformed text gives a discarded value, so it gets the same
    // answer as valid JSON that is no object, such as [1].
    const json command = json::parse(line, nullptr, false);
    if (command.is_discarded() || !command.is_object()) {
        return failure("a command is one JSON object per line");
    }
    try {
        const std::string name = requireText(command, "cmd");
        auto handler = handlers_.find(name);
        if (handler == handlers_.end()) {
            return failure("unknown command " + inQuotes(name));
        }
        // The parentheses are needed, because a call binds tighter than ->*.
        return (this->*handler->second)(command);
    } catch (const CommandError& error) {
        // This handler must stand before the one for std::exception, a base of CommandError, or
        // these texts would get the prefix meant for unexpected failures.
        return failure(error.what());
    } catch (const std::exception& error) {
        return failure(std::string("the command failed: ") + error.what());
    }
}

// Used by both tap() and type(), so a name picks its view by the same rule in both; nullptr when
// there is none.
DisplayObject* DriverCommands::findTappable(std::string_view name) const {
    Stage& stage = context_.stage;
    return ViewFinder::findTappable({&stage, &stage.gpuRoot()}, name);
}

// Begin and End go out together with one id, so no driver touch is still down when the command is
// answered.
void DriverCommands::tapAt(Point point) {
    context_.stage.handleTouch(TouchPhase::Begin, kDriverTouchId, point.x, point.y);
    context_.stage.handleTouch(TouchPhase::End, kDriverTouchId, point.x, point.y);
}

json DriverCommands::tap(const json& command) {
    // A name wins over coordinates: with both given, x and y are not even read.
    if (auto name = optionalText(command, "name")) {
        DisplayObject* view = findTappable(*name);
        if (view == nullptr) {
            throw CommandError("no shown, touchable view named " + inQuotes(*name));
        }
        tapAt(ViewFinder::centre(*view));
        return ok();
    }
    tapAt(stagePoint(command, "x", "y"));
    return ok();
}

Point DriverCommands::stagePoint(const json& command, const char* xName, const char* yName) const {
    const auto x = optionalNumber(command, xName);
    const auto y = optionalNumber(command, yName);
    if (!x || !y) {
        // Names the command at hand, as in: drag needs "toX" and "toY". Both fields are named even
        // if just one is absent.
        throw CommandError(std::string(command.value("cmd", "")) + " needs " + inQuotes(xName) +
                           " and " + inQuotes(yName));
    }
    const Stage& stage = context_.stage;
    // The far edges lie outside: on a stage 800 wide, x = 799.5 passes and x = 800 is refused.
    if (*x < 0 || *y < 0 || *x >= stage.stageWidth() || *y >= stage.stageHeight()) {
        throw CommandError("the point lies outside the stage");
    }
    return Point{*x, *y};
}

json DriverCommands::drag(const json& command) {
    // Both points and the step count are checked before the first touch, so a refused drag leaves
    // no finger pressed.
    const Point from = stagePoint(command, "x", "y");
    const Point to = stagePoint(command, "toX", "toY");
    const double steps = optionalNumber(command, "steps").value_or(kDragSteps);
    if (steps < 1 || steps > kMaxDragSteps || steps != std::floor(steps)) {
        throw CommandError("\"steps\" must be a whole number from 1 to " +
                           std::to_string(kMaxDragSteps));
    }
    Stage& stage = context_.stage;
    stage.handleTouch(TouchPhase::Begin, kDriverTouchId, from.x, from.y);
    for (int step = 1; step <= static_cast<int>(steps); ++step) {
        // steps is a double, so this is no integer division. From x = 100 to x = 200 in 4 steps
        // the shares 0.25, 0.5, 0.75 and 1 give moves to 125, 150, 175 and 200. The loop is not
        // run between the moves.
        const double share = step / steps;
        stage.handleTouch(TouchPhase::Move, kDriverTouchId, from.x + (to.x - from.x) * share,
                          from.y + (to.y - from.y) * share);
    }
    stage.handleTouch(TouchPhase::End, kDriverTouchId, to.x, to.y);
    return ok();
}

json DriverCommands::type(const json& command) {
    const std::string text = requireText(command, "text");
    Stage& stage = context_.stage;
    if (auto name = optionalText(command, "name")) {
        // The cast of nullptr gives nullptr, so one check covers an unknown name and a view of
        // another kind. It comes before setFocus, so a refused command leaves the focus where it
        // was.
        auto* field = dynamic_cast<TextField*>(findTappable(*name));
        if (field == nullptr || field->type() != TextField::Type::Input) {
            throw CommandError("no shown input field named " + inQuotes(*name));
        }
        stage.setFocus(field);
    }
    if (stage.focus() == nullptr) {
        throw CommandError("no input field has the focus");
    }
    stage.handleTextInput(text);
    return ok();
}

json DriverCommands::key(const json& command) {
    static const std::map<std::string, Key, std::less<>> kKeys{
        {"Enter", Key::Enter}, {"Back", Key::Back}, {"Backspace", Key::Backspace}};
    // Names are matched exactly: "enter" is unknown.
    const std::string name = requireText(command, "key");
    auto found = kKeys.find(name);
    if (found == kKeys.end()) {
        throw CommandError("unknown key " + inQuotes(name) + " (Enter, Back or Backspace)");
    }
    context_.stage.handleKey(found->second);
    return ok();
}

json DriverCommands::advance(const json& command) {
    // Checked before "ms" is read, so on a real clock the answer names the clock even if the field
    // is bad too.
    if (!context_.manualClock) {
        throw CommandError("advance needs --clock manual");
    }
    context_.loop.advance(requireMillis(command, "ms"));
    return ok();
}

json DriverCommands::run(const json& command) {
    // The condition never holds, so the wait ends at the deadline or at a quit request; both are
    // answered with ok.
    runLoopFor(requireMillis(command, "ms"), [] { return false; });
    return ok();
}

json DriverCommands::dump(const json&) {
    return json{{"ok", true},
                {"tree", TreeDump::dump(context_.stage)},
                {"gpu", TreeDump::dump(context_.stage.gpuRoot())}};
}

json DriverCommands::lines(const json& command) {
    const std::string name = requireText(command, "name");
    Stage& stage = context_.stage;
    const DisplayObject* view = ViewFinder::findShown(stage, name);
    // The GPU layer's tree is searched only when the stage has no such view, so a name in both
    // means the stage's.
    if (view == nullptr) {
        view = ViewFinder::findShown(stage.gpuRoot(), name);
    }
    if (view == nullptr) {
        throw CommandError("no shown view named " + inQuotes(name));
    }
    json lines = json::array();
    // A view without text gives an empty list, not an error.
    collectLines(*view, lines);
    return json{{"ok", true}, {"lines", std::move(lines)}};
}

json DriverCommands::screenshot(const json& command) {
    const std::string path = requireText(command, "path");
    if (path.empty()) {
        throw CommandError("missing \"path\"");
    }
    const double scale = optionalNumber(command, "scale").value_or(1.0);
    // 0 is refused and 1 allowed, so a picture can be shrunk but not enlarged.
    if (scale <= 0 || scale > 1) {
        throw CommandError(inQuotes("scale") + " must lie above 0 and at most 1");
    }
    if (!context_.backend.writeScreenshot(path, scale)) {
        throw CommandError("cannot write " + inQuotes(path));
    }
    return ok();
}

json DriverCommands::waitText(const json& command) {
    const std::string text = requireText(command, "text");
    const int64_t timeout = requireMillis(command, "timeoutMs");
    const Stage& stage = context_.stage;
    // Running out of time is no error: the answer is ok with "found" false, so the driver has to
    // read that field.
    const bool found = runLoopFor(timeout, [&] {
        return ViewFinder::containsText(stage, text) ||
               ViewFinder::containsText(stage.gpuRoot(), text);
    });
    return json{{"ok", true}, {"found", found}};
}

json DriverCommands::speaker(const json&) {
    const RecordingSpeaker* speaker = context_.speaker;
    if (speaker == nullptr) {
        throw CommandError("no recording speaker: only a headless run has one");
    }
    return json{{"ok", true},
                {"samples", speaker->sampleCount()},
                {"peak", speaker->peak()},
                {"frequencyHz", speaker->frequencyHz()}};
}

json DriverCommands::quit(const json&) {
    // The answer to quit itself still goes out: DriverSession::handleLine looks at exiting()
    // before it calls execute(), not after.
    context_.lifecycle.quit();
    return ok();
}

bool DriverCommands::runLoopFor(int64_t ms, const std::function<bool()>& done) {
    const int64_t deadline = context_.waitClock.nowMs() + ms;
    EventLoop& loop = context_.loop;
    while (true) {
        // Asked before the quit request, so a condition met in the same pass as a quit still
        // counts, and one that holds from the start costs no pass.
        if (done()) {
            return true;
        }
        if (loop.quitRequested()) {
            return false;
        }
        // At least one pass, so that even a wait of 0 ms handles what is due.
        const int64_t left = deadline - context_.waitClock.nowMs();
        // The clamp also turns a passed deadline into a wait of 0. If each pass uses its full
        // wait, 25 ms become waits of 10, 10, 5 and 0.
        loop.runOnce(std::clamp<int64_t>(left, 0, kWaitSliceMs));
        // left was taken before the pass, so the pass just made was the last one; done() is asked
        // again because that pass may have met the condition.
        if (left <= 0) {
            return done();
        }
    }
}

}  // namespace platform
