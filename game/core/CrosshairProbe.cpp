/*
 * Caches the main camera's centre ray, position and axes, and takes them again when the frame
 * number changes or the late update has dropped them.
 */
#include "game/core/CrosshairProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

const CrosshairView* CrosshairProbe::View() {
    if (!taken_ || frame_ != hf::Time::Current().frameCount) Take();
    return seen_ ? &view_ : nullptr;
}

void CrosshairProbe::Take() {
    // Set even without a camera, so that a missing one is also remembered and later asks return
    // null without another lookup.
    taken_ = true;
    frame_ = hf::Time::Current().frameCount;
    const hf::Camera* camera = hf::Camera::main();
    seen_ = camera != nullptr;
    if (!camera) return;
    const hf::Transform& t = camera->transform();
    view_.ray = camera->ScreenPointToRay(hf::Screen::canvasSize() * 0.5f);
    view_.eye = t.position();
    view_.right = t.right();
    view_.up = t.up();
}

void CrosshairProbe::LateUpdate() { taken_ = false; }
