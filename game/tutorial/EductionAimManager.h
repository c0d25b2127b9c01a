#pragma once
// The aim course: a few seconds into a new game the finger points at the aim button with a word
// of explanation, until the player first takes aim.
#include "engine/core/Component.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hf {
class GameObject;
class Widget;
}  // namespace hf
class Finger;

class EductionAimManager final : public hf::Component {
public:
    hf::Handle<Finger> finger;
    hf::Handle<hf::Widget> aimButton;
    hf::Handle<hf::GameObject> aimInfo;
    float moveDuration = 1.5f;
    float delay = 5.f;  // s of game time after the scene starts

    void ClickAim();
    void Clear();

    void Awake() override;
    void Start() override;

private:
    hf::Routine Pointing();
    bool pointing_ = false;
    hf::RoutineId routine_ = 0;
    hf::Subscription aimSub_;
    hf::DevCommand clearCommand_;
    hf::DebugState state_;
};
