/*
 * Feeds hand-made SDL events to the translator and checks what reaches the stage and the
 * lifecycle. Mouse, finger and wheel events become touches in design coordinates, keys and text go
 * to the focused field or the back key, and window and application events change the lifecycle's
 * state. The buttons write their taps and moves into a shared log, whose order the tests compare.
 * No window is opened: its size is a plain value handed over with each event.
 */
#include "platform/app/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/app/Lifecycle.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"

using namespace platform;

namespace {

// The last argument names the mouse the event comes from. SDL puts SDL_TOUCH_MOUSEID there for
// mouse events it makes up from a finger, which one test below relies on.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.button.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels, so callers
// divide by a width and height.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// A nonzero repeat marks the events that SDL sends while a key is held down.
SDL_Event key(SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.repeat = repeat;
    return event;
}

SDL_Event window(SDL_WindowEventID id) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

SDL_Event typed(const char* text) {
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    // The text field has a fixed size. Copying one byte less leaves the last one for the
    // terminator.
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    return event;
}

SDL_Event ofType(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// The translator is declared after the stage and lifecycle because it is built from them.
struct SdlEventTranslatorTest : ::testing::Test {
    ManualClock clock;
    EventLoop loop{clock};
    Stage stage;
    Lifecycle lifecycle{loop, nullptr};
    SdlEventTranslator translator{stage, lifecycle};
    // A window at half the design size: window pixel (x, y) is design point (2x, 2y).
    PixelSize windowSize{360, 640};
    std::vector<std::string> log;
    std::vector<Subscription> subscriptions;

    // Adds a filled square of 100 by 100 design points. Taps are logged with the button's name,
    // but moves only with the stage's x, cut to a whole number.
    std::shared_ptr<Sprite> addButton(const std::string& name, double x, double y) {
        auto sprite = stage.addChild(std::make_shared<Sprite>());
        sprite->graphics().beginFill(0x00FF00);
        sprite->graphics().drawRect(0, 0, 100, 100);
        sprite->graphics().endFill();
        sprite->setPosition(x, y);
        subscriptions.push_back(sprite->onTap([this, name] { log.push_back("tap " + name); }));
        subscriptions.push_back(sprite->addTouchListener(TouchType::Move, [this](TouchEvent& e) {
            log.push_back("move " + std::to_string(static_cast<int>(e.rootPoint.x)));
        }));
        return sprite;
    }
    // Reads the window size anew for each event, so a test can change the window's shape by
    // assigning the field first.
    void feed(const SDL_Event& event) { translator.translate(event, windowSize); }
};

TEST_F(SdlEventTranslatorTest, TheLeftMouseButtonTapsInDesignCoordinates) {
    addButton("a", 400, 800);
    // Window pixel (220, 420) lies near design point (440, 840), inside the button's 400 to 500 by
    // 800 to 900.
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 220, 420));
    feed(mouseMotion(230, 420));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 230, 420));
    feed(mouseMotion(240, 420));  // no button held: no touch
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 220, 420, SDL_BUTTON_RIGHT));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 220, 420, SDL_BUTTON_RIGHT));
    // The move to window x 230 is logged as 461, which is twice 230.5, the middle of that pixel.
    // The short move does not spoil the tap, and the right button adds nothing to the log.
    EXPECT_EQ(log, (std::vector<std::string>{"move 461", "tap a"}));
}

TEST_F(SdlEventTranslatorTest, AWindowOfAnotherShapeShowsTheDesignWholeBetweenBands) {
    // Half the design's height: the design is drawn at half size, 180 px in from either side.
    windowSize = {720, 640};
    addButton("a", 600, 1100);  // window (480..530, 550..600)
    addButton("b", 0, 0);       // window (180..230, 0..50)
    // Takes off the 180 px band and doubles: (500 - 180) * 2 = 640 and 575 * 2 = 1150, inside
    // button "a".
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 500, 575));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 500, 575));
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 20));  // in the left band
    feed(mouseButton(SDL_MOUSEBUTTONUP, 100, 20));
    // The fraction is of the whole window, bands included. Window point (200, 20) becomes about
    // (40, 40) in the design, inside button "b".
    feed(finger(SDL_FINGERDOWN, 5, 200.f / 720, 20.f / 640));
    feed(finger(SDL_FINGERUP, 5, 200.f / 720, 20.f / 640));
    EXPECT_EQ(log, (std::vector<std::string>{"tap a", "tap b"}));
}

TEST_F(SdlEventTranslatorTest, TheWheelScrollsWhatLiesUnderThePointerWithoutATap) {
    auto box = addButton("a", 0, 0);
    double scrolled = 0;
    double lastY = 0;
    // Remembers where the touch began, so that the moves add up to the distance travelled, however
    // many there are.
    subscriptions.push_back(
        box->addTouchListener(TouchType::Begin, [&](TouchEvent& e) { lastY = e.rootPoint.y; }));
    subscriptions.push_back(box->addTouchListener(TouchType::Move, [&](TouchEvent& e) {
        scrolled += e.rootPoint.y - lastY;
        lastY = e.rootPoint.y;
    }));
    // With no window open SDL has the pointer at the corner, over the button.
    SDL_Event wheel{};
    wheel.wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;  // turned away: down by a step
    feed(wheel);
    EXPECT_EQ(scrolled, SdlEventTranslator::kWheelStep);
    wheel.wheel.y = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // natural scrolling: the other way
    // Starting at 0 makes the check below fail if no move arrives at all. The stage is listened to
    // because this drag ends above the button, at a negative y.
    double movedTo = 0;
    subscriptions.push_back(
        stage.addTouchListener(TouchType::Move, [&](TouchEvent& e) { movedTo = e.rootPoint.y; }));
    feed(wheel);
    EXPECT_LT(movedTo, 0) << "the flipped wheel drags up";
    // Moves are expected in the log, so only the taps are counted.
    EXPECT_EQ(std::count(log.begin(), log.end(), "tap a"), 0);
}

TEST_F(SdlEventTranslatorTest, FingersTouchOnTheirOwnAndMouseCopiesOfThemAreDropped) {
    addButton("left", 0, 600);
    addButton("right", 600, 600);
    // The window has the design's shape, so dividing by the design size gives the right fraction:
    // this finger lands on design point (50, 650), inside "left".
    feed(finger(SDL_FINGERDOWN, 77, 50.f / 720, 650.f / 1280));
    // SDL's mouse copy of the finger above, at the same place. If it were taken as a touch of its
    // own, "left" could be tapped twice.
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 25, 325, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    feed(finger(SDL_FINGERDOWN, 78, 650.f / 720, 650.f / 1280));
    feed(finger(SDL_FINGERUP, 78, 650.f / 720, 650.f / 1280));
    feed(finger(SDL_FINGERUP, 77, 50.f / 720, 650.f / 1280));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 25, 325, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    feed(finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f));  // never touched down here
    // The right finger came down second but lifted first, so its tap comes first. Each finger
    // keeps its own target while the other is down.
    EXPECT_EQ(log, (std::vector<std::string>{"tap right", "tap left"}));
}

TEST_F(SdlEventTranslatorTest, KeyboardTextAndEditingKeysGoToTheFocusedField) {
    auto field = stage.addChild(std::make_shared<TextField>());
    field->setType(TextField::Type::Input);
    int enters = 0;
    auto enter = field->addEventListener(TextField::kEnterEvent, [&] { ++enters; });
    feed(typed("lost"));  // nothing has the focus yet
    stage.setFocus(field.get());
    feed(typed("ab"));
    // This character takes three bytes in UTF-8, yet the first Backspace must remove it whole. The
    // second one, a key repeat, still deletes, so "ab" becomes "a".
    feed(typed("好"));
    feed(key(SDLK_BACKSPACE));
    feed(key(SDLK_BACKSPACE, 1));
    feed(key(SDLK_RETURN));
    // Holding Enter must not submit again: a repeat is ignored here, although a repeated Backspace
    // counts.
    feed(key(SDLK_KP_ENTER, 1));
    EXPECT_EQ(field->text(), "a");
    EXPECT_EQ(enters, 1);
}

TEST_F(SdlEventTranslatorTest, TabAndShiftTabMoveTheFocusBetweenTheFields) {
    std::vector<std::shared_ptr<TextField>> fields;
    for (double y : {100, 300}) {
        auto field = stage.addChild(std::make_shared<TextField>());
        field->setType(TextField::Type::Input);
        field->setWidth(200);
        field->setHeight(40);
        field->setY(y);
        fields.push_back(field);
    }
    // With nothing focused, the first Tab goes to the first field.
    feed(key(SDLK_TAB));
    EXPECT_EQ(stage.focus(), fields[0].get());
    feed(key(SDLK_TAB));
    EXPECT_EQ(stage.focus(), fields[1].get());
    SDL_Event back = key(SDLK_TAB);
    // SDL carries Shift as a modifier on the key event, so the key code stays that of Tab.
    back.key.keysym.mod = KMOD_LSHIFT;
    feed(back);
    EXPECT_EQ(stage.focus(), fields[0].get());
}

TEST_F(SdlEventTranslatorTest, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    int backs = 0;
    auto back = stage.onBackKey([&] { ++backs; });
    feed(key(SDLK_ESCAPE));
    feed(key(SDLK_ESCAPE, 1));
    feed(key(SDLK_AC_BACK));
    feed(key(SDLK_a));
    // Escape and the Android key count once each. The repeated Escape and the letter add nothing.
    EXPECT_EQ(backs, 2);
}

TEST_F(SdlEventTranslatorTest, ShowingAndHidingTheWindowDrivesTheLifecycle) {
    std::vector<std::string> events;
    auto a = lifecycle.onActivate([&] { events.push_back("activate"); });
    auto d = lifecycle.onDeactivate([&] { events.push_back("deactivate"); });
    auto e = lifecycle.onExiting([&] { events.push_back("exiting"); });
    feed(window(SDL_WINDOWEVENT_SHOWN));
    // The window is already active after being shown, so gaining the focus adds no second
    // "activate" to the list.
    feed(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    feed(window(SDL_WINDOWEVENT_MINIMIZED));
    feed(window(SDL_WINDOWEVENT_RESTORED));
    feed(ofType(SDL_APP_WILLENTERBACKGROUND));
    feed(ofType(SDL_APP_DIDENTERFOREGROUND));
    // Quitting goes through the lifecycle, which raises the exiting event and also asks the loop
    // to end.
    feed(ofType(SDL_QUIT));
    EXPECT_EQ(events, (std::vector<std::string>{"activate", "deactivate", "activate", "deactivate",
                                                "activate", "exiting"}));
    EXPECT_TRUE(loop.quitRequested());
}

}  // namespace
