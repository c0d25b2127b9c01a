#pragma once
// What an Animator plays: parameters, and per layer a state machine of clips. One controller is
// shared by every character of a kind; each Animator keeps its own parameter values and times.
#include "engine/animation/AnimationClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace hf {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.f;  // read as an int or a bool (non-zero) by those types
};

enum class AnimatorConditionMode {
    If,        // bool or trigger is set
    IfNot,     // bool is clear
    Greater,   // float or int
    Less,      // float or int
    Equals,    // int
    NotEqual,  // int
};

struct AnimatorCondition {
    std::string parameter{};
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.f;
};

struct AnimatorState {
    std::string name{};
    AnimationClip clip{};
    float speed = 1.f;
    std::string speedParameter{};  // a float parameter multiplying `speed`, when named
};

struct AnimatorTransition {
    std::string from{};  // empty: from any state
    std::string to{};
    std::vector<AnimatorCondition> conditions{};  // all must hold
    bool hasExitTime = false;
    // Normalized time of `from` the transition waits for. A looping state offers it once per
    // loop (0.9 fires at 0.9, 1.9, ...); a state that plays once, at any time from then on.
    float exitTime = 1.f;
    float duration = 0.f;  // s of cross-fade into `to`
    bool canTransitionToSelf = false;  // lets an any-state transition restart the state it leads to
};

struct AnimatorLayer {
    std::string name{};
    float defaultWeight = 1.f;
    std::string defaultState{};  // empty: the first state
    std::vector<AnimatorState> states{};
    // Any-state transitions are tried first, then those from the current state, each list in order.
    std::vector<AnimatorTransition> transitions{};

    AnimatorState& AddState(AnimatorState state);
    AnimatorTransition& AddTransition(AnimatorTransition transition);
    int FindState(std::string_view stateName) const;  // -1 when absent
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimatorLayer> layers{};

    AnimatorParameter& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.f);
    AnimatorLayer& AddLayer(std::string name, float defaultWeight = 1.f);
    const AnimatorParameter* FindParameter(std::string_view parameterName) const;

    // One line per fault (a transition or default naming a missing state, a condition naming a
    // missing parameter or testing it in a way its type cannot be, a clip length that is not
    // positive); empty when the controller is sound.
    std::vector<std::string> Validate() const;
};

}  // namespace hf
