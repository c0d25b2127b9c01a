#pragma once
// Which of its alternative bodies a zombie wears, picked once when it is first made, and that
// body's outline highlight.
#include "engine/core/Component.h"

#include <vector>

namespace hf {
class GameObject;
class MeshRenderer;
}  // namespace hf

// The highlight rim of one body: every renderer of the body draws its outline or not.
class ModelOutline final : public hf::Component {
public:
    std::vector<hf::MeshRenderer*> renderers;
    void SetOn(bool on);
    bool isOn() const { return on_; }

private:
    bool on_ = false;
};

class ZombieModel final : public hf::Component {
public:
    std::vector<hf::GameObject*> zombieModels;  // the alternatives until the pick, then the one worn
    ModelOutline* outline = nullptr;

    // The body worn, once picked. The zombie's other parts look their pieces up on it when they
    // wake: a zombie woken by its group coming into play has children not yet marked active.
    hf::GameObject* Worn() const { return zombieModels.size() == 1 ? zombieModels.front() : nullptr; }

    void Awake() override;
};
