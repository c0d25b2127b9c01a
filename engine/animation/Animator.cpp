/*
 * Plays a controller's state machine: each layer holds a current state, its clip time and perhaps
 * a state it is fading from. Callers write parameters into values_, and Update moves the clip
 * times on, collects the events passed, takes transitions whose conditions hold and only then
 * calls the listeners. values_ and layers_ run parallel to the controller's parameters and layers,
 * so an index into one serves for the other, and Rebind must rebuild both when the controller
 * changes. Times are normalized and unwrapped: 2.25 in a looping clip is a quarter into its third
 * loop.
 */
#include "engine/animation/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace hf {
namespace {

constexpr float kShortestClip = 1e-4f;  // s; keeps a zero-length clip from dividing by zero

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

// Calls f(when) each time an event at `at` is passed going from `before` to `now` (normalized,
// unwrapped). Within a loop an event counts from its own moment on, so one at 0 fires as the state
// starts; a clip that plays once also fires one at its very end as the end is reached.
template <typename F>
void ForEachCrossing(double at, double before, double now, bool loop, F&& f) {
    if (!loop) {
        // The ranges are half open, so an event on a frame boundary fires in just one of the two
        // frames. One at 0.5 waits until `now` is past 0.5, while one at 1 fires as soon as `now`
        // reaches 1.
        if (at >= 1.0 ? before < at && at <= now : before <= at && at < now) f(at);
        return;
    }
    // With at = 0.25, before = 0.9 and now = 2.3, k starts at 1 and f gets 1.25 and 2.25. Without
    // the max, an event at 1 would start from k = -1 and fire at time 0. Time running backwards
    // fires nothing.
    for (double k = std::max(0.0, std::ceil(before - at)); at + k < now; k += 1.0) f(at + k);
}

}  // namespace

// Faults are logged but the controller is still used. A null controller leaves the animator with
// no layers or values.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    if (controller_)
        for (const auto& fault : controller_->Validate())
            Log::Error(Format("Animator on {0}: {1}", gameObject().name, fault));
    Rebind();
}

// Puts parameters, layers, look-at weight and IK weights back to their starting values. Clip
// overrides, listeners, IK positions and the list of warnings already given survive.
void Animator::Rebind() {
    values_.clear();
    layers_.clear();
    lookAtWeight_ = 0.f;
    ikWeights_ = {};
    if (!controller_) return;
    for (const auto& p : controller_->parameters) {
        Value v;
        v.f = p.defaultValue;
        v.i = static_cast<int>(p.defaultValue);
        // A trigger starts unset whatever its default value says.
        v.b = p.type != AnimatorParameterType::Trigger && p.defaultValue != 0.f;
        values_.push_back(v);
    }
    for (const auto& layer : controller_->layers) {
        LayerRun run;
        run.weight = std::clamp(layer.defaultWeight, 0.f, 1.f);
        // A default state that can't be found falls back to the layer's first state.
        if (!layer.states.empty()) run.state = std::max(0, layer.FindState(layer.defaultState));
        layers_.push_back(run);
    }
}

// Returns the parameter's index into values_, or -1 if there is no controller, no such name or the
// type differs. Each pair of use and name is warned about once, so a bad name set every frame
// doesn't flood the log. orTrigger lets GetBool read a trigger too.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* use, bool orTrigger) const {
    if (const auto* p = controller_ ? controller_->FindParameter(name) : nullptr)
        if (p->type == type || (orTrigger && p->type == AnimatorParameterType::Trigger))
            return static_cast<int>(IndexOf(*p));
    const std::string key = std::string(use) + " " + std::string(name);
    if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
        warned_.push_back(key);
        Log::Warning(Format("Animator on {0}: {1}({2}) needs a {3} parameter of that name", gameObject().name, use,
                            name, TypeName(type)));
    }
    return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, AnimatorParameterType::Bool, "SetBool"); i >= 0) values_[i].b = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, AnimatorParameterType::Float, "SetFloat"); i >= 0) values_[i].f = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Parameter(name, AnimatorParameterType::Int, "SetInteger"); i >= 0) values_[i].i = value;
}
// The trigger stays set across frames until a transition that lists it is taken, or until
// ResetTrigger or Rebind clears it.
void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) values_[i].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) values_[i].b = false;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Bool, "GetBool", true);
    return i >= 0 && values_[i].b;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? values_[i].f : 0.f;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? values_[i].i : 0;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    if (!controller_) return -1;
    for (std::size_t i = 0; i < controller_->layers.size(); ++i)
        if (controller_->layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0.f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < layerCount()) layers_[layer].weight = std::clamp(weight, 0.f, 1.f);
}

// A negative state means none, which lets GetLayerPlayback pass run.previous without a check. Any
// other index must be one the layer has.
const AnimatorState* Animator::State(int layer, int state) const {
    if (layer < 0 || layer >= layerCount() || state < 0) return nullptr;
    return &controller_->layers[layer].states[state];
}

int Animator::FindLayerState(std::string_view state, int layer, const char* use) const {
    const int s = layer >= 0 && layer < layerCount() ? controller_->layers[layer].FindState(state) : -1;
    if (s < 0) Log::Warning(Format("Animator on {0}: {1}: no state {2} on layer {3}", gameObject().name, use, state, layer));
    return s;
}

// Cuts to the state at once and drops a fade in progress. Events before normalizedTime don't fire,
// as the next Update counts from there: starting at 0.5 skips one at 0.25.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const int s = FindLayerState(state, layer, "Play");
    if (s < 0) return;
    LayerRun& run = layers_[layer];
    run.state = s;
    run.time = normalizedTime;
    run.previous = -1;
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    const int s = FindLayerState(state, layer, "CrossFade");
    if (s >= 0) Enter(layers_[layer], s, seconds);
}

// Overrides are looked up by the name of the controller's own clip, and the replacement's name is
// not looked up in turn. The reference points into overrides_ or the controller, so it must not be
// kept past a change to either.
const AnimationClip& Animator::EffectiveClip(const AnimatorState& state) const {
    if (auto it = overrides_.find(state.clip.name); it != overrides_.end()) return it->second;
    return state.clip;
}

// Takes effect at once, even in the middle of a state. The normalized time is kept, not the
// seconds: halfway through a 2 s clip, a 4 s replacement goes on from its second 2.
void Animator::SetClipOverride(const std::string& clipName, AnimationClip replacement) {
    overrides_[clipName] = std::move(replacement);
}

void Animator::ClearClipOverride(const std::string& clipName) { overrides_.erase(clipName); }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorState* s = layer >= 0 && layer < layerCount() ? State(layer, layers_[layer].state) : nullptr;
    if (!s) return info;
    const AnimationClip& clip = EffectiveClip(*s);
    info.name = s->name;
    info.clipName = clip.name;
    info.normalizedTime = static_cast<float>(layers_[layer].time);
    info.length = clip.length;
    info.loop = clip.loop;
    return info;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].previous >= 0;
}

AnimatorLayerPlayback Animator::GetLayerPlayback(int layer) const {
    AnimatorLayerPlayback out;
    if (layer < 0 || layer >= layerCount()) return out;
    const LayerRun& run = layers_[layer];
    if (const AnimatorState* s = State(layer, run.state)) {
        out.clip = &EffectiveClip(*s);
        out.normalizedTime = static_cast<float>(run.time);
    }
    if (const AnimatorState* p = State(layer, run.previous)) {
        out.previousClip = &EffectiveClip(*p);
        out.previousNormalizedTime = static_cast<float>(run.previousTime);
        // Enter starts a fade only with a duration above 0, so this can't divide by zero. After
        // 0.1 s of a 0.25 s fade the blend is 0.4.
        out.blend = std::clamp(run.fadeElapsed / run.fadeDuration, 0.f, 1.f);
    }
    return out;
}

Subscription Animator::AddEventListener(const std::string& eventName, std::function<void(const AnimationEvent&)> listener) {
    auto& slot = listeners_[eventName];
    if (!slot) slot = std::make_unique<Event<const AnimationEvent&>>();
    return slot->Subscribe(std::move(listener));
}

void Animator::SetLookAtWeight(float weight) { lookAtWeight_ = std::clamp(weight, 0.f, 1.f); }

void Animator::SetIKPosition(AvatarIKGoal goal, const glm::vec3& world) { ikPositions_[static_cast<int>(goal)] = world; }
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    ikWeights_[static_cast<int>(goal)] = std::clamp(weight, 0.f, 1.f);
}
glm::vec3 Animator::GetIKPosition(AvatarIKGoal goal) const { return ikPositions_[static_cast<int>(goal)]; }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const { return ikWeights_[static_cast<int>(goal)]; }

// Works by address, so p must be the element inside controller_->parameters and never a copy.
std::size_t Animator::IndexOf(const AnimatorParameter& p) const {
    return static_cast<std::size_t>(&p - controller_->parameters.data());
}

// Turns seconds into a share of the clip: dt 0.02 at speed 1, state speed 2 and length 0.8 s gives
// 0.05. A speed parameter that doesn't exist leaves the rate as it is.
double Animator::Step(const AnimatorState& state, float dt) const {
    float rate = speed * state.speed;
    if (!state.speedParameter.empty())
        if (const auto* p = controller_->FindParameter(state.speedParameter))
            rate *= values_[IndexOf(*p)].f;
    return static_cast<double>(dt) * rate / std::max(EffectiveClip(state).length, kShortestClip);
}

// A condition on an unknown parameter fails in every mode, IfNot included. Equals and NotEqual
// hold for Int parameters only, with the threshold cut to a whole number.
bool Animator::Holds(const AnimatorCondition& c) const {
    const auto* p = controller_->FindParameter(c.parameter);
    if (!p) return false;
    const Value& v = values_[IndexOf(*p)];
    const bool isInt = p->type == AnimatorParameterType::Int;
    const float number = isInt ? static_cast<float>(v.i) : v.f;
    switch (c.mode) {
        case AnimatorConditionMode::If: return v.b;
        case AnimatorConditionMode::IfNot: return !v.b;
        case AnimatorConditionMode::Greater: return number > c.threshold;
        case AnimatorConditionMode::Less: return number < c.threshold;
        case AnimatorConditionMode::Equals: return isInt && v.i == static_cast<int>(c.threshold);
        case AnimatorConditionMode::NotEqual: return isInt && v.i != static_cast<int>(c.threshold);
    }
    return false;
}

bool Animator::ExitReached(const AnimatorTransition& t, const AnimatorState& from, double before, double now) const {
    if (!t.hasExitTime) return true;
    if (!EffectiveClip(from).loop) return now >= t.exitTime;
    // The first loop whose exit moment lies after `before`.
    const double k = std::max(0.0, std::floor(before - t.exitTime) + 1.0);
    return t.exitTime + k <= now;
}

// Only one outgoing state is kept, so entering during a fade drops the older one and fades from
// the current state. The old state and time must be saved before they are overwritten below.
void Animator::Enter(LayerRun& run, int state, float fadeSeconds) {
    if (fadeSeconds > 0.f && run.state >= 0) {
        run.previous = run.state;
        run.previousTime = run.time;
        run.fadeDuration = fadeSeconds;
        run.fadeElapsed = 0.f;
    } else {
        run.previous = -1;
    }
    run.state = state;
    run.time = 0.0;
}

// Takes at most one transition per call. Those with an empty `from` are tried first, then those
// from the current state, and within each group the controller's order decides. An exit time is
// not checked for the any-state ones.
void Animator::TakeTransitions(const AnimatorLayer& layer, LayerRun& run, double before) {
    const AnimatorState& current = layer.states[run.state];
    auto tryList = [&](bool anyState) {
        for (const auto& t : layer.transitions) {
            if (t.from.empty() != anyState) continue;
            if (!anyState && t.from != current.name) continue;
            const int to = layer.FindState(t.to);
            if (to < 0 || (anyState && to == run.state && !t.canTransitionToSelf)) continue;
            // A transition with no conditions passes here, so from a named state its exit time
            // alone can hold it back.
            if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) { return Holds(c); })) continue;
            if (!anyState && !ExitReached(t, current, before, run.time)) continue;
            // Triggers are used up only once the transition is certain, so one waiting for an exit
            // time stays set. Values are shared by the layers, so an earlier layer can use up a
            // trigger before a later one sees it.
            for (const auto& c : t.conditions)
                if (const auto* p = controller_->FindParameter(c.parameter); p && p->type == AnimatorParameterType::Trigger)
                    values_[IndexOf(*p)].b = false;
            Enter(run, to, t.duration);
            return true;
        }
        return false;
    };
    if (!tryList(true)) tryList(false);
}

void Animator::Update() {
    if (!controller_) return;
    const float dt = Time::Current().deltaTime;
    // The buffer is a member so that its capacity carries over between frames.
    std::vector<std::pair<double, AnimationEvent>>& passed = passed_;
    passed.clear();
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        LayerRun& run = layers_[l];
        const AnimatorLayer& layer = controller_->layers[l];
        if (run.state < 0) continue;
        const AnimatorState& state = layer.states[run.state];
        const double before = run.time;
        run.time += Step(state, dt);
        const AnimationClip& clip = EffectiveClip(state);
        // Marks where this layer's events begin, so the sort below leaves those of earlier layers
        // in place.
        const std::size_t first = passed.size();
        for (const auto& e : clip.events)
            ForEachCrossing(e.time, before, run.time, clip.loop, [&](double when) { passed.emplace_back(when, e); });
        // A long frame can pass several loops: their events go out in the order they happened.
        // A frame passes few, so an insertion sort keeps them stable without stable_sort's buffer.
        for (std::size_t i = first + 1; i < passed.size(); ++i)
            for (std::size_t j = i; j > first && passed[j].first < passed[j - 1].first; --j)
                std::swap(passed[j], passed[j - 1]);
        // The outgoing state keeps moving while it fades, but its events no longer fire.
        if (run.previous >= 0) {
            run.previousTime += Step(layer.states[run.previous], dt);
            run.fadeElapsed += dt;
            if (run.fadeElapsed >= run.fadeDuration) run.previous = -1;
        }
        // Comes last so that the events of the time just played are taken from the old state, and
        // a fade begun here starts at 0 without losing this frame's dt.
        TakeTransitions(layer, run, before);
    }
    // Listeners run after every layer has stepped, so one that calls Play or changes an override
    // cannot pull a clip out from under the loop.
    for (const auto& [when, e] : passed)
        if (auto it = listeners_.find(e.name); it != listeners_.end()) it->second->Raise(e);
}

}  // namespace hf
