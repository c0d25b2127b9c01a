/*
 * Turns the position of a target into a short text for the HUD panel. Other classes steer it
 * through two static events, one setting the target and one clearing it, and Update rewrites the
 * text each frame from the main camera.
 */
#include "game/tutorial/GuideCompass.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>

#include <cmath>

// Both limits are inclusive. At 12.4 m, 10 degrees reads "^ 12 m ^", -90 reads "<< 12 m", 90 reads
// "12 m >>" and 170 reads "v 12 m v".
std::string GuideCompass::Reading(float degrees, float metres) {
    const std::string distance = std::to_string(static_cast<int>(std::lround(metres))) + " m";
    if (std::abs(degrees) <= AheadDegrees) return "^ " + distance + " ^";
    if (std::abs(degrees) >= BehindDegrees) return "v " + distance + " v";
    return degrees < 0.f ? "<< " + distance : distance + " >>";
}

void GuideCompass::Awake() {
    state_ = hf::DebugState("Compass", [this] {
        const auto* t = target.Get();
        const auto* text = arrowText.Get();
        return nlohmann::json{{"target", t ? t->name : ""}, {"reading", t && text ? text->text : ""}};
    });
}

void GuideCompass::Start() {
    setSub_ = onSetCompasTarget.Subscribe([this](hf::GameObject* t) {
        target = t;
        Show(t != nullptr);
        // Refreshes the text at once, so the panel does not open with the previous target's
        // reading.
        Update();
    });
    offSub_ = onOffCompass.Subscribe([this] {
        target = {};
        Show(false);
    });
    Show(false);
}

void GuideCompass::Show(bool show) {
    if (auto* p = panel.Get()) p->SetActive(show);
}

void GuideCompass::Update() {
    auto* t = target.Get();
    auto* camera = hf::Camera::main();
    auto* text = arrowText.Get();
    if (!t || !camera || !text) return;
    const glm::vec3 from = camera->transform().position();
    glm::vec3 to = t->transform().position() - from;
    glm::vec3 ahead = camera->transform().forward();
    to.y = ahead.y = 0.f;
    float degrees = 0.f;
    // A target straight above or below, or a vertical view, has no heading and cannot be
    // normalised; it then counts as ahead.
    if (glm::length(to) > 1e-3f && glm::length(ahead) > 1e-3f) {
        to = glm::normalize(to);
        ahead = glm::normalize(ahead);
        glm::vec3 right = camera->transform().right();
        right.y = 0.f;
        degrees = glm::degrees(std::atan2(glm::dot(to, right), glm::dot(to, ahead)));
    }
    // The angle ignores height but the distance does not: 3 m ahead and 4 m up reads "^ 5 m ^".
    text->text = Reading(degrees, glm::length(t->transform().position() - from));
}
