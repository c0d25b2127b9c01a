/*
 * Switches a HUD icon between an arrow and a mark and animates its size. _isShowed stands for the
 * arrow state, and Show and Hide act only when it changes, so PointerManager can call them every
 * frame without restarting the tween. Activate and Deactivate touch the images alone, which lets
 * the mark go on and off within the hidden state.
 */
#include "game/ui/pointers/PointerIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"

#include <cmath>

void PointerIcon::OnEnable() {
    if (auto* a = _imageArrow.Get()) a->gameObject().SetActive(false);
    if (auto* t = _imageTarget.Get()) t->gameObject().SetActive(false);
    // Cleared so that Show does not return early on an icon reused from the pool.
    _isShowed = false;
    Show();
}

void PointerIcon::Show() {
    if (_isShowed) return;
    if (auto* a = _imageArrow.Get()) a->gameObject().SetActive(true);
    if (auto* t = _imageTarget.Get()) t->gameObject().SetActive(false);
    ScaleTo(1.f);
    _isShowed = true;
}

void PointerIcon::Hide() {
    if (!_isShowed) return;
    if (auto* a = _imageArrow.Get()) a->gameObject().SetActive(false);
    if (auto* t = _imageTarget.Get()) t->gameObject().SetActive(true);
    ScaleTo(EndValueScale);
    _isShowed = false;
}

void PointerIcon::Activate() {
    if (auto* t = _imageTarget.Get()) t->gameObject().SetActive(true);
}

void PointerIcon::Deactivate() {
    if (auto* a = _imageArrow.Get()) a->gameObject().SetActive(false);
    if (auto* t = _imageTarget.Get()) t->gameObject().SetActive(false);
}

void PointerIcon::SetPosition(glm::vec2 point) {
    // The layout counts y upwards from the canvas's top-left corner, so canvas point (100, 50) is
    // stored as (100, -50).
    if (auto* w = gameObject().GetComponent<hf::Widget>()) w->layout.anchoredPosition = {point.x, -point.y};
}

glm::vec2 PointerIcon::position() const {
    const auto* w = gameObject().GetComponent<hf::Widget>();
    return w ? glm::vec2{w->layout.anchoredPosition.x, -w->layout.anchoredPosition.y} : glm::vec2{0.f};
}

void PointerIcon::SetRotation(glm::vec2 direction) {
    // With y down, (1, 0) gives 0 degrees and (0, 1) gives 90, which is towards the bottom of the
    // screen.
    if (auto* a = _imageArrow.Get()) a->rotation = glm::degrees(std::atan2(direction.y, direction.x));
}

float PointerIcon::rotation() const {
    const auto* a = _imageArrow.Get();
    return a ? a->rotation : 0.f;
}

// Uses size_ and not the animated scale, so the margin at the screen's edge stays fixed while the
// icon grows or shrinks.
float PointerIcon::HalfWidth() const { return size_ * 0.5f; }

void PointerIcon::ApplyScale(float s) {
    scale_ = s;
    for (hf::Image* image : {_imageArrow.Get(), _imageTarget.Get()})
        if (image) image->layout.sizeDelta = glm::vec2{size_ * s};
}

void PointerIcon::ScaleTo(float to) {
    // Stops the running tween, so that two do not write the size at once. The new one goes on from
    // the current scale: from 0.2 to 1, p = 0.5 gives 0.6.
    tween_.Kill();
    tween_ = hf::Tweens::Custom(*this, ScaleTime, [this, to] {
        const float from = scale_;
        return std::function<void(float)>([this, from, to](float p) { ApplyScale(from + (to - from) * p); });
    }, {.ease = hf::Ease::OutCubic});
}

hf::Template PointerIcon::MakeTemplate(const std::string& name, hf::Color color, float size) {
    return {name, [name, color, size](hf::Scene& scene, hf::Transform* parent) {
                auto* o = scene.CreateGameObject(name, parent);
                // Kept off while it is built: OnEnable works on both image handles, and these are
                // set last.
                o->SetActive(false);
                auto* root = o->AddComponent<hf::Panel>();
                // From the canvas's top-left corner, so a position is a canvas point.
                root->Place({0.f, 1.f}, {0.f, 0.f}, {size, size});
                auto* icon = o->AddComponent<PointerIcon>();
                icon->size_ = size;
                auto* arrow = scene.CreateGameObject("Arrow", &o->transform())->AddComponent<hf::Image>();
                arrow->Place({0.5f, 0.5f}, {0.f, 0.f}, {size, size});
                arrow->id = name + ".arrow";
                arrow->arrow = true;
                arrow->color = color;
                auto* mark = scene.CreateGameObject("Target", &o->transform())->AddComponent<hf::Image>();
                mark->Place({0.5f, 0.5f}, {0.f, 0.f}, {size, size});
                mark->sliced = true;
                mark->color = {color.r, color.g, color.b, 0.6f};
                icon->_imageArrow = arrow;
                icon->_imageTarget = mark;
                return o;
            }};
}
