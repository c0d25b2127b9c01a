#pragma once
// The crosshair sits at the centre of the screen; every ray the player aims, shoots or turns by
// starts from the camera through that one point.
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/ui/Canvas.h"

inline hf::Ray CrosshairRay(const hf::Camera& camera) {
    return camera.ScreenPointToRay({hf::Canvas::kReferenceWidth * 0.5f, hf::Canvas::kReferenceHeight * 0.5f});
}
