/*
 * Runs one chicken as a walk in Update broken by pauses in coroutines. Update steers to the
 * current point and calls Arrive, which starts Eat or Nest; these raise a flag that holds Update
 * still, wait, then lower it and choose the next point. Panic replaces whichever pause is running
 * and keeps the bird moving at angrySpeed until its time is up. routine_ holds the latest of these
 * coroutines so that a scare can stop it.
 */
#include "game/animals/ChuckenScripts.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/services/AnalyticsEventsManager.h"

#include <cmath>

std::string ChuckenScripts::Activity() const {
    if (isAngry) return "panicking";
    if (isNesting) return "nesting";
    if (isEating) return "eating";
    return "walking";
}

glm::vec3 ChuckenScripts::Target() const {
    // An index past the end gives the bird's own position, so it counts as arrived.
    return currentPointIndex < static_cast<int>(points.size()) ? points[static_cast<std::size_t>(currentPointIndex)] : transform().position();
}

void ChuckenScripts::Start() {
    dice_ = hf::RandomStream(randomSalt);
    speed = moveSpeedNormal;
    ChooseNextPoint();
}

void ChuckenScripts::ChooseNextPoint() {
    const int count = static_cast<int>(points.size());
    // Feeding points come first and nests last: with 8 points, 0 to 4 are for feeding and 5 to 7
    // are nests.
    const int feeding = std::max(count - static_cast<int>(NestCount), 0);
    // At 10 per thousand, draws below 990 choose a feeding point and the rest a nest.
    if (dice_.Range(0, ChoiceRange) < ChoiceRange - nestChancePerThousand || feeding == count) {
        currentPointIndex = dice_.Range(0, feeding);
        // A nest chosen before a scare is given up with it, or the egg would land by the feed.
        isReadyToNest = false;
    } else {
        currentPointIndex = dice_.Range(feeding, count);
        isReadyToNest = true;
        // A pause may have loosened this to as much as 3 m, but the egg is laid where the bird
        // stands, so it must come right up to the nest.
        randomDistance = MinRandomDistance;
        eatTime = nestEatTime;
    }
    if (auto* a = animator.Get()) a->SetBool("Walk", false);
}

void ChuckenScripts::Update() {
    if (isEating || isNesting || points.empty()) return;
    auto& t = transform();
    const glm::vec3 here = t.position();
    glm::vec3 to = Target() - here;
    // Distance is taken over the ground, and the step below leaves the bird's height alone.
    to.y = 0.f;
    const float distance = glm::length(to);
    // Leaving here when close also keeps a zero distance out of the division below, as long as
    // randomDistance is positive.
    if (distance < randomDistance) {
        Arrive();
        return;
    }
    const glm::vec3 direction = to / distance;
    // Yaw that turns +Z to the heading: a direction of (1, 0, 0) gives 90 degrees.
    t.SetRotation(glm::angleAxis(std::atan2(direction.x, direction.z), glm::vec3(0.f, 1.f, 0.f)));
    // The step is capped at what is left, so a long frame cannot overshoot: 3 m/s over 0.1 s is
    // 0.3 m, but with 0.2 m to go it moves 0.2 m.
    t.SetPosition(here + direction * std::min(speed * hf::Time::Current().deltaTime, distance));
    if (auto* a = animator.Get()) a->SetBool("Walk", true);
}

void ChuckenScripts::Arrive() {
    if (isAngry) {
        // A frightened bird runs on without a pause, even from a nest.
        ChooseNextPoint();
    } else if (isReadyToNest) {
        isReadyToNest = false;
        routine_ = StartRoutine(Nest());
    } else {
        routine_ = StartRoutine(Eat());
        ChooseNextPoint();
    }
}

void ChuckenScripts::Pose(bool walk, bool run, bool eat, bool turnHead) {
    auto* a = animator.Get();
    if (!a) return;
    a->SetBool("Walk", walk);
    a->SetBool("Run", run);
    a->SetBool("Eat", eat);
    a->SetBool("TurnHead", turnHead);
}

// A pause slows the next walk, shortens the next pause and loosens how near counts as there.
void ChuckenScripts::AfterPause() {
    // The previous speed is the top of the range, so speeds only fall: after a draw of 2 the next
    // lies between 1.5 and 2. The end of a panic restores moveSpeedNormal.
    speed = dice_.Range(MinSpeed, speed);
    eatTime = dice_.Range(MinEatTime, eatTime);
    randomDistance = dice_.Range(MinRandomDistance, MaxRandomDistance);
    ChooseNextPoint();
}

hf::Routine ChuckenScripts::Eat() {
    isEating = true;
    Pose(false, false, true, false);
    co_await hf::WaitSeconds(eatTime);
    Pose(true, false, false, false);
    isEating = false;
    AfterPause();
}

hf::Routine ChuckenScripts::Nest() {
    isNesting = true;
    Pose(false, false, false, true);
    // eatTime is nestEatTime here, set when the nest was chosen.
    co_await hf::WaitSeconds(eatTime);
    isNesting = false;
    if (const hf::Template* egg = hf::Resources::FindTemplate(eggTemplate)) {
        hf::GameObject* laid = hf::Resources::Instantiate(*egg, gameObject().scene());
        laid->transform().SetPosition(transform().position());
        ++eggsLaid;
    }
    Pose(true, false, false, false);
    isEating = false;
    AfterPause();
}

void ChuckenScripts::OnTriggerEnter(hf::Collider& other) {
    // A second bump during a panic neither restarts nor lengthens it.
    if (isAngry || !other.CompareTag("Player")) return;
    if (auto* analytics = AnalyticsEventsManager::Instance()) analytics->onScareChiken.Raise();
    // Stopping a nesting bird here also means no egg from that visit.
    if (routine_) StopRoutine(routine_);
    routine_ = StartRoutine(Panic());
}

hf::Routine ChuckenScripts::Panic() {
    isAngry = true;
    speed = angrySpeed;
    // The stopped pause never reaches its own resets, and with a flag left up Update would not
    // move the bird.
    isEating = isNesting = false;
    Pose(false, true, false, false);
    eatTime = 0.f;
    // Any point will do, nests included, since Arrive does not nest while isAngry is set.
    currentPointIndex = dice_.Range(0, static_cast<int>(points.size()));
    co_await hf::WaitSeconds(panicSeconds);
    eatTime = calmEatTime;
    isAngry = false;
    speed = moveSpeedNormal;
    Pose(true, false, false, false);
    ChooseNextPoint();
}
