#pragma once
// Lights the farm's fire barrels when night comes and puts them out when the night's wave, or
// the first battle, is over.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <vector>

class FireBarrell;

class FireBarrellManager final : public hf::Component {
public:
    std::vector<hf::Handle<FireBarrell>> fireBarrells;

    void LightAll();
    void PutOutAll();

    void Start() override;
    void OnDestroy() override;

private:
    std::vector<hf::Subscription> subs_;
};
