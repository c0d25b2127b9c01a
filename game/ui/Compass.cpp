/*
 * Turns an arrow towards a target and writes the distance to it on the HUD. Two static events
 * drive it: one hands over a target, the other clears it, and both end in SetShown, which keeps
 * the arrow, the read-out and `isActivate` in step. Update then does the work of each frame and
 * also notices when the target's object no longer exists. Build assembles the arrow under the
 * player and the read-out under the HUD, then links both to the component.
 */
#include "game/ui/Compass.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/core/PrimitivePart.h"
#include "game/ui/WidgetBuilders.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

// The events are static, so a sender needs no pointer to a compass, and every compass that has
// subscribed reacts to the same raise.
void Compass::Awake() {
    setSub_ = onSetCompasTarget.Subscribe([this](hf::Transform* t) { Init(t); });
    offSub_ = onOffCompass.Subscribe([this] { Deinit(); });
}

// Visibility follows the target, not a fixed "off", so a target set before Start keeps its arrow.
void Compass::Start() { SetShown(target.Get() != nullptr); }

void Compass::Init(hf::Transform* newTarget) {
    // The handle is to the target's object, so Update can find it empty later; a null transform
    // clears the target just as Deinit does.
    target = newTarget ? &newTarget->gameObject() : nullptr;
    SetShown(target.Get() != nullptr);
}

void Compass::Deinit() {
    target = {};
    SetShown(false);
}

// Only the arrow and the read-out are switched. The compass's own object stays on, so Update keeps
// running while nothing is shown.
void Compass::SetShown(bool shown) {
    isActivate = shown;
    if (auto* a = arrow.Get()) a->SetActive(shown);
    if (auto* d = distanceObject.Get()) d->SetActive(shown);
}

std::string Compass::DistanceLabel(float metres) {
    // nearbyint rounds to the nearest, ties to even, in the default rounding mode.
    return std::to_string(static_cast<long long>(std::nearbyint(metres))) + "m";
}

void Compass::Update() {
    const hf::GameObject* o = target.Get();
    if (!o) {
        // `isActivate` limits this to the first frame after the loss; later frames return at once.
        if (isActivate) Deinit();  // the target is gone
        return;
    }
    const hf::Transform* t = &o->transform();
    glm::vec3 flat = t->position() - transform().position();
    // Dropping the height difference leaves a pure turn about the vertical axis, so the arrow
    // never tilts up or down.
    flat.y = 0.f;
    // Straight above or below the target there is no direction to turn to, so the arrow keeps its
    // last heading. The limit is on the squared length: 1e-8 means 0.0001 m.
    if (glm::dot(flat, flat) > 1e-8f) {
        // With x first, yaw 0 looks along +z, the way the arrow is modelled; a target straight
        // along +x gives 90 degrees.
        const float yaw = glm::degrees(std::atan2(flat.x, flat.z));
        const glm::quat look = hf::Transform::FromEuler({0.f, yaw, 0.f});
        // At rotationSpeed 5, a 0.02 s frame covers 0.1 of the remaining turn. Frames longer than
        // 0.2 s would give a share above 1 and overshoot, hence the cap.
        transform().SetRotation(glm::slerp(transform().rotation(), look, std::min(1.f, rotationSpeed * hf::Time::Current().deltaTime)));
    }
    // Unlike the heading, the distance includes height and is measured from the compass itself: 3
    // m along and 4 m down reads "5m".
    if (auto* text = distanceText.Get()) text->text = DistanceLabel(glm::distance(t->position(), transform().position()));
}

Compass* Compass::Build(hf::Scene& scene, hf::Transform& player, hf::Transform& hud, float height) {
    auto* o = scene.CreateGameObject("Compass", &player);
    o->transform().localPosition = {0.f, height, 0.f};
    auto* arrow = scene.CreateGameObject("Arrow", &o->transform());
    const hf::Color gold{1.f, 0.8f, 0.2f, 1.f};
    // A cone lying along +z for the tip, a short bar behind it.
    auto* tip = MakePrimitivePart(scene, arrow->transform(), "Tip", hf::PrimitiveMesh::Cone, {0.f, 0.f, 0.2f}, {0.3f, 0.35f, 0.3f}, gold);
    tip->transform().localRotation = hf::Transform::FromEuler({90.f, 0.f, 0.f});
    MakePrimitivePart(scene, arrow->transform(), "Shaft", hf::PrimitiveMesh::Box, {0.f, 0.f, -0.12f}, {0.1f, 0.06f, 0.35f}, gold);

    auto* panel = Widgets::MakePanel(scene, hud, "CompassDistance", {0.f, 0.f, 0.f, 0.45f});
    panel->Place({1.f, 1.f}, {-80.f, -120.f}, {110.f, 40.f});
    panel->id = "CompassDistance";
    auto* label = Widgets::MakeText(scene, panel->transform(), "CompassDistanceText", "", {0.5f, 0.5f}, {0.f, 0.f}, {110.f, 40.f}, 26.f);
    label->id = "Compass.distanceText";

    auto* compass = o->AddComponent<Compass>();
    compass->arrow = arrow;
    compass->distanceObject = &panel->gameObject();
    compass->distanceText = label;
    return compass;
}
