#pragma once
// Plays an AnimatorController on its object: holds the parameter values, steps every layer's
// state machine each Update by game time (so nothing moves while the game is paused), calls the
// listeners of the clip events it passes, and keeps the look-at and hand targets the pose code
// reads in LateUpdate.
//
// Each update a layer first advances its state, then tries its transitions against the advanced
// time; at most one transition fires per layer per update, and a transition that fires clears the
// triggers its conditions test. A trigger no transition takes stays set until ResetTrigger.
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hf {

struct AnimatorStateInfo {
    std::string name;      // of the state
    std::string clipName;  // of the clip it plays, after overrides
    // Loops and plays done, unwrapped: 2.25 is a quarter into the third loop; past 1 a clip that
    // plays once has finished.
    float normalizedTime = 0.f;
    float length = 0.f;  // s of one play at speed 1
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// What a layer shows now: its current clip and, while a cross-fade runs, the clip it leaves.
struct AnimatorLayerPlayback {
    const AnimationClip* clip = nullptr;  // null when the layer has no state
    float normalizedTime = 0.f;
    const AnimationClip* previousClip = nullptr;  // null unless cross-fading
    float previousNormalizedTime = 0.f;
    float blend = 1.f;  // 0 shows only the previous clip, 1 only the current one
};

enum class AvatarIKGoal { LeftHand, RightHand };

class Animator final : public Component {
public:
    float speed = 1.f;  // multiplies every state's speed

    // Resets every parameter to its default and every layer to its default state, and logs each
    // fault the controller's Validate reports.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }
    // Back to the entry state of every layer with default parameters, layer weights and no IK or
    // look-at weight, as a fresh copy starts; clip overrides stay.
    void Rebind();

    // A name the controller does not declare with that type is logged once and ignored.
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;  // also reads whether a trigger is set
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    int GetLayerIndex(std::string_view layerName) const;  // -1 when absent
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);  // clamped to [0, 1]

    // Switches at once, with no cross-fade and no transition; events before the start are skipped.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.f);
    void CrossFade(std::string_view state, float seconds, int layer = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    AnimatorLayerPlayback GetLayerPlayback(int layer) const;

    // Called with each event of that name a playing clip passes: once per loop, in layer order.
    [[nodiscard]] Subscription AddEventListener(const std::string& eventName,
                                                std::function<void(const AnimationEvent&)> listener);

    // States whose clip is named `clipName` play `replacement` instead (its length, loop and
    // events), keeping their normalized time.
    void SetClipOverride(const std::string& clipName, AnimationClip replacement);
    void ClearClipOverride(const std::string& clipName);
    const AnimationClip& EffectiveClip(const AnimatorState& state) const;

    void SetLookAtPosition(const glm::vec3& world) { lookAtPosition_ = world; }
    void SetLookAtWeight(float weight);  // 0 to 1
    glm::vec3 lookAtPosition() const { return lookAtPosition_; }
    float lookAtWeight() const { return lookAtWeight_; }
    void SetIKPosition(AvatarIKGoal goal, const glm::vec3& world);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);  // 0 to 1
    glm::vec3 GetIKPosition(AvatarIKGoal goal) const;
    float GetIKPositionWeight(AvatarIKGoal goal) const;

private:
    void Update() override;

    struct Value {
        float f = 0.f;
        int i = 0;
        bool b = false;
    };
    struct LayerRun {
        int state = -1;
        double time = 0.0;  // normalized, unwrapped
        int previous = -1;
        double previousTime = 0.0;
        float fadeDuration = 0.f;  // s
        float fadeElapsed = 0.f;   // s
        float weight = 1.f;
    };

    // Index of the parameter, or -1 after logging (once per use and name) that there is none.
    int Parameter(std::string_view name, AnimatorParameterType type, const char* use, bool orTrigger = false) const;
    std::size_t IndexOf(const AnimatorParameter& p) const;  // into values_
    double Step(const AnimatorState& state, float dt) const;
    bool Holds(const AnimatorCondition& c) const;
    bool ExitReached(const AnimatorTransition& t, const AnimatorState& from, double before, double now) const;
    void Enter(LayerRun& run, int state, float fadeSeconds);
    void TakeTransitions(const AnimatorLayer& layer, LayerRun& run, double before);
    const AnimatorState* State(int layer, int state) const;
    int FindLayerState(std::string_view state, int layer, const char* use) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;  // by parameter index
    std::vector<LayerRun> layers_;
    std::map<std::string, AnimationClip, std::less<>> overrides_;
    std::map<std::string, std::unique_ptr<Event<const AnimationEvent&>>, std::less<>> listeners_;
    mutable std::vector<std::string> warned_;
    std::vector<std::pair<double, AnimationEvent>> passed_;  // this frame's events; kept for its room
    glm::vec3 lookAtPosition_{0.f};
    float lookAtWeight_ = 0.f;
    std::array<glm::vec3, 2> ikPositions_{};
    std::array<float, 2> ikWeights_{};
};

}  // namespace hf
