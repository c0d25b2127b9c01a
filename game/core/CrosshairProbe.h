#pragma once
// The crosshair sits at the centre of the screen. The probe takes the camera's view through it
// once a frame, on the first ask, and everything that aims in the frame shares it: the automatic
// trigger, the body's turn to the aim, the look-at prompt and the weapon's shots. The camera moves
// in the late update, so the view is let go there (nothing aims in the late update) and again
// when the next frame begins; code that moves the camera by hand between frames calls Take().
// Each reader casts its own reach, layers and triggers along the ray: Bullet's hit fractions
// depend on the ray's length, so one long cast filtered for all would move near ties and the
// edge of a weapon's reach.
#include "engine/core/Component.h"
#include "engine/render/Ray.h"

#include <glm/glm.hpp>

#include <cstdint>

struct CrosshairView {
    hf::Ray ray;           // from the camera's near plane through the screen centre
    glm::vec3 eye{0.f};    // where the camera is
    glm::vec3 right{1.f, 0.f, 0.f}, up{0.f, 1.f, 0.f};  // the view's axes
};

class CrosshairProbe final : public hf::Component {
public:
    // Null without a main camera.
    const CrosshairView* View();
    void Take();

    void LateUpdate() override;

private:
    CrosshairView view_;
    bool taken_ = false, seen_ = false;  // taken this frame; a camera was there
    std::int64_t frame_ = -1;
};
