#pragma once
// One chicken: walks straight between the yard's points, pecks at each, now and then sits on a
// nest and lays an egg, and runs about in a panic for a while when the player bumps into it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace hf {
class Animator;
class Collider;
}  // namespace hf

class ChuckenScripts final : public hf::Component {
public:
    static constexpr int ChoiceRange = 1000;
    static constexpr std::size_t NestCount = 3;
    static constexpr float MinSpeed = 1.5f;
    static constexpr float MinEatTime = 1.f;
    static constexpr float MinRandomDistance = 0.1f;
    static constexpr float MaxRandomDistance = 3.f;

    // Content. The last three points are the nests.
    std::vector<glm::vec3> points;
    std::string eggTemplate;  // resource path
    float moveSpeedNormal = 3.f;
    float angrySpeed = 6.f;
    float nestEatTime = 10.f;
    int nestChancePerThousand = 10;
    float panicSeconds = 15.f;
    float calmEatTime = 2.f;
    hf::Handle<hf::Animator> animator;

    // Draws apart from the game's, so the animals never change how a fight plays.
    std::uint32_t randomSalt = 0;

    // State.
    float speed = 0.f;
    float eatTime = 2.f;
    float randomDistance = 0.1f;
    int currentPointIndex = 0;
    bool isEating = false, isNesting = false, isAngry = false, isReadyToNest = false;
    int eggsLaid = 0;

    // "walking", "eating", "nesting" or "panicking".
    std::string Activity() const;
    glm::vec3 Target() const;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(hf::Collider& other) override;

private:
    hf::RandomStream dice_;
    void ChooseNextPoint();
    void Arrive();
    void Pose(bool walk, bool run, bool eat, bool turnHead);
    void AfterPause();
    hf::Routine Eat();
    hf::Routine Nest();
    hf::Routine Panic();

    hf::RoutineId routine_ = 0;
};
