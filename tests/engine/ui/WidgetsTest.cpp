// Widget behaviour driven from code and through UiSystem, with no window.
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace hf;

namespace {
// Gives each test its own runtime with one canvas. Widgets go into the persistent scene, so no
// scene has to be registered or loaded first.
class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* c = scene().CreateGameObject("Canvas");
        canvas = c->AddComponent<Canvas>();
    }
    Scene& scene() { return runtime.scenes().Persistent(); }
    template <typename T>
    T* Add(const char* name, Transform* parent = nullptr) {
        // Without a parent the widget goes directly under the canvas; nested ones pass the
        // transform of the widget that holds them.
        return scene().CreateGameObject(name, parent ? parent : &canvas->transform())->AddComponent<T>();
    }
    Runtime runtime;
    Canvas* canvas = nullptr;
};
}  // namespace

TEST_F(WidgetsTest, SliderClampsRoundsAndNotifiesOnlyOnChange) {
    auto* slider = Add<Slider>("Slider");
    slider->SetRange(-2.f, 10.f);
    std::vector<float> seen;
    Subscription sub = slider->onValueChanged.Subscribe([&](float v) { seen.push_back(v); });
    // Neighbouring results differ, so each case must notify exactly once. Rounding and range work
    // together: 12.7 would round to 13 but ends at 10, and -2.6 ends at -2 rather than -3.
    struct {
        bool whole;
        float set, want;
    } cases[] = {
        {false, 3.25f, 3.25f}, {false, 99.f, 10.f}, {false, -7.f, -2.f},
        {true, 3.4f, 3.f},     {true, 3.6f, 4.f},   {true, 12.7f, 10.f}, {true, -2.6f, -2.f},
    };
    for (auto [whole, set, want] : cases) {
        slider->wholeNumbers = whole;
        slider->SetValue(set);
        EXPECT_FLOAT_EQ(slider->value(), want) << set << (whole ? " whole" : "");
    }
    EXPECT_EQ(seen, (std::vector<float>{3.25f, 10.f, -2.f, 3.f, 4.f, 10.f, -2.f}));
    seen.clear();
    slider->SetValue(-2.4f);  // rounds to what it already is
    EXPECT_TRUE(seen.empty());

    // A range that no longer holds the value pulls it in, and says so.
    slider->SetValue(8.f);
    slider->SetRange(0.f, 5.f);
    EXPECT_FLOAT_EQ(slider->value(), 5.f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.f);
    // One event comes from setting 8, the other from the range that cuts it to 5.
    EXPECT_EQ(seen, (std::vector<float>{8.f, 5.f}));
    // Whole numbers stay inside ends that are not whole.
    slider->SetRange(0.5f, 4.5f);
    // Between 0.5 and 4.5 the whole values are 1 to 4. 0.6 rounds to 1, and 4.4 to 4.
    slider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    slider->SetValueWithoutNotify(4.4f);
    EXPECT_FLOAT_EQ(slider->value(), 4.f);
    EXPECT_EQ(slider->DisplayText(), "4");
}

TEST_F(WidgetsTest, ToggleFlipsOncePerClickFromAnyPath) {
    auto* toggle = Add<Toggle>("Toggle");
    toggle->id = "Settings.music";
    toggle->label = "Music";
    // Centred on the canvas, so the tap at (640, 360) below lands on it.
    toggle->Place({0.5f, 0.5f}, {0.f, 0.f}, {200.f, 40.f});
    std::vector<bool> seen;
    Subscription sub = toggle->onValueChanged.Subscribe([&](bool on) { seen.push_back(on); });

    Widget* found = UiSystem::FindById(runtime.scenes(), "Settings.music");
    ASSERT_EQ(found, toggle);
    EXPECT_TRUE(found->Click()) << "the simulator's path: a plain Widget";
    EXPECT_TRUE(UiSystem::ClickAt(runtime.scenes(), {640.f, 360.f})) << "a tap";
    toggle->SetIsOn(false);  // already off: no event
    toggle->SetIsOnWithoutNotify(true);
    // The first click turned it on and the tap turned it off. The two setter calls add nothing:
    // one changes no value, the other is silent by design.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle->isOn());

    toggle->interactable = false;
    EXPECT_FALSE(toggle->Click());
    toggle->interactable = true;
    toggle->gameObject().SetActive(false);
    EXPECT_FALSE(toggle->Click());
    // Refused clicks must not notify either, whether the toggle is locked or its object inactive.
    EXPECT_EQ(seen.size(), 2u);

    // Widgets that take no clicks say so.
    auto* panel = Add<Panel>("Panel");
    EXPECT_FALSE(panel->Click());
}

TEST_F(WidgetsTest, InputFieldLimitsCharactersNotBytes) {
    auto* field = Add<InputField>("Name");
    field->characterLimit = 5;
    std::vector<std::string> changes, ends;
    Subscription a = field->onValueChanged.Subscribe([&](std::string t) { changes.push_back(t); });
    Subscription b = field->onEndEdit.Subscribe([&](std::string t) { ends.push_back(t); });

    // Text that is too long is cut to what fits rather than refused: five characters, which are
    // six bytes here.
    field->AppendText("héllo wörld");  // é is two bytes, one character
    EXPECT_EQ(field->text(), "héllo");
    field->AppendText("!");  // full
    field->Backspace();
    EXPECT_EQ(field->text(), "héll");
    field->Backspace();
    field->Backspace();
    field->Backspace();
    EXPECT_EQ(field->text(), "h") << "the two-byte é goes in one step";
    field->AppendText("a\nb");
    EXPECT_EQ(field->text(), "hab") << "a one-line field drops line breaks";
    field->SetText("abcdefgh");
    EXPECT_EQ(field->text(), "abcde");
    // The "!" typed into the full field is missing from the list, since it changed nothing. Each
    // backspace is one change, and a longer text is one change however many characters it adds.
    EXPECT_EQ(changes, (std::vector<std::string>{"héllo", "héll", "hél", "hé", "h", "hab", "abcde"}));
    EXPECT_TRUE(ends.empty()) << "never focused, never edited";

    // One field holds the focus; taking it ends the other's edit.
    auto* other = Add<InputField>("Other");
    EXPECT_TRUE(field->Click());
    EXPECT_TRUE(field->isFocused());
    // Activating from code takes the focus just as a click does. The field that loses it reports
    // its current text once through onEndEdit.
    other->ActivateInputField();
    EXPECT_EQ(InputField::focused(), other);
    EXPECT_EQ(ends, (std::vector<std::string>{"abcde"}));
    other->gameObject().SetActive(false);
    EXPECT_EQ(InputField::focused(), nullptr) << "a hidden field cannot keep the keyboard";
}

TEST_F(WidgetsTest, CanvasGroupsFadeLockAndLetThePointerThrough) {
    // Under and the window cover the same area, and the window is added later, so it lies on top.
    // The button sits inside it at the common centre, where the hit tests below are made.
    auto* under = Add<Button>("Under");
    under->Place({0.5f, 0.5f}, {0.f, 0.f}, {300.f, 300.f});
    auto* window = Add<Panel>("Window");
    window->Place({0.5f, 0.5f}, {0.f, 0.f}, {300.f, 300.f});
    auto* outer = window->gameObject().AddComponent<CanvasGroup>();
    auto* inner = Add<Panel>("Inner", &window->transform());
    inner->Stretch();
    auto* group = inner->gameObject().AddComponent<CanvasGroup>();
    auto* button = Add<Button>("Button", &inner->transform());
    button->Place({0.5f, 0.5f}, {0.f, 0.f}, {100.f, 50.f});
    const glm::vec2 centre{640.f, 360.f};
    int clicks = 0;
    Subscription sub = button->onClick.Subscribe([&] { ++clicks; });

    canvas->alpha = 0.5f;
    outer->alpha = 0.5f;
    group->alpha = 0.8f;
    // 0.5 from the canvas, 0.5 from the outer group and 0.8 from the inner one give 0.2. Under is
    // in neither group and keeps the canvas's 0.5.
    EXPECT_FLOAT_EQ(button->groups().alpha, 0.2f) << "canvas and groups multiply";
    EXPECT_FLOAT_EQ(under->groups().alpha, 0.5f) << "a group reaches only its own subtree";

    EXPECT_EQ(UiSystem::HitTest(runtime.scenes(), centre), button);
    outer->interactable = false;
    EXPECT_FALSE(button->interactableState());
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(UiSystem::HitTest(runtime.scenes(), centre), button) << "locked, it still blocks the pointer";
    outer->interactable = true;
    group->blocksRaycasts = false;
    EXPECT_EQ(UiSystem::HitTest(runtime.scenes(), centre), under)
        << "the window itself takes no pointer, so the ray reaches the button below";
    // The window is above the group that lets the pointer through, so it can still take the
    // pointer for itself.
    window->blocksPointer = true;
    EXPECT_EQ(UiSystem::HitTest(runtime.scenes(), centre), window);
    window->blocksPointer = false;
    // The inner group still has blocksRaycasts off at this point. The button is hit again only
    // because a disabled group no longer counts.
    outer->SetEnabled(false);
    group->SetEnabled(false);
    EXPECT_EQ(UiSystem::HitTest(runtime.scenes(), centre), button) << "disabled groups change nothing";
    EXPECT_TRUE(button->Click());
    // The click refused while the outer group was locked has not been counted.
    EXPECT_EQ(clicks, 1);
    // Switched off at the canvas, the pointer passes through all of its widgets, and there is
    // nothing below to hit.
    canvas->blocksRaycasts = false;
    EXPECT_EQ(UiSystem::HitTest(runtime.scenes(), centre), nullptr);
}

TEST_F(WidgetsTest, ScrollViewClipsHitsAndScrollsWithinItsRange) {
    auto* view = Add<ScrollView>("List");
    view->Place({0.5f, 0.5f}, {0.f, 0.f}, {400.f, 200.f});  // 440..840 x 260..460
    auto* content = Add<Panel>("Content", &view->transform());
    // Pinned to the top edge of the view and as wide as it, so the content's 600 units of height
    // extend downwards.
    content->layout.anchorMin = {0.f, 1.f};
    content->layout.anchorMax = {1.f, 1.f};
    content->layout.pivot = {0.5f, 1.f};
    content->layout.sizeDelta = {0.f, 600.f};
    view->SetContent(content);
    std::vector<Button*> rows;
    for (int i = 0; i < 6; ++i) {
        auto* row = Add<Button>("Row", &content->transform());
        row->layout.anchorMin = row->layout.anchorMax = {0.5f, 1.f};
        row->layout.pivot = {0.5f, 1.f};
        // Layout offsets count upwards, so rows go down with negative values. They are 100 apart
        // and 90 high, which leaves gaps of 10.
        row->layout.anchoredPosition = {0.f, -100.f * static_cast<float>(i)};
        row->layout.sizeDelta = {300.f, 90.f};
        rows.push_back(row);
    }
    std::vector<float> positions;
    Subscription sub = view->onValueChanged.Subscribe([&](float p) { positions.push_back(p); });

    // The range is the content height less the viewport height, 600 - 200 = 400. Position 1 is the
    // top and 0 the bottom.
    EXPECT_FLOAT_EQ(view->scrollRange(), 400.f);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1.f);
    // Row three starts at 260 + 300 = 560, so its centre is at 605, past the lower edge at 460.
    const glm::vec2 rowThreeAt = rows[3]->Rect().Center();  // below the viewport
    EXPECT_GT(rowThreeAt.y, 460.f);
    EXPECT_EQ(UiSystem::HitTest(runtime.scenes(), rowThreeAt), nullptr) << "scrolled out of view";
    EXPECT_FALSE(UiSystem::ClickAt(runtime.scenes(), rowThreeAt));
    EXPECT_EQ(UiSystem::HitTest(runtime.scenes(), rows[0]->Rect().Center()), rows[0]);
    // Row one covers 360 to 450 and row two starts at 460, so 455 falls between them.
    EXPECT_EQ(UiSystem::HitTest(runtime.scenes(), {640.f, 455.f}), view) << "the gap between rows is the view's";

    view->ScrollBy(300.f);
    // 300 of 400 units are scrolled, which leaves 1 - 0.75 = 0.25, and row three moves from 560 up
    // to 260.
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.25f);
    EXPECT_NEAR(rows[3]->Rect().y, 260.f, 1e-3f) << "row three now tops the viewport";
    EXPECT_EQ(UiSystem::HitTest(runtime.scenes(), rows[3]->Rect().Center()), rows[3]);
    EXPECT_EQ(UiSystem::HitTest(runtime.scenes(), rows[0]->Rect().Center()), nullptr);
    view->ScrollBy(1000.f);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.f) << "clamped at the bottom";
    // Already at the bottom, so this changes nothing and sends no event; the list below holds
    // three positions for four calls.
    view->ScrollBy(10.f);
    view->SetVerticalNormalizedPosition(1.f);
    EXPECT_NEAR(content->Rect().y, 260.f, 1e-3f);
    EXPECT_EQ(positions, (std::vector<float>{0.25f, 0.f, 1.f}));

    // Content shorter than the viewport does not move.
    content->layout.sizeDelta.y = 150.f;
    view->ScrollBy(50.f);
    // 150 - 200 is negative, so the range stops at 0 and the content's top stays at 260.
    EXPECT_FLOAT_EQ(view->scrollRange(), 0.f);
    EXPECT_NEAR(content->Rect().y, 260.f, 1e-3f);
}
