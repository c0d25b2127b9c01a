/*
 * Keeps a HUD mark on a world object from Init until the target goes or DestroyPointer is called.
 * Switching off is final: switchedOff_ is never cleared, so a later Init does nothing.
 */
#include "game/tutorial/TutorialPointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldAnchor.h"
#include "game/player/VegetablesItem.h"
#include "game/ui/pointers/VegetableItemPointer.h"

#include <cmath>
#include <string>

void TutorialPointer::Init() {
    if (switchedOff_) return;
    if (findTarget)
        if (hf::GameObject* found = findTarget()) target = found;
    gameObject().SetActive(true);
    tracking_ = true;
    if (auto* a = anchor.Get()) a->target = target;
    // A vegetable also gets the HUD's edge arrow, for while it is out of view.
    if (auto* t = target.Get(); t && t->GetComponent<VegetablesItem>()) {
        auto* arrow = t->GetComponent<VegetableItemPointer>();
        // An arrow already on the vegetable is reused, so it never gets a second one here.
        if (!arrow) arrow = t->AddComponent<VegetableItemPointer>();
        arrow->Init();
        edgeArrow = arrow;
    }
}

void TutorialPointer::DestroyPointer() {
    if (switchedOff_) return;
    // Set before onSwitchOff is raised, so a handler calling back in returns at once and the event
    // fires only once, even for a pointer never started.
    switchedOff_ = true;
    tracking_ = false;
    gameObject().SetActive(false);
    if (auto* arrow = edgeArrow.Get()) arrow->DestroyPointer();
    edgeArrow.Reset();
    onSwitchOff.Raise();
}

void TutorialPointer::Update() {
    if (!tracking_) return;
    auto* t = target.Get();
    if (!t || !t->activeInHierarchy()) {
        DestroyPointer();
        return;
    }
    if (auto* a = anchor.Get())
        a->offset = {0.f, height + BobHeight * std::sin(static_cast<float>(hf::Time::Current().unscaledTime) * BobRate), 0.f};
    auto* text = distanceText.Get();
    auto* camera = hf::Camera::main();
    if (text && camera) {
        const float d = glm::length(t->transform().position() - camera->transform().position());
        text->text = std::to_string(static_cast<int>(std::lround(d))) + " m";
    }
}
