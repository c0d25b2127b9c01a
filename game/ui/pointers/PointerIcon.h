#pragma once
// One pointer icon on the HUD, taken from the pool: an arrow that sits at the screen's edge and
// turns towards its target, and a mark drawn over a target in view. Shown, it grows to full size;
// hidden, it shrinks to a fifth.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

#include <string>

namespace hf {
class Image;
}

class PointerIcon final : public hf::Component {
public:
    static constexpr float EndValueScale = 0.2f;
    static constexpr float ScaleTime = 1.f;  // s

    hf::Handle<hf::Image> _imageArrow, _imageTarget;
    bool _isShowed = false;

    // Arrow on, mark off, growing to full size.
    void Show();
    // Arrow off, mark on, shrinking.
    void Hide();
    void Activate();
    void Deactivate();
    // A canvas point (y down).
    void SetPosition(glm::vec2 point);
    // The arrow's tip along `direction` (canvas, y down).
    void SetRotation(glm::vec2 direction);

    glm::vec2 position() const;
    float rotation() const;  // degrees, as the arrow image takes them
    float scale() const { return scale_; }
    float HalfWidth() const;  // canvas units, at full size

    void OnEnable() override;

    // Made hidden, as a pooled object waits: an arrow of `size` units in `color` and a mark.
    static hf::Template MakeTemplate(const std::string& name, hf::Color color, float size);

private:
    void ScaleTo(float to);
    void ApplyScale(float s);
    float scale_ = 1.f;
    float size_ = 48.f;
    hf::Tween tween_;
};
