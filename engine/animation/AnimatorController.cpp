/*
 * Builds and checks the shared description that an Animator plays. The Add methods append
 * parameters, layers, states and transitions, which refer to each other by name, so they can be
 * added in any order. FindState and FindParameter resolve those names while the controller is
 * played, and Validate uses the same lookups to report names that lead nowhere.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Log.h"

#include <utility>

namespace hf {
namespace {

// A trigger can only be tested as set, and a float cannot be tested for equality. An int takes the
// four number tests, so the list is written as what it excludes.
bool ModeFits(AnimatorParameterType type, AnimatorConditionMode mode) {
    using T = AnimatorParameterType;
    using M = AnimatorConditionMode;
    switch (type) {
        case T::Trigger: return mode == M::If;
        case T::Bool: return mode == M::If || mode == M::IfNot;
        case T::Float: return mode == M::Greater || mode == M::Less;
        case T::Int: return mode != M::If && mode != M::IfNot;
    }
    return false;
}

}  // namespace

// The returned reference lets the caller fill in the new state, but it lasts only until the next
// AddState, which may move the vector's storage. The other Add methods share this rule.
AnimatorState& AnimatorLayer::AddState(AnimatorState state) { return states.emplace_back(std::move(state)); }

AnimatorTransition& AnimatorLayer::AddTransition(AnimatorTransition transition) {
    return transitions.emplace_back(std::move(transition));
}

// The first match wins, so a second state of the same name can't be reached by name.
int AnimatorLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

AnimatorParameter& AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    return parameters.emplace_back(AnimatorParameter{std::move(name), type, defaultValue});
}

AnimatorLayer& AnimatorController::AddLayer(std::string name, float defaultWeight) {
    AnimatorLayer layer;
    layer.name = std::move(name);
    layer.defaultWeight = defaultWeight;
    return layers.emplace_back(std::move(layer));
}

// The pointer leads into `parameters` itself, not to a copy; Animator relies on that to work out
// an index.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
    for (const auto& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

std::vector<std::string> AnimatorController::Validate() const {
    std::vector<std::string> faults;
    for (const auto& layer : layers) {
        // An empty default is no fault, because it means the first state.
        if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0)
            faults.push_back(Format("layer {0}: default state {1} does not exist", layer.name, layer.defaultState));
        for (const auto& s : layer.states) {
            // Written as a negated test so that a NaN length is reported too.
            if (!(s.clip.length > 0.f))
                faults.push_back(Format("layer {0}: state {1} has clip length {2}", layer.name, s.name, s.clip.length));
            if (s.speedParameter.empty()) continue;
            const auto* p = FindParameter(s.speedParameter);
            if (!p || p->type != AnimatorParameterType::Float)
                faults.push_back(Format("layer {0}: state {1} speed parameter {2} is not a float parameter", layer.name,
                                        s.name, s.speedParameter));
        }
        for (const auto& t : layer.transitions) {
            const std::string from = t.from.empty() ? "any state" : t.from;
            // An empty `from` stands for any state and has nothing to look up; only a named one is
            // checked.
            if (!t.from.empty() && layer.FindState(t.from) < 0)
                faults.push_back(Format("layer {0}: transition from {1} to {2}: no state {1}", layer.name, from, t.to));
            if (layer.FindState(t.to) < 0)
                faults.push_back(Format("layer {0}: transition from {1} to {2}: no state {2}", layer.name, from, t.to));
            // Each condition gives at most one fault: the type is checked only when the parameter
            // exists.
            for (const auto& c : t.conditions) {
                const auto* p = FindParameter(c.parameter);
                if (!p)
                    faults.push_back(Format("layer {0}: transition from {1} to {2}: no parameter {3}", layer.name, from,
                                            t.to, c.parameter));
                else if (!ModeFits(p->type, c.mode))
                    faults.push_back(Format("layer {0}: transition from {1} to {2}: parameter {3} cannot be tested so",
                                            layer.name, from, t.to, c.parameter));
            }
        }
    }
    return faults;
}

}  // namespace hf
