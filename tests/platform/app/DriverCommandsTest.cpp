/*
 * Sends JSON commands to a DriverCommands and checks both the JSON answer and the effect on a
 * stage, event loop and lifecycle. The fixture gives timers a manual clock and waits a clock of
 * their own, so a wait can end while manual time stands still. Touches come back as labels or
 * recorded events, and screenshots as entries in a recording backend. Accepted commands answer
 * with "ok" true, refused ones with "ok" false and an "error" text that names the cause.
 */
#include "platform/app/DriverCommands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/Backend.h"
#include "platform/app/Lifecycle.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/voice/RecordingSpeaker.h"

using namespace platform;
using nlohmann::json;

namespace {

class RecordingBackend : public Backend {
public:
    void start(Lifecycle& lifecycle) override { lifecycle.activate(); }
    // The request is recorded before the result is given, so a refused write shows up in `paths`
    // and `scales` as well.
    bool writeScreenshot(const std::string& path, double scale) override {
        paths.push_back(path);
        scales.push_back(scale);
        return writable;
    }
    std::vector<std::string> paths;
    std::vector<double> scales;
    bool writable = true;
};

// Moves on by a few milliseconds whenever it is read, so waits end without real sleeping.
class SteppingClock : public Clock {
public:
    int64_t nowMs() const override { return now_ += 5; }

private:
    // Mutable because nowMs() is const yet moves the time on: the first read gives 5, the second
    // 10.
    mutable int64_t now_ = 0;
};

// The rectangle starts at the sprite's own origin and the sprite is then moved, so a box at 300,
// 600 of size 120 by 80 covers 300 to 420 across and 600 to 680 down.
std::shared_ptr<Sprite> box(std::string name, double x, double y, double w, double h) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setName(std::move(name));
    sprite->graphics().beginFill(0x336699);
    sprite->graphics().drawRect(0, 0, w, h);
    sprite->graphics().endFill();
    sprite->setPosition(x, y);
    return sprite;
}

// Fields all start at the same place with the same size, so a test that adds several must move
// them apart itself.
std::shared_ptr<TextField> field(std::string name, TextField::Type type) {
    auto text = std::make_shared<TextField>();
    text->setName(std::move(name));
    text->setType(type);
    text->setWidth(200);
    text->setHeight(40);
    return text;
}

// Members are built in this order and destroyed in reverse. `commands` takes the stage, loop,
// lifecycle, backend and wait clock, so it has to stay below them, and the subscriptions go before
// the stage whose views they listen to.
struct DriverCommandsTest : ::testing::Test {
    ManualClock clock;
    EventLoop loop{clock};
    Stage stage;
    Lifecycle lifecycle{loop, nullptr};
    RecordingBackend backend;
    SteppingClock waitClock;
    DriverCommands commands{{stage, loop, lifecycle, backend, true, waitClock}};
    std::vector<std::string> taps;
    std::vector<Subscription> subscriptions;

    void SetUp() override { EventLoop::setCurrent(&loop); }
    // Cleared so that the current loop does not point at this fixture's loop once it is destroyed.
    void TearDown() override { EventLoop::setCurrent(nullptr); }

    template <typename View>
    std::shared_ptr<View> watchTaps(std::shared_ptr<View> view, std::string label) {
        // The subscription is stored in the fixture so that it lasts for the whole test. The label
        // is captured by value because the handler runs long after this call has returned.
        subscriptions.push_back(view->onTap([this, label] { taps.push_back(label); }));
        return view;
    }
    // Goes through text on purpose: the command is parsed again just as a line from outside would
    // be.
    json run(const json& command) { return commands.execute(command.dump()); }
};

MATCHER(IsOk, "") {
    return arg.value("ok", false) == true;
}

// The defaults here and in IsOk are opposite, so an answer without "ok" satisfies neither matcher.
MATCHER_P(FailsWith, part, "") {
    return arg.value("ok", true) == false &&
           arg.value("error", std::string()).find(part) != std::string::npos;
}

TEST_F(DriverCommandsTest, TapByNameHitsTheFirstShownTouchableViewFromTheTop) {
    watchTaps(stage.addChild(box("loginBtn", 0, 0, 100, 100)), "bottom");
    watchTaps(stage.addChild(box("loginBtn", 200, 0, 100, 100)), "middle");
    // Added last, this one lies on top, but it is hidden, so the tap has to go to "middle", the
    // highest of those still shown.
    auto hidden = watchTaps(stage.addChild(box("loginBtn", 400, 0, 100, 100)), "hidden");
    hidden->setVisible(false);

    EXPECT_THAT(run({{"cmd", "tap"}, {"name", "loginBtn"}}), IsOk());
    EXPECT_EQ(taps, (std::vector<std::string>{"middle"}));
    EXPECT_THAT(run({{"cmd", "tap"}, {"name", "nobody"}}), FailsWith("nobody"));
}

// Of several views of one name, the tap goes to the one the player sees, as a panel parked
// behind its mask holds a bar of the same name as the one on screen.
TEST_F(DriverCommandsTest, TapByNamePassesOverViewsATapCannotReach) {
    watchTaps(stage.addChild(box("bar", 0, 300, 600, 80)), "shown");
    auto panel = stage.addChild(std::make_shared<Sprite>());
    watchTaps(panel->addChild(box("bar", 0, 700, 600, 80)), "masked");
    // The mask shows only 0 to 100 down, while the panel's bar lies at 700 to 780, so no part of
    // that bar can be touched.
    panel->setMask(stage.addChild(box("mask", 0, 0, 720, 100)));
    watchTaps(stage.addChild(box("bar", 0, 1200, 600, 80)), "covered");
    // Same place and height as the bar before it and at least as wide, so it takes every tap meant
    // for that bar.
    watchTaps(stage.addChild(box("cover", 0, 1200, 720, 80)), "cover");
    EXPECT_THAT(run({{"cmd", "tap"}, {"name", "bar"}}), IsOk());
    EXPECT_EQ(taps, (std::vector<std::string>{"shown"}));

    // With no bar in reach, the tap lands where the top-most bar lies: what covers it takes it.
    stage.removeChild(stage.getChildAt(0).get());
    // Drops the first tap's label, so the comparison below sees the second tap alone.
    taps.clear();
    EXPECT_THAT(run({{"cmd", "tap"}, {"name", "bar"}}), IsOk());
    EXPECT_EQ(taps, (std::vector<std::string>{"cover"}));
}

TEST_F(DriverCommandsTest, TapByNameReachesTheGpuTreeBelowTheStage) {
    // The stage's own children hold no such name here, so the view can only be found through
    // gpuRoot().
    auto row = watchTaps(stage.gpuRoot().addChild(box("tableRow", 0, 500, 720, 80)), "row");
    EXPECT_THAT(run({{"cmd", "tap"}, {"name", "tableRow"}}), IsOk());
    EXPECT_EQ(taps, (std::vector<std::string>{"row"}));
}

TEST_F(DriverCommandsTest, TapByPointHitsWhatLiesThere) {
    watchTaps(stage.addChild(box("a", 300, 600, 120, 80)), "a");
    EXPECT_THAT(run({{"cmd", "tap"}, {"x", 360}, {"y", 640.5}}), IsOk());
    // A tap on an empty spot still counts as done; it just leaves `taps` unchanged.
    EXPECT_THAT(run({{"cmd", "tap"}, {"x", 10}, {"y", 10}}), IsOk());
    EXPECT_EQ(taps, (std::vector<std::string>{"a"}));
    // The design width is 720 and its last valid position lies below that, so 720 itself is
    // already outside.
    EXPECT_THAT(run({{"cmd", "tap"}, {"x", 720}, {"y", 10}}), FailsWith("outside"));
    EXPECT_THAT(run({{"cmd", "tap"}, {"x", 10}}), FailsWith("\"x\" and \"y\""));
}

TEST_F(DriverCommandsTest, DragPressesMovesInStepsAndLiftsAtTheEnd) {
    auto area = stage.addChild(box("list", 0, 200, 720, 800));
    std::vector<std::pair<TouchType, Point>> seen;
    for (const TouchType type : {TouchType::Begin, TouchType::Move, TouchType::End}) {
        // `type` is copied into the handler because the loop variable is gone by the time the drag
        // runs; `seen` outlives the drag and is shared by reference.
        subscriptions.push_back(area->addTouchListener(
            type, [&seen, type](TouchEvent& event) { seen.emplace_back(type, event.rootPoint); }));
    }
    EXPECT_THAT(
        run({{"cmd", "drag"}, {"x", 300}, {"y", 900}, {"toX", 300}, {"toY", 300}, {"steps", 3}}),
        IsOk());
    // From 900 to 300 in three steps is 200 a step: 700, 500, 300. The last move already reaches
    // the target, and the lift repeats that point.
    const std::vector<std::pair<TouchType, Point>> expected{{TouchType::Begin, {300, 900}},
                                                            {TouchType::Move, {300, 700}},
                                                            {TouchType::Move, {300, 500}},
                                                            {TouchType::Move, {300, 300}},
                                                            {TouchType::End, {300, 300}}};
    EXPECT_EQ(seen, expected);
    EXPECT_THAT(run({{"cmd", "drag"}, {"x", 300}, {"y", 900}, {"toX", 300}, {"toY", 1280}}),
                FailsWith("outside"));
    EXPECT_THAT(run({{"cmd", "drag"}, {"x", 300}, {"y", 900}, {"toX", 300}}),
                FailsWith("\"toX\" and \"toY\""));
    // The points are fine here, so the refusal comes from the step count alone: half a step is not
    // accepted.
    EXPECT_THAT(run({{"cmd", "drag"}, {"x", 1}, {"y", 1}, {"toX", 2}, {"toY", 2}, {"steps", 0.5}}),
                FailsWith("\"steps\""));
}

TEST_F(DriverCommandsTest, TypeGoesToTheFocusedFieldOrFocusesTheNamedOne) {
    auto user = stage.addChild(field("userName", TextField::Type::Input));
    auto pass = stage.addChild(field("passWord", TextField::Type::Input));
    pass->setY(100);
    auto label = stage.addChild(field("title", TextField::Type::Dynamic));
    label->setY(200);

    // Nothing has the focus yet and no field is named, so the text has nowhere to go.
    EXPECT_THAT(run({{"cmd", "type"}, {"text", "abc"}}), FailsWith("focus"));
    EXPECT_THAT(run({{"cmd", "type"}, {"name", "userName"}, {"text", "张三"}}), IsOk());
    // Relies on the command before it, which left the focus on "userName": the "1" is appended
    // there without a name.
    EXPECT_THAT(run({{"cmd", "type"}, {"text", "1"}}), IsOk());
    EXPECT_EQ(user->text(), "张三1");
    EXPECT_THAT(run({{"cmd", "type"}, {"name", "passWord"}, {"text", "pw"}}), IsOk());
    EXPECT_EQ(stage.focus(), pass.get());
    EXPECT_EQ(pass->text(), "pw");
    // The view exists, but a dynamic field takes no typing, so naming it is an error rather than a
    // silent success.
    EXPECT_THAT(run({{"cmd", "type"}, {"name", "title"}, {"text", "x"}}), FailsWith("title"));
    EXPECT_THAT(run({{"cmd", "type"}, {"name", "userName"}}), FailsWith("\"text\""));
}

TEST_F(DriverCommandsTest, KeysReachTheFocusedFieldAndTheBackKeyTheStage) {
    auto user = stage.addChild(field("userName", TextField::Type::Input));
    int enters = 0;
    int backs = 0;
    auto enter = user->addEventListener(TextField::kEnterEvent, [&] { ++enters; });
    auto back = stage.onBackKey([&] { ++backs; });
    // Asserted rather than expected, because the keys below need a focused field that holds "ab":
    // Backspace then leaves "a", and Enter adds nothing to the text.
    ASSERT_THAT(run({{"cmd", "type"}, {"name", "userName"}, {"text", "ab"}}), IsOk());

    EXPECT_THAT(run({{"cmd", "key"}, {"key", "Backspace"}}), IsOk());
    EXPECT_THAT(run({{"cmd", "key"}, {"key", "Enter"}}), IsOk());
    EXPECT_THAT(run({{"cmd", "key"}, {"key", "Back"}}), IsOk());
    EXPECT_EQ(user->text(), "a");
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(backs, 1);
    EXPECT_THAT(run({{"cmd", "key"}, {"key", "Home"}}), FailsWith("Home"));
}

TEST_F(DriverCommandsTest, AdvanceMovesTheManualClockThroughItsTimers) {
    std::vector<int64_t> fired;
    // The handlers note the clock at the moment they fire. The first must read 1000 although the
    // command asks for 3000, which shows that time stops at each due timer instead of jumping to
    // the end. The second is due exactly where the next advance ends, 3000 + 1000, and still
    // fires.
    auto first = loop.callLater(1000, [&] { fired.push_back(clock.nowMs()); });
    auto second = loop.callLater(4000, [&] { fired.push_back(clock.nowMs()); });
    EXPECT_THAT(run({{"cmd", "advance"}, {"ms", 3000}}), IsOk());
    EXPECT_EQ(fired, (std::vector<int64_t>{1000}));
    EXPECT_THAT(run({{"cmd", "advance"}, {"ms", 1000}}), IsOk());
    EXPECT_EQ(fired, (std::vector<int64_t>{1000, 4000}));
    EXPECT_EQ(clock.nowMs(), 4000);
}

// Builds its own objects because the fixture is wired for manual time; the `false` below says this
// clock cannot be moved by command.
TEST(DriverCommandsRealClock, AdvanceIsRefusedWithoutTheManualClock) {
    RealClock clock;
    EventLoop loop{clock};
    Stage stage;
    Lifecycle lifecycle{loop, nullptr};
    RecordingBackend backend;
    DriverCommands commands{{stage, loop, lifecycle, backend, false, clock}};
    auto answer = commands.execute(R"({"cmd":"advance","ms":10})");
    EXPECT_EQ(answer["ok"], false);
    EXPECT_NE(answer["error"].get<std::string>().find("--clock manual"), std::string::npos);
}

TEST_F(DriverCommandsTest, RunKeepsTheLoopGoingWithoutMovingManualTime) {
    bool posted = false;
    loop.post([&] { posted = true; });
    // Even a run of 0 ms has to handle what was already posted.
    EXPECT_THAT(run({{"cmd", "run"}, {"ms", 0}}), IsOk());
    EXPECT_TRUE(posted);
    // These 20 ms pass on `waitClock`, so timers on the manual clock come no closer.
    EXPECT_THAT(run({{"cmd", "run"}, {"ms", 20}}), IsOk());
    EXPECT_EQ(clock.nowMs(), 0);
}

TEST_F(DriverCommandsTest, DumpGivesBothTreesInDesignSpace) {
    stage.addChild(box("panel", 10, 20, 30, 40));
    stage.gpuRoot().addChild(box("hall", 0, 0, 5, 5));
    auto answer = run({{"cmd", "dump"}});
    ASSERT_THAT(answer, IsOk());
    const json& tree = answer["tree"];
    EXPECT_EQ(tree["class"], "Stage");
    EXPECT_EQ(tree["width"], 720);
    EXPECT_EQ(tree["height"], 1280);
    // The box under gpuRoot() must not be counted here; it appears in the separate "gpu" tree.
    ASSERT_EQ(tree["children"].size(), 1u);
    EXPECT_EQ(tree["children"][0]["name"], "panel");
    EXPECT_EQ(tree["children"][0]["x"], 10);
    EXPECT_EQ(answer["gpu"]["children"][0]["name"], "hall");
}

TEST_F(DriverCommandsTest, LinesGiveTheShownLogsParagraphsAsColouredPieces) {
    auto hidden = stage.addChild(box("log", 0, 0, 10, 10));
    hidden->setVisible(false);
    auto log = stage.addChild(box("log", 0, 0, 10, 10));
    auto first = log->addChild(field("", TextField::Type::Dynamic));
    first->setMultiline(true);
    // One field with two paragraphs has to give two lines, and the second splits into two pieces
    // where the colour changes.
    first->setHtmlText(
        R"(<p><font color="#af3131">1号玩家被击倒了</font></p>)"
        R"(<p><font color="#FFFF00">bob:</font><font color="#ffffff">我是平民</font></p>)");
    log->addChild(field("", TextField::Type::Dynamic))->setText("second");
    stage.gpuRoot().addChild(field("gpuLog", TextField::Type::Dynamic))->setText("甲");

    const auto lines = [&](const char* name) { return run({{"cmd", "lines"}, {"name", name}}); };
    // The outer list holds paragraphs, each a list of pieces. Colours come back in lower case, so
    // #FFFF00 reads #ffff00, and text without a colour of its own is #000000. The hidden log of
    // the same name is passed over, and the second field follows as the third line.
    EXPECT_EQ(lines("log")["lines"], json::parse(R"([[{"text":"1号玩家被击倒了","color":"#af3131"}],
                              [{"text":"bob:","color":"#ffff00"},{"text":"我是平民","color":"#ffffff"}],
                              [{"text":"second","color":"#000000"}]])"));
    // Here the named view is itself the text field instead of a parent of one, and it lives in the
    // GPU tree.
    EXPECT_EQ(lines("gpuLog")["lines"], json::parse(R"([[{"text":"甲","color":"#000000"}]])"));
    EXPECT_THAT(lines("nothing"), FailsWith("nothing"));
    EXPECT_THAT(run({{"cmd", "lines"}}), FailsWith("name"));
}

TEST_F(DriverCommandsTest, ScreenshotAsksTheBackendAndReportsAFailure) {
    EXPECT_THAT(run({{"cmd", "screenshot"}, {"path", "/tmp/a.png"}}), IsOk());
    backend.writable = false;
    EXPECT_THAT(run({{"cmd", "screenshot"}, {"path", "/nowhere/b.png"}}),
                FailsWith("/nowhere/b.png"));
    EXPECT_THAT(run({{"cmd", "screenshot"}, {"path", ""}}), FailsWith("path"));
    backend.writable = true;
    EXPECT_THAT(run({{"cmd", "screenshot"}, {"path", "/tmp/c.png"}, {"scale", 0.5}}), IsOk());
    // The scale must be above 0 and at most 1, so zero, a negative and an enlargement are each
    // refused.
    for (const double wrong : {0.0, -1.0, 1.5}) {
        EXPECT_THAT(run({{"cmd", "screenshot"}, {"path", "/tmp/d.png"}, {"scale", wrong}}),
                    FailsWith("scale"));
    }
    // Of seven requests three arrive: the empty path and the three wrong scales are turned down
    // before the backend is asked.
    EXPECT_EQ(backend.paths,
              (std::vector<std::string>{"/tmp/a.png", "/nowhere/b.png", "/tmp/c.png"}));
    // A request without a scale reaches the backend as 1.0.
    EXPECT_EQ(backend.scales, (std::vector<double>{1.0, 1.0, 0.5}));
}

TEST_F(DriverCommandsTest, WaitTextFindsTextThatAppearsWhileTheLoopRuns) {
    auto message = stage.addChild(field("prompt", TextField::Type::Dynamic));
    // The text is not there when the command starts; the wait must run the loop for this handler
    // to set it. The search text is only the start of the message, so a partial match is enough.
    auto later = loop.callLater(0, [&] { message->setText("请检查网络是否已经连接"); });
    EXPECT_EQ(run({{"cmd", "waitText"}, {"text", "请检查"}, {"timeoutMs", 5000}}),
              (json{{"ok", true}, {"found", true}}));
}

TEST_F(DriverCommandsTest, WaitTextGivesUpAfterItsTimeOutAndIgnoresHiddenText) {
    auto message = stage.addChild(field("prompt", TextField::Type::Dynamic));
    message->setText("请检查");
    message->setVisible(false);
    // A wait that runs out is still a command carried out: "ok" stays true and only "found" tells
    // the result.
    EXPECT_EQ(run({{"cmd", "waitText"}, {"text", "请检查"}, {"timeoutMs", 50}}),
              (json{{"ok", true}, {"found", false}}));
}

TEST_F(DriverCommandsTest, SpeakerReportsWhatTheRecordingSpeakerHeardAndOnlyWhereThereIsOne) {
    EXPECT_THAT(run({{"cmd", "speaker"}}), FailsWith("no recording speaker"));

    RecordingSpeaker speaker;
    DriverCommands headless{{stage, loop, lifecycle, backend, true, waitClock, &speaker}};
    // Four periods of 4 kHz at 16 kHz, over and over: 0, +peak, 0, -peak.
    std::vector<int16_t> tone;
    // 1000 periods of four samples make 4000 samples, and 16000 / 4 makes 4000 Hz, so the two
    // equal numbers checked below measure different things.
    for (int period = 0; period < 1000; ++period) {
        tone.insert(tone.end(), {0, 12000, 0, -12000});
    }
    speaker.play(tone);
    const json heard = headless.execute(R"({"cmd":"speaker"})");
    EXPECT_THAT(heard, IsOk());
    EXPECT_EQ(heard.value("samples", 0), 4000);
    EXPECT_EQ(heard.value("peak", 0), speaker.peak());
    EXPECT_GT(heard.value("peak", 0), 0);
    EXPECT_DOUBLE_EQ(heard.value("frequencyHz", 0.0), 4000);
}

TEST_F(DriverCommandsTest, QuitAnswersAndEndsTheApplication) {
    bool exiting = false;
    // Registered before the quit, as the exit is announced while the command is still being
    // carried out.
    auto watch = lifecycle.onExiting([&] { exiting = true; });
    EXPECT_THAT(run({{"cmd", "quit"}}), IsOk());
    EXPECT_TRUE(exiting);
    EXPECT_TRUE(loop.quitRequested());
}

// The pair holds a raw line and a part of the error expected for it.
class MalformedCommand : public DriverCommandsTest,
                         public ::testing::WithParamInterface<std::pair<std::string, std::string>> {
};

TEST_P(MalformedCommand, IsAnsweredWithAnError) {
    // Bypasses run(), which could only send well-formed JSON.
    EXPECT_THAT(commands.execute(GetParam().first), FailsWith(GetParam().second));
}

// The first four lines are no JSON object at all: empty, plain words, cut off, and an array. The
// rest parse, but lack a key, carry the wrong type, name an unknown command or leave the allowed
// range at either end.
INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedCommand,
    ::testing::Values(std::pair{"", "JSON object"}, std::pair{"tap loginBtn", "JSON object"},
                      std::pair{R"({"cmd":"tap")", "JSON object"},
                      std::pair{R"(["tap"])", "JSON object"},
                      std::pair{R"({"name":"loginBtn"})", "missing \"cmd\""},
                      std::pair{R"({"cmd":5})", "\"cmd\" must be a text"},
                      std::pair{R"({"cmd":"fly"})", "unknown command \"fly\""},
                      std::pair{R"({"cmd":"tap","name":7})", "\"name\" must be a text"},
                      std::pair{R"({"cmd":"tap","x":"1","y":2})", "\"x\" must be a number"},
                      std::pair{R"({"cmd":"tap","x":{},"y":2})", "\"x\" must be a number"},
                      std::pair{R"({"cmd":"advance"})", "missing \"ms\""},
                      std::pair{R"({"cmd":"advance","ms":-1})", "between 0 and"},
                      std::pair{R"({"cmd":"run","ms":1e12})", "between 0 and"},
                      std::pair{R"({"cmd":"waitText","text":"a"})", "missing \"timeoutMs\""},
                      std::pair{R"({"cmd":"screenshot"})", "missing \"path\""}));

}  // namespace
