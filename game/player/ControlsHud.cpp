/*
 * Builds the on-screen controls as child objects of the HUD transform. Hold makes a button that
 * drives a named input, Mark makes a plain coloured image, and Build places them along with the
 * joystick and the crosshair. The aim button gets a second component that recolours its marks
 * later.
 */
#include "game/player/ControlsHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "game/player/ActionButton.h"
#include "game/player/AimButton.h"

#include <string>

namespace ControlsHud {
namespace {

ActionButton* Hold(hf::Scene& scene, hf::Transform& hud, const std::string& id, const char* input, const char* label,
                   glm::vec2 position, float size) {
    auto* button = scene.CreateGameObject(id, &hud)->AddComponent<ActionButton>();
    button->id = id;
    button->inputName = input;
    button->label = label;
    button->fontSize = 22.f;
    button->color = {0.f, 0.f, 0.f, 0.45f};
    // Anchored at x = 1, so callers pass a negative x to bring the button in from that edge.
    button->Place({1.f, 0.f}, position, {size, size});
    return button;
}

hf::Image* Mark(hf::Scene& scene, hf::Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                hf::Color color) {
    auto* image = scene.CreateGameObject(name, &parent)->AddComponent<hf::Image>();
    image->Place(anchor, position, size);
    image->color = color;
    return image;
}

}  // namespace

void Build(hf::Scene& scene, hf::Transform& hud) {
    auto* stick = scene.CreateGameObject("Joystick", &hud)->AddComponent<hf::Joystick>();
    stick->id = "PlayerInput.m_Joystick";
    stick->Place({0.f, 0.f}, {170.f, 170.f}, {220.f, 220.f});

    auto* aim = Hold(scene, hud, "AimButton", "aim", "", {-120.f, 290.f}, 140.f);
    // Clears the translucent black that Hold gives each button, because the three marks below make
    // up this one's look.
    aim->color = {0.f, 0.f, 0.f, 0.f};
    auto* look = aim->gameObject().AddComponent<AimButton>();
    const hf::Color white{1.f, 1.f, 1.f, 1.f};
    // The slots matter: AimButton paints index 0 black and the others in the aim colour, so the
    // ground must come first and the two bars of the cross after it.
    look->images[0] = Mark(scene, aim->transform(), "Ground", {0.5f, 0.5f}, {0.f, 0.f}, {112.f, 112.f}, {0.f, 0.f, 0.f, 1.f});
    look->images[0]->sliced = true;
    look->images[1] = Mark(scene, aim->transform(), "Across", {0.5f, 0.5f}, {0.f, 0.f}, {64.f, 8.f}, white);
    look->images[2] = Mark(scene, aim->transform(), "Upright", {0.5f, 0.5f}, {0.f, 0.f}, {8.f, 64.f}, white);
    Hold(scene, hud, "JumpButton", "jump", "Jump", {-280.f, 150.f}, 100.f);
    Hold(scene, hud, "CrouchButton", "crouch", "Crouch", {-280.f, 270.f}, 100.f);

    auto* crosshair = scene.CreateGameObject("Crosshair", &hud)->AddComponent<hf::Image>();
    crosshair->id = "Crosshair";
    crosshair->Place({0.5f, 0.5f}, {0.f, 0.f}, {6.f, 6.f});
    crosshair->color = white;
    const struct {
        glm::vec2 position, size;
    } ticks[] = {{{-14.f, 0.f}, {12.f, 3.f}}, {{14.f, 0.f}, {12.f, 3.f}}, {{0.f, -14.f}, {3.f, 12.f}}, {{0.f, 14.f}, {3.f, 12.f}}};
    for (const auto& t : ticks) Mark(scene, crosshair->transform(), "Tick", {0.5f, 0.5f}, t.position, t.size, white);
}

}  // namespace ControlsHud
