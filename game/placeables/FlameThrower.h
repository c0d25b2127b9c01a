#pragma once
// Held like a weapon; switched on it burns along a ray once every 0.7 s and spends the farm's
// one fuel reserve, 0.01 a step, and goes out when the reserve is empty. Nothing refills it.
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/placeables/InteractibleObjects.h"

#include <cstdint>

namespace hf {
class ParticleBurst;
class Text;
}  // namespace hf

class FlameThrower final : public InteractibleObjects {
public:
    static constexpr float PulsePause = 0.7f;  // s between two burning frames
    static constexpr float FuelStep = 0.01f;
    static constexpr float FuelPause = 0.01f;  // s
    static inline hf::Event<float> onUpdateFuel{"FlameThrower.onUpdateFuel"};

    int damage = 20;
    hf::Handle<hf::GameObject> pointOfShoot;  // the nozzle
    float flameDistance = 70.f;
    std::uint32_t enemyLayer = ~0u;
    float fuelCount = 0.f;
    hf::Handle<hf::Text> fuelText;
    hf::Handle<hf::ParticleBurst> particles;
    bool isNeedFire = false;
    bool aim = false;

    bool IsHasFuel() const { return fuelCount > 0.f; }
    void Aim(bool isaim) { aim = isaim; }
    // Where the flame goes this frame: the screen centre while aiming, else the nozzle.
    bool FlameRay(glm::vec3& origin, glm::vec3& direction) const;

    void InHand() override;
    void Activate() override;
    void Deactivate() override;

    void Awake() override;
    void OnDestroy() override;

private:
    void Update() override;
    hf::Routine Pulse();
    hf::Routine Burn();
    void ShowFuel();
    hf::RoutineId pulse_ = 0, burn_ = 0;
    hf::Subscription aimSub_;
};
