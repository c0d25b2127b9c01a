#pragma once
// The zombie's hold on its navigation agent: speed, switching it on and off, reachability, and
// the timed moves and turns the patrol waits on (IsBusy).
#include "engine/core/Component.h"
#include "engine/navigation/NavMesh.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hf {
class NavMeshAgent;
}

class NavAgent final : public hf::Component {
public:
    hf::NavMeshAgent* agent = nullptr;
    bool IsBusy = false;  // a timed move or turn is running

    float Speed() const;  // m/s
    void SetSpeed(float speed);

    void Enable(bool state);
    // Ends the timed move or turn and drops the path; only while the agent is on.
    void Stop();
    // Whether a complete path leads to p at the agent's own height; with `pathLenghtMaxRatio` > 0
    // also whether it is at most that many times longer than the straight line.
    bool CanMoveTo(const glm::vec3& position, float pathLenghtMaxRatio);
    // Timed move: busy until the agent is within its stopping distance or its path is not complete.
    void MoveToPositionAsync(const glm::vec3& position);
    // Timed turn in place at the agent's angular speed, eased at both ends.
    void TurnToDirectionAsync(const glm::vec3& direction);

    void Awake() override;
    void OnEnable() override;

private:
    hf::Routine MoveTo(glm::vec3 position);
    hf::Routine Turn(glm::quat to, float duration);
    bool AgentOn() const;

    hf::RoutineId timed_ = 0;
    hf::NavMeshPath path_;  // kept, so repeated checks reuse its storage
};
