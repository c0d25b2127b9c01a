#pragma once
// The sun's lens flare: a chain of glows on the screen from the sun through the middle of the
// view, shown while nothing stands between the camera and the sun and fading with the sun's light.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"

#include <vector>

namespace hf {
class GameObject;
class Image;
class Light;
}  // namespace hf

class LensFlareController final : public hf::Component {
public:
    static constexpr const char* BlockingTag = "Untagged";

    struct Glow {
        hf::Handle<hf::Image> image;
        float along = 0.f;  // 0 on the sun, 1 on the middle of the view, 2 as far past it
        hf::Color color;    // at full sunlight
    };

    hf::Handle<hf::Light> sunLight;
    hf::Handle<hf::GameObject> flareLayer;
    std::vector<Glow> glows;
    float fullIntensity = 1.f;  // the sun's intensity that shows the flare at full colour

    // Whether a collider tagged "Untagged" lies on the ray from the main camera to the sun.
    bool SunBlocked() const;
    bool flareShown() const;

private:
    void LateUpdate() override;
};
