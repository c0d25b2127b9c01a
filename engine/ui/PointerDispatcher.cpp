/*
 * Follows a pointer from press to release through its entry in presses_. Down hit-tests and offers
 * the press to the widget found; Move sends drags to the widget that captured it, or hands an
 * uncaptured press to an enclosing scroll view; Up ends the capture and may click. Move and Up do
 * nothing for a pointer without an entry, so Down has to come first.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace hf {
namespace {
ScrollView* EnclosingScrollView(const Widget& w) {
    for (const Transform* t = &w.gameObject().transform(); t; t = t->parent())
        if (auto* s = t->gameObject().GetComponent<ScrollView>(); s && s->visible()) return s;
    return nullptr;
}
}  // namespace

PointerDispatcher::Press* PointerDispatcher::Find(int pointer) {
    auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointer == pointer; });
    return it == presses_.end() ? nullptr : &*it;
}

bool PointerDispatcher::isPressed(int pointer) const {
    return std::any_of(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointer == pointer; });
}

Widget* PointerDispatcher::Down(const SceneManager& scenes, int pointer, glm::vec2 point) {
    // A press still open for this pointer is let go first, without a click, which keeps a single
    // entry per pointer.
    Cancel(pointer);
    Widget* hit = UiSystem::HitTest(scenes, point);
    if (InputField* field = InputField::focused(); field && field != hit) field->DeactivateInputField();
    Press press{pointer, Handle<Widget>(hit), {}, point, point, hit != nullptr};
    // A widget that declines the press here gets no drags, but can still be clicked on release.
    if (hit && hit->OnPointerDown(pointer, point)) press.captured.Reset(hit);
    presses_.push_back(std::move(press));
    return hit;
}

void PointerDispatcher::Move(int pointer, glm::vec2 point) {
    Press* press = Find(pointer);
    if (!press) return;
    const glm::vec2 delta = point - press->last;
    press->last = point;
    if (Widget* captured = press->captured.Get()) {
        captured->OnDrag(pointer, point, delta);
        return;
    }
    Widget* pressed = press->pressed.Get();
    // Travel is measured from the start, not the last point, so a slow drag adds up: two steps of
    // 6 units pass the threshold of 10.
    if (!pressed || glm::length(point - press->start) < kDragThreshold) return;
    ScrollView* scroll = EnclosingScrollView(*pressed);
    if (!scroll || !scroll->OnPointerDown(pointer, press->start)) return;
    press->captured.Reset(scroll);
    press->clicks = false;
    // Hands over the whole travel since the press, not just the last step, so the content catches
    // up with the pointer.
    scroll->OnDrag(pointer, point, point - press->start);
}

void PointerDispatcher::Up(const SceneManager& scenes, int pointer, glm::vec2 point) {
    Press* found = Find(pointer);
    if (!found) return;
    // Copied and erased before the widget is called: erasing invalidates the found pointer, and a
    // handler that calls back in finds the press already gone.
    const Press press = *found;
    std::erase_if(presses_, [&](const Press& p) { return p.pointer == pointer; });
    if (Widget* captured = press.captured.Get()) captured->OnPointerUp(pointer, point);
    Widget* pressed = press.pressed.Get();
    if (press.clicks && pressed && UiSystem::HitTest(scenes, point) == pressed) pressed->Click();
}

void PointerDispatcher::Cancel(int pointer) {
    Press* found = Find(pointer);
    if (!found) return;
    const Press press = *found;
    std::erase_if(presses_, [&](const Press& p) { return p.pointer == pointer; });
    // A cancel brings no position of its own, so the last known one stands in.
    if (Widget* captured = press.captured.Get()) captured->OnPointerUp(pointer, press.last);
}

void PointerDispatcher::CancelAll() {
    while (!presses_.empty()) Cancel(presses_.front().pointer);
}

bool PointerDispatcher::Scroll(const SceneManager& scenes, glm::vec2 point, float notches) {
    Widget* hit = UiSystem::HitTest(scenes, point);
    ScrollView* scroll = hit ? EnclosingScrollView(*hit) : nullptr;
    if (!scroll || !scroll->interactableState()) return false;
    // One notch away from the user at a sensitivity of 40 gives -40 units, which moves the content
    // down.
    scroll->ScrollBy(-notches * scroll->scrollSensitivity);
    return true;
}

}  // namespace hf
