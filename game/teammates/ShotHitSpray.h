#pragma once
// The spray where a bodyguard's shot strikes: it bursts where it was put, lets go of what it hit
// after a frame, so it stays where it was spawned, and hides after its lifetime, free again.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace hf {
class ParticleBurst;
class Transform;
}  // namespace hf

class ShotHitSpray final : public hf::Component {
public:
    std::vector<hf::ParticleBurst*> bursts;  // parts of this spray
    hf::Transform* home = nullptr;           // the pool's container
    float lifetime = 1.f;                    // s

    void OnEnable() override;

private:
    hf::Routine Live();
};
