#pragma once
// The sparkle where a coin was taken. The money manager keeps a few, free while inactive: each
// bursts when it is shown and hides itself again once the sparks are gone.
#include "engine/core/Component.h"

namespace hf {
class GameObject;
class Scene;
class Transform;
}  // namespace hf

class TakeMoneyEffect final : public hf::Component {
public:
    float lifetime = 0.9f;  // s, a little longer than the longest spark

    void OnEnable() override;

    // Made hidden, as a free effect is.
    static hf::GameObject* Build(hf::Scene& scene, hf::Transform* parent);

private:
    hf::Routine HideAfterLifetime();
};
