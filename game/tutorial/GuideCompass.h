#pragma once
// The compass at the top of the HUD: while it has a target it says which way to turn and how far
// it is, from where the camera looks.
#include "engine/core/Component.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <string>

namespace hf {
class GameObject;
class Text;
}  // namespace hf

class GuideCompass final : public hf::Component {
public:
    static constexpr float AheadDegrees = 20.f;   // within this either side the target is ahead
    static constexpr float BehindDegrees = 150.f;  // beyond this it is behind

    static inline hf::Event<hf::GameObject*> onSetCompasTarget{"Compass.onSetCompasTarget"};
    static inline hf::Event<> onOffCompass{"Compass.onOffCompass"};

    hf::Handle<hf::GameObject> panel;
    hf::Handle<hf::Text> arrowText;
    hf::Handle<hf::GameObject> target;

    // The arrow for a target `degrees` to the right of the view (negative: left) and `metres` away.
    static std::string Reading(float degrees, float metres);

    void Awake() override;
    void Start() override;

private:
    void Update() override;
    void Show(bool show);
    hf::Subscription setSub_, offSub_;
    hf::DebugState state_;
};
