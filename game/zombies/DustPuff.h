#pragma once
// A short puff of primitives (dust, sparks) shown for a moment where its object stands.
#include "engine/core/Component.h"

namespace hf {
class GameObject;
}

class DustPuff final : public hf::Component {
public:
    hf::GameObject* puff = nullptr;  // hidden between bursts
    float duration = 0.4f;            // s

    void Play();

    void OnEnable() override;

private:
    hf::Routine Hide();
    hf::RoutineId hide_ = 0;
};
