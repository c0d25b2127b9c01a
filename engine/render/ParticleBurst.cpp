/*
 * Simulates bursts of particles on the CPU in world space. Play appends to `particles_`, Update
 * ages, moves and removes them on game time, and ColorOf and SizeOf work out a particle's look
 * from its age over its lifetime. Enabling lists the burst and may start it; disabling delists and
 * empties it.
 */
#include "engine/render/ParticleBurst.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace hf {
namespace {
// Uniform over the cap of the unit sphere within `maxAngle` of +Z.
template <typename Draw>
glm::vec3 DirectionInCap(float maxAngleDegrees, Draw& draw) {
    const float cosMax = std::cos(glm::radians(std::clamp(maxAngleDegrees, 0.f, 180.f)));
    // Equal steps in z cut bands of equal area from a sphere, so an even draw of z spreads
    // directions evenly; 30 degrees gives z from about 0.866 to 1.
    const float z = draw(cosMax, 1.f);
    const float phi = draw(0.f, glm::two_pi<float>());
    // The clamp keeps rounding from putting a negative number under the root.
    const float r = std::sqrt(std::max(0.f, 1.f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}
}  // namespace

ParticleBurst::~ParticleBurst() { Delist(*this); }

void ParticleBurst::OnEnable() {
    Enlist(*this);
    if (playOnEnable) Play();
}

// A pooled effect put away mid-burst comes back clean.
void ParticleBurst::OnDisable() {
    Delist(*this);
    Stop();
}

const std::vector<ParticleBurst*>& ParticleBurst::All() { return EnabledOfRun<ParticleBurst>(); }

void ParticleBurst::Play() {
    const glm::vec3 origin = transform().position();
    const glm::quat rotation = transform().rotation();
    RandomStream* own = randomStream.get();
    auto draw = [own](float lo, float hi) { return own ? own->Range(lo, hi) : Random::Range(lo, hi); };
    for (int i = 0; i < count; ++i) {
        // One fixed order of draws per particle keeps a seeded burst the same everywhere.
        const glm::vec3 local = DirectionInCap(shape == EmitShape::Sphere ? 180.f : coneAngle, draw);
        Particle p;
        p.position = origin;
        p.velocity = rotation * local * draw(minSpeed, maxSpeed);
        // The floor of 1 ms keeps ColorOf and SizeOf from dividing by zero.
        p.lifetime = std::max(draw(minLifetime, maxLifetime), 1e-3f);
        p.size = draw(minSize, maxSize);
        particles_.push_back(p);
    }
}

void ParticleBurst::Update() {
    const float dt = Time::Current().deltaTime;
    if (dt <= 0.f || particles_.empty()) return;
    const glm::vec3 gravity{0.f, -kGravity * gravityModifier, 0.f};
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity goes first, so the move below already includes this step's gravity.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

Color ParticleBurst::ColorOf(const Particle& p) const {
    Color c = startColor;
    if (fadeOut) c.a *= std::clamp(1.f - p.age / p.lifetime, 0.f, 1.f);
    return c;
}

float ParticleBurst::SizeOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    // Halfway through life with a factor of 0.5, a 0.1 m particle measures 0.1 * 0.75 = 0.075 m.
    return p.size * (1.f + (endSizeFactor - 1.f) * t);
}

}  // namespace hf
