#pragma once
// A burning barrel of the farm: its flames, glow and crackle, lit for the night.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace hf {
class AudioSource;
class GameObject;
class ParticleBurst;
}  // namespace hf

class FireBarrell final : public hf::Component {
public:
    static constexpr float FlameEvery = 0.12f;  // s between two puffs of flame

    hf::Handle<hf::ParticleBurst> fire;
    hf::Handle<hf::GameObject> lightObject;  // the glow over the barrel
    hf::Handle<hf::AudioSource> audioSource;

    void Light();
    void PutOut();
    bool IsBurning() const { return burning_ != 0; }

private:
    hf::Routine Burn();
    hf::RoutineId burning_ = 0;
};
