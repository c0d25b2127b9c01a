#pragma once
// The puff where a vegetable is picked: a fixed set of effects, the first idle one plays; with
// all busy none shows.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/pool/Singleton.h"

#include <glm/glm.hpp>

#include <vector>

namespace hf {
class GameObject;
}

class VegEffectManager final : public hf::Component, public SingleInstance<VegEffectManager> {
public:
    std::vector<hf::Handle<hf::GameObject>> takeVegEffect;  // each hides itself once played

    void Play(glm::vec3 position);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    hf::Subscription readySub_;
};
