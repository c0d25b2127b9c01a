#pragma once
// Routes presses, drags and releases of the mouse and of each finger to the widgets, for any
// front end. A release clicks the widget the press began on only if it lands on it again. A
// widget that captures the press (slider, joystick, scroll view) gets the drag wherever it goes.
// A press on something inside a scroll view that moves past a small threshold turns into a
// scroll of that view, and then clicks nothing. Any press ends the edit of a focused InputField
// it did not land on.
#include "engine/core/Handle.h"
#include "engine/ui/Widget.h"

#include <glm/glm.hpp>

#include <vector>

namespace hf {

class SceneManager;

class PointerDispatcher {
public:
    static constexpr int kMouse = -1;  // pointer id of the mouse; fingers use their own ids
    static constexpr float kDragThreshold = 10.f;  // canvas units

    // The widget hit (null for none), so the front end can mark the pointer as the UI's.
    Widget* Down(const SceneManager& scenes, int pointer, glm::vec2 canvasPoint);
    void Move(int pointer, glm::vec2 canvasPoint);
    void Up(const SceneManager& scenes, int pointer, glm::vec2 canvasPoint);
    // Lets go without clicking: a cancelled touch, a lost window focus, a locked cursor.
    void Cancel(int pointer);
    void CancelAll();
    // Mouse wheel notches at a point (positive: away from the user, showing content above).
    // True when a scroll view took them.
    bool Scroll(const SceneManager& scenes, glm::vec2 canvasPoint, float notches);
    bool isPressed(int pointer) const;

private:
    struct Press {
        int pointer;
        Handle<Widget> pressed;   // where it began, to be clicked on release
        Handle<Widget> captured;  // receives the drags
        glm::vec2 start, last;
        bool clicks;
    };
    Press* Find(int pointer);
    std::vector<Press> presses_;
};

}  // namespace hf
