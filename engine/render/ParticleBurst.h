#pragma once
// A one-shot spray of small particles, as hits, blood and dust are: Play() emits `count` of them
// at once from the object's position, each with its own speed, direction, lifetime and size
// drawn from hf::Random, so a seed repeats a burst exactly. They fly in world space (moving the
// emitter afterwards does not drag them), fall with gravity and fade, on game time: a paused
// game freezes them. The burst stops by itself once the last particle has died. The renderer
// draws them as round camera-facing quads; without a window they are still simulated.
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <memory>

#include <vector>

namespace hf {

enum class EmitShape {
    Cone,    // around the object's forward (+Z), at most coneAngle from it
    Sphere,  // every direction
};

struct Particle {
    glm::vec3 position{0.f};  // m, world
    glm::vec3 velocity{0.f};  // m/s
    float age = 0.f;          // s
    float lifetime = 1.f;     // s
    float size = 0.1f;        // m, edge of the quad at birth
};

class ParticleBurst final : public Component {
public:
    ~ParticleBurst() override;

    int count = 12;
    Color startColor{1.f, 1.f, 1.f, 1.f};  // hit effects set the victim's blood colour here
    float minSize = 0.05f, maxSize = 0.1f;       // m
    float endSizeFactor = 0.5f;                  // size at death as a fraction of the birth size
    float minSpeed = 1.f, maxSpeed = 3.f;        // m/s
    EmitShape shape = EmitShape::Cone;
    float coneAngle = 30.f;                      // degrees from the axis, cone only
    float gravityModifier = 1.f;                 // times 9.81 m/s^2, downwards
    float minLifetime = 0.4f, maxLifetime = 0.8f;  // s
    bool fadeOut = true;                         // alpha falls to 0 over each particle's life
    bool playOnEnable = false;                   // a pooled effect bursts each time it is taken
    // Draws from this instead of hf::Random when set: effects added later keep the game's draws.
    std::shared_ptr<RandomStream> randomStream;

    // Adds a burst to any particles still flying.
    void Play();
    // Removes every particle at once.
    void Stop() { particles_.clear(); }
    bool isPlaying() const { return !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // How a live particle looks now.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    // Every enabled burst of a live scene, in the order they were enabled.
    static const std::vector<ParticleBurst*>& All();

    static constexpr float kGravity = 9.81f;  // m/s^2

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    std::vector<Particle> particles_;
};

}  // namespace hf
