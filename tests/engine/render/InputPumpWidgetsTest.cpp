// The pump driving the interactive widgets with hand-made SDL events: typing, dragging, the
// wheel and the on-screen joystick. At the default 1280 x 720, window pixels are canvas units.
#include "engine/core/Runtime.h"
#include "engine/render/InputPump.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/render/SdlEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace hf;
using namespace hf::test;

namespace {
// Each test gets its own runtime, pump and canvas, so focus, held keys and drags do not carry over
// from one test to the next. The widgets react to the pump alone: no test here runs a runtime
// frame.
class InputPumpWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* c = scene().CreateGameObject("Canvas");
        canvas = c->AddComponent<Canvas>();
    }
    Scene& scene() { return runtime.scenes().Persistent(); }
    // Without a parent the widget's object goes directly under the canvas.
    template <typename T>
    T* Add(const char* name, Transform* parent = nullptr) {
        return scene().CreateGameObject(name, parent ? parent : &canvas->transform())->AddComponent<T>();
    }
    // One whole input frame. Events are handled in the order given, and the caller's checks run
    // after EndFrame, so they see the state the frame leaves behind.
    void Frame(std::initializer_list<SDL_Event> events) {
        pump.BeginFrame();
        for (const SDL_Event& e : events) pump.Process(e);
        pump.EndFrame();
    }
    // Press and release arrive in the same frame, so a click must register without a frame in
    // between.
    void Click(glm::ivec2 at) { Frame({MouseButtonEvent(at.x, at.y, true), MouseButtonEvent(at.x, at.y, false)}); }
    // SDL reports touches as fractions of the window, so canvas units are divided by its size: x
    // 640 becomes 0.5.
    static float FingerX(float canvasX) { return canvasX / 1280.f; }
    static float FingerY(float canvasY) { return canvasY / 720.f; }
    Runtime runtime;
    InputPump pump;
    Canvas* canvas = nullptr;
};
}  // namespace

TEST_F(InputPumpWidgetsTest, TypingGoesToTheFocusedFieldAndNotToTheGame) {
    auto* field = Add<InputField>("Name");
    field->Place({0.5f, 0.5f}, {0.f, 0.f}, {300.f, 50.f});
    field->characterLimit = 4;
    std::vector<std::string> changes, ends;
    Subscription a = field->onValueChanged.Subscribe([&](std::string t) { changes.push_back(t); });
    Subscription b = field->onEndEdit.Subscribe([&](std::string t) { ends.push_back(t); });

    // W goes down before the field has focus and stays held, which sets up the release checked
    // after the click.
    Frame({KeyEvent(SDL_SCANCODE_W, true), TextEvent("w")});
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_EQ(field->text(), "") << "no field has the focus yet";
    Click({640, 360});
    ASSERT_TRUE(field->isFocused());
    // The limit of 4 cuts inside a text event: "ab" fits, then only "cd" of "cde" is taken.
    Frame({KeyEvent(SDL_SCANCODE_W, false), KeyEvent(SDL_SCANCODE_A, true), TextEvent("ab"), TextEvent("cde")});
    EXPECT_FALSE(Input::GetKey(Key::W)) << "a release still reaches the game";
    EXPECT_FALSE(Input::GetKey(Key::A)) << "a press does not";
    EXPECT_EQ(field->text(), "abcd");
    // The second event carries the repeat flag. Each one removes a character: "abcd", "abc", "ab".
    Frame({KeyEvent(SDL_SCANCODE_BACKSPACE, true), KeyEvent(SDL_SCANCODE_BACKSPACE, true, true)});
    EXPECT_EQ(field->text(), "ab") << "held Backspace repeats";
    Frame({KeyEvent(SDL_SCANCODE_RETURN, true)});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"ab"}));
    Frame({KeyEvent(SDL_SCANCODE_A, true), TextEvent("a")});
    EXPECT_TRUE(Input::GetKey(Key::A)) << "the game has the keyboard back";
    EXPECT_EQ(field->text(), "ab");

    // A press anywhere else ends the edit too.
    Click({640, 360});
    // The click above gave the field focus again with its text kept, so the letter is appended to
    // "ab".
    Frame({TextEvent("x")});
    Click({100, 100});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"ab", "abx"}));
    // One entry for each text event or Backspace that changed the field; ending an edit adds none.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abcd", "abc", "ab", "abx"}));
}

TEST_F(InputPumpWidgetsTest, SliderFollowsTheDragThatBeganOnIt) {
    auto* slider = Add<Slider>("Volume");
    slider->Place({0.5f, 0.5f}, {0.f, 0.f}, {400.f, 30.f});  // x 440..840
    std::vector<float> seen;
    Subscription sub = slider->onValueChanged.Subscribe([&](float v) { seen.push_back(v); });

    // The track starts at 440 and is 400 wide, so a press at 540 gives (540 - 440) / 400 = 0.25.
    Frame({MouseButtonEvent(540, 360, true)});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f) << "the handle jumps to the press";
    EXPECT_TRUE(Input::IsMouseOverWidget());
    Frame({MouseMotionEvent(740, 500, 200, 140)});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f) << "off the track, still dragging";
    // 1200 lies beyond the track's right end at 840, so the value stops at the maximum. The motion
    // comes before the release and still counts.
    Frame({MouseMotionEvent(1200, 500, 460, 0), MouseButtonEvent(1200, 500, false)});
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    // 440 is the track's left end: a drag still running would set the value to 0.
    Frame({MouseMotionEvent(440, 360, -760, -140)});
    EXPECT_FLOAT_EQ(slider->value(), 1.f) << "released: moving over it changes nothing";
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.75f, 1.f}));

    // A touch, on a whole-number slider.
    slider->SetRange(0.f, 10.f);
    slider->wholeNumbers = true;
    Frame({FingerEvent(SDL_FINGERDOWN, 3, FingerX(640.f), FingerY(360.f))});
    EXPECT_FLOAT_EQ(slider->value(), 5.f);
    // (478 - 440) / 400 * 10 = 0.95, which must round to 1; cutting off the fraction would give 0.
    Frame({FingerEvent(SDL_FINGERMOTION, 3, FingerX(478.f), FingerY(360.f))});
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    Frame({FingerEvent(SDL_FINGERUP, 3, FingerX(478.f), FingerY(360.f))});

    // A drag that began elsewhere does not move it.
    Frame({MouseButtonEvent(100, 360, true), MouseMotionEvent(700, 360, 600, 0), MouseButtonEvent(700, 360, false)});
    // Had the drag been picked up on the way, 700 would have given about 6 or 7.
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
}

TEST_F(InputPumpWidgetsTest, JoystickTakesOnlyTheFingerThatBeganOnIt) {
    auto* stick = Add<Joystick>("Joystick");
    // The anchor is the bottom-left corner with y up, so 150 above the bottom edge is window y 720
    // - 150 = 570.
    stick->Place({0.f, 0.f}, {150.f, 150.f}, {200.f, 200.f});  // centre (150, 570), radius 100
    const auto finger = [](Uint32 type, SDL_FingerID id, glm::vec2 at) {
        return FingerEvent(type, id, FingerX(at.x), FingerY(at.y));
    };

    // 50 units right of the centre with a radius of 100 gives x = 0.5.
    Frame({finger(SDL_FINGERDOWN, 20, {200.f, 570.f})});
    EXPECT_NEAR(Input::joystick().x, 0.5f, 1e-5f);
    EXPECT_NEAR(Input::joystick().y, 0.f, 1e-5f);
    // The argument is the touch's position in the list, not SDL's finger id: finger 20 is touch 0.
    EXPECT_TRUE(Input::IsTouchOverWidget(0)) << "the stick's finger is the UI's";
    // A second finger looks around; a third lands on the held stick and is ignored.
    Frame({finger(SDL_FINGERDOWN, 21, {900.f, 300.f}), finger(SDL_FINGERMOTION, 20, {150.f, 270.f})});
    EXPECT_NEAR(Input::joystick().x, 0.f, 1e-5f);
    EXPECT_NEAR(Input::joystick().y, 1.f, 1e-5f) << "dragged up past the rim: clamped, y up";
    EXPECT_FALSE(Input::IsTouchOverWidget(1));
    // Finger 22 lands 50 left of and 50 below the centre, so taking it would pull y down to -0.5.
    Frame({finger(SDL_FINGERMOTION, 21, {1000.f, 350.f}), finger(SDL_FINGERDOWN, 22, {100.f, 620.f})});
    EXPECT_NEAR(Input::joystick().y, 1.f, 1e-5f);
    // The ignored finger still belongs to the UI, because it came down on the widget.
    EXPECT_TRUE(Input::IsTouchOverWidget(2));
    Frame({finger(SDL_FINGERMOTION, 22, {50.f, 670.f})});
    EXPECT_NEAR(Input::joystick().y, 1.f, 1e-5f) << "the first finger still holds it";
    EXPECT_TRUE(stick->isHeld());
    // An offset of 100 left and 100 down is about 141 long. The clamp shortens the vector as a
    // whole, to about (-0.71, -0.71), rather than each axis.
    Frame({finger(SDL_FINGERMOTION, 20, {50.f, 670.f})});
    EXPECT_NEAR(glm::length(Input::joystick()), 1.f, 1e-5f);
    EXPECT_LT(Input::joystick().x, 0.f);
    EXPECT_LT(Input::joystick().y, 0.f);
    EXPECT_TRUE(Input::IsTouchOverWidget(0)) << "still the UI's after leaving the stick";
    // Fingers 21 and 22 are still down, so this also shows that the stick does not pass to another
    // finger.
    Frame({finger(SDL_FINGERUP, 20, {50.f, 670.f})});
    EXPECT_EQ(Input::joystick(), glm::vec2(0.f, 0.f)) << "let go: recentred";
    EXPECT_FALSE(stick->isHeld());

    // The mouse drives it the same way; losing the window lets go of it.
    Frame({MouseButtonEvent(150, 520, true)});
    EXPECT_NEAR(Input::joystick().y, 0.5f, 1e-5f);
    Frame({MouseMotionEvent(120, 570, -30, 50)});
    EXPECT_NEAR(Input::joystick().x, -0.3f, 1e-5f);
    // No button release is sent: the focus event alone has to recentre the stick.
    SDL_Event focusLost{};
    focusLost.type = SDL_WINDOWEVENT;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Frame({focusLost});
    EXPECT_EQ(Input::joystick(), glm::vec2(0.f, 0.f));
}

TEST_F(InputPumpWidgetsTest, ScrollViewScrollsByWheelAndByDraggingItsRows) {
    auto* view = Add<ScrollView>("List");
    view->Place({0.5f, 0.5f}, {0.f, 0.f}, {400.f, 200.f});  // 440..840 x 260..460
    auto* content = Add<Panel>("Content", &view->transform());
    // Stretched across the view's width and hung from its top edge. At 800 high in a view of 200,
    // it can scroll by 600.
    content->layout.anchorMin = {0.f, 1.f};
    content->layout.anchorMax = {1.f, 1.f};
    content->layout.pivot = {0.5f, 1.f};
    content->layout.sizeDelta = {0.f, 800.f};
    view->SetContent(content);
    auto* row = Add<Toggle>("Row", &content->transform());
    // The row covers x 490..790 and y 260..410 before any scrolling, leaving a free strip of the
    // view on either side.
    row->layout.anchorMin = row->layout.anchorMax = {0.5f, 1.f};
    row->layout.pivot = {0.5f, 1.f};
    row->layout.sizeDelta = {300.f, 150.f};  // at the top of the content
    const auto contentTop = [&] { return content->Rect().y; };

    // The motion puts the pointer over the view first, since the wheel event is given only an
    // amount.
    Frame({MouseMotionEvent(640, 300, 0, 0), WheelEvent(-2)});
    EXPECT_NEAR(contentTop(), 260.f - 2.f * view->scrollSensitivity, 1e-3f) << "wheel towards the user: content up";
    // Only two notches were scrolled, so five back would overshoot without the clamp.
    Frame({WheelEvent(5)});
    EXPECT_NEAR(contentTop(), 260.f, 1e-3f) << "clamped at the top";

    // A tap on the row toggles it; a drag that starts on it scrolls instead.
    Click({640, 300});
    EXPECT_TRUE(row->isOn());
    Frame({MouseButtonEvent(640, 400, true)});
    Frame({MouseMotionEvent(640, 395, 0, -5)});
    EXPECT_NEAR(contentTop(), 260.f, 1e-3f) << "a few units of jitter are still a tap";
    // The pointer is now 60 above the press at 400, and 260 - 60 = 200: the first 5 units are not
    // lost to the threshold.
    Frame({MouseMotionEvent(640, 340, 0, -55)});
    EXPECT_NEAR(contentTop(), 200.f, 1e-3f) << "past the threshold the content follows the whole drag";
    // The content has moved with the pointer, so the release at 345 is again over the row, now at
    // 205..355, and still must not toggle it.
    Frame({MouseMotionEvent(640, 345, 0, 5), MouseButtonEvent(640, 345, false)});
    EXPECT_NEAR(contentTop(), 205.f, 1e-3f);
    EXPECT_TRUE(row->isOn()) << "a scroll is not a click";

    // A finger scrolls it from the view's own empty space.
    Frame({FingerEvent(SDL_FINGERDOWN, 1, FingerX(820.f), FingerY(450.f))});
    // 200 units up takes the top from 205 to 5. The finger ends above the view's edge at 260 and
    // the drag goes on.
    Frame({FingerEvent(SDL_FINGERMOTION, 1, FingerX(820.f), FingerY(250.f))});
    EXPECT_NEAR(contentTop(), 5.f, 1e-3f);
    Frame({FingerEvent(SDL_FINGERUP, 1, FingerX(820.f), FingerY(250.f))});
    // The position is 1 at the top and falls as the content scrolls: 260 - 5 = 255 of the 600
    // units are used.
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1.f - 255.f / 600.f, 1e-4f);
}
