// Feeds the pump hand-made SDL events, as the window's event loop would; no display is needed.
#include "engine/core/Runtime.h"
#include "engine/render/InputPump.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tests/engine/render/SdlEvents.h"

#include <gtest/gtest.h>

using namespace hf;

namespace {
using namespace hf::test;

// Holds one button on a canvas and counts its clicks. Tests call Frame() with a list of events and
// then read the static Input state; a Frame({}) with no events lets one-frame states such as look
// motion and ended touches run out.
class InputPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Twice the reference size: window pixels are half a canvas unit.
        Screen::SetSize(2560, 1440);
        Scene& scene = runtime.scenes().Persistent();
        GameObject* canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
        button = scene.CreateGameObject("Button", &canvas->transform())->AddComponent<Button>();
        // In window pixels this is 1080..1480 by 620..820, so (1280, 720) is the button's centre.
        button->Place({0.5f, 0.5f}, {0.f, 0.f}, {200.f, 100.f});  // canvas 540..740 x 310..410
        clicks = button->onClick.Subscribe([this] { ++clicked; });
    }
    // The screen size is static and outlives the fixture, so it is put back for the tests that
    // follow.
    void TearDown() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
    // Events are fed in list order between BeginFrame() and EndFrame(), so a motion listed ahead
    // of a release is processed first.
    void Frame(std::initializer_list<SDL_Event> events) {
        pump.BeginFrame();
        for (const SDL_Event& e : events) pump.Process(e);
        pump.EndFrame();
    }
    Runtime runtime;
    InputPump pump;
    Button* button = nullptr;
    Subscription clicks;
    int clicked = 0;
};
}  // namespace

TEST_F(InputPumpTest, KeysByPositionWithEdgesAndNoRepeats) {
    Frame({KeyEvent(SDL_SCANCODE_W, true), KeyEvent(SDL_SCANCODE_LSHIFT, true), KeyEvent(SDL_SCANCODE_3, true),
           KeyEvent(SDL_SCANCODE_Z, true)});
    EXPECT_TRUE(Input::GetKeyDown(Key::W));
    EXPECT_TRUE(Input::GetKey(Key::LeftShift));
    EXPECT_TRUE(Input::GetKey(Key::Alpha3));
    // The repeat flag marks this W as held rather than pressed afresh, while Shift is let go in
    // the same frame.
    Frame({KeyEvent(SDL_SCANCODE_W, true, true), KeyEvent(SDL_SCANCODE_LSHIFT, false)});
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_FALSE(Input::GetKeyDown(Key::W)) << "auto-repeat is not a new press";
    EXPECT_TRUE(Input::GetKeyUp(Key::LeftShift));

    // No key-up is sent for W or 3, which are still down here, so the release has to come from the
    // focus event itself.
    SDL_Event focusLost{};
    focusLost.type = SDL_WINDOWEVENT;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Frame({focusLost});
    EXPECT_FALSE(Input::GetKey(Key::W)) << "nothing stays held after the window loses focus";
    EXPECT_FALSE(Input::GetKey(Key::Alpha3));
}

TEST_F(InputPumpTest, MouseClicksOnlyWhatItPressedAndReleasedOn) {
    struct {
        glm::ivec2 press, release;
        int clicks;
    } cases[] = {
        {{1280, 720}, {1300, 740}, 1},  // on the button throughout
        {{200, 200}, {1280, 720}, 0},   // began elsewhere
        {{1280, 720}, {200, 200}, 0},   // dragged off
    };
    for (auto [press, release, want] : cases) {
        clicked = 0;
        Frame({MouseButtonEvent(press.x, press.y, true)});
        EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
        EXPECT_EQ(Input::IsMouseOverWidget(), press == glm::ivec2(1280, 720)) << "the press decides while held";
        Frame({MouseMotionEvent(release.x, release.y, 0, 0), MouseButtonEvent(release.x, release.y, false)});
        EXPECT_EQ(clicked, want) << press.x << " -> " << release.x;
    }
    const glm::vec2 p = Input::mousePosition();
    EXPECT_FLOAT_EQ(p.x, 100.f) << "window pixels become canvas units";
    EXPECT_FLOAT_EQ(p.y, 100.f);
    Frame({MouseMotionEvent(1280, 720, 0, 0)});
    EXPECT_TRUE(Input::IsMouseOverWidget()) << "hovering with no button held";

    // SDL's mouse copies of touches are left to the touch path.
    clicked = 0;
    // Same spot as the press that clicked above, except for the device id, so that id alone must
    // keep it from clicking.
    Frame({MouseButtonEvent(1280, 720, true, SDL_TOUCH_MOUSEID)});
    Frame({MouseButtonEvent(1280, 720, false, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(clicked, 0);
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));

    // A locked cursor turns motion into look and never clicks the UI.
    Input::SetCursorLocked(true);
    // The press lands on the button's centre, so only the lock prevents a click. Look motion
    // arrives unscaled as 7 and -3, not halved like positions, and the position reads as the
    // middle of the 1280 by 720 canvas.
    Frame({MouseMotionEvent(50, 60, 7, -3), MouseButtonEvent(1280, 720, true)});
    EXPECT_EQ(Input::lookDelta(), glm::vec2(7.f, -3.f));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(640.f, 360.f));
    EXPECT_FALSE(Input::IsMouseOverWidget());
    Frame({MouseButtonEvent(1280, 720, false)});
    EXPECT_EQ(clicked, 0);
    Frame({});
    EXPECT_EQ(Input::lookDelta(), glm::vec2(0.f, 0.f));
}

TEST_F(InputPumpTest, TouchPhasesIdsAndTaps) {
    // A tap within one frame still shows Began, then Ended, and clicks the button under it.
    Frame({FingerEvent(SDL_FINGERDOWN, 77, 0.5f, 0.5f), FingerEvent(SDL_FINGERUP, 77, 0.5f, 0.5f)});
    // The finger's coordinates are fractions of the window, so 0.5 is the button's centre. The id
    // reported is a small one starting at 0, not SDL's 77. The click comes at once, although the
    // Ended phase shows in the next frame.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::touches()[0].fingerId, 0);
    EXPECT_TRUE(Input::IsTouchOverWidget(0));
    EXPECT_EQ(clicked, 1);
    Frame({});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    Frame({});
    EXPECT_EQ(Input::touchCount(), 0);

    // Two fingers: a drag off the UI and a press that began on the button but lifted elsewhere.
    Frame({FingerEvent(SDL_FINGERDOWN, 5, 0.1f, 0.1f), FingerEvent(SDL_FINGERDOWN, 9, 0.5f, 0.5f)});
    // Finger 5 is at canvas (128, 72), off the button; finger 9 is on it. They get ids 0 and 1 in
    // order of arrival.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touches()[1].fingerId, 1);
    EXPECT_FALSE(Input::IsTouchOverWidget(0));
    EXPECT_TRUE(Input::IsTouchOverWidget(1));
    Frame({FingerEvent(SDL_FINGERMOTION, 5, 0.15f, 0.1f, 0.05f, 0.f)});
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Input::touches()[0].deltaPosition.x, 64.f);  // 5% of 1280 units
    EXPECT_FLOAT_EQ(Input::touches()[0].position.x, 192.f);
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Stationary);
    Frame({FingerEvent(SDL_FINGERUP, 9, 0.9f, 0.9f)});
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Ended);
    EXPECT_EQ(clicked, 1) << "lifted off the button";
    Frame({});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Stationary);
    EXPECT_FLOAT_EQ(Input::touches()[0].deltaPosition.x, 0.f);
    // The freed id is handed to the next finger.
    Frame({FingerEvent(SDL_FINGERDOWN, 11, 0.3f, 0.3f)});
    // Finger 5 still holds id 0, so finger 11 gets the 1 that finger 9 gave up.
    EXPECT_EQ(Input::touches()[1].fingerId, 1);
}

TEST_F(InputPumpTest, GamepadSticksAndTriggers) {
    // 3000 and 2000 out of 32767 are about 0.09 and 0.06, small enough to read as zero.
    Frame({AxisEvent(SDL_CONTROLLER_AXIS_LEFTX, 3000), AxisEvent(SDL_CONTROLLER_AXIS_LEFTY, -2000)});
    EXPECT_EQ(Input::joystick(), glm::vec2(0.f, 0.f)) << "inside the dead zone";
    // SDL's y axis grows downwards, so full up is -32767 and the sign is turned over to give +1.
    Frame({AxisEvent(SDL_CONTROLLER_AXIS_LEFTX, 0), AxisEvent(SDL_CONTROLLER_AXIS_LEFTY, -32767),
           AxisEvent(SDL_CONTROLLER_AXIS_RIGHTX, 32767), AxisEvent(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000)});
    EXPECT_NEAR(Input::joystick().y, 1.f, 1e-5f) << "stick pushed up is forward";
    EXPECT_NEAR(Input::gamepadLook().x, 1.f, 1e-5f);
    EXPECT_TRUE(Input::GetButtonDown("aim"));
    // A resting pad leaves the on-screen joystick's value alone.
    Input::SetJoystick({0.25f, 0.5f});
    // Only a trigger axis changes in this frame; with no new stick event the value set by hand
    // stays.
    Frame({AxisEvent(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1000)});
    EXPECT_EQ(Input::joystick(), glm::vec2(0.25f, 0.5f));
    EXPECT_FALSE(Input::GetButton("aim"));
    // Either trigger aims; letting one go keeps aiming while the other is held.
    Frame({AxisEvent(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000)});
    EXPECT_TRUE(Input::GetButton("aim"));
    // Left goes down while right is held, then right lets go: aim must follow the two triggers
    // together rather than the last event.
    Frame({AxisEvent(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000)});
    Frame({AxisEvent(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0)});
    EXPECT_TRUE(Input::GetButton("aim"));
    Frame({AxisEvent(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0)});
    EXPECT_FALSE(Input::GetButton("aim"));
}

TEST_F(InputPumpTest, GamepadFaceButtonsActLikeTheirKeys) {
    auto button = [](Uint8 b, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = b;
        return e;
    };
    const struct {
        Uint8 button;
        Key key;
    } cases[] = {{SDL_CONTROLLER_BUTTON_START, Key::Escape}, {SDL_CONTROLLER_BUTTON_Y, Key::Tab}, {SDL_CONTROLLER_BUTTON_X, Key::F}};
    for (const auto& c : cases) {
        Frame({button(c.button, true)});
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << KeyName(c.key);
        Frame({button(c.button, false)});
        EXPECT_FALSE(Input::GetKey(c.key)) << KeyName(c.key);
    }
    // A is read through the named button "jump" rather than through a key.
    Frame({button(SDL_CONTROLLER_BUTTON_A, true)});
    EXPECT_TRUE(Input::GetButton("jump"));
}
