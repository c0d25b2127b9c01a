#pragma once
// A short countdown before an interstitial ad, so the ad never cuts into play unannounced.
#include "engine/core/Handle.h"
#include "game/ui/IUiWindow.h"

namespace hf {
class Text;
class Scene;
class Transform;
class GameObject;
}  // namespace hf

class CoffeeBreakWindow final : public IUiWindow {
public:
    static constexpr const char* TypeName = "CoffeeBreakWindow";
    static constexpr float StartTime = 1.f;  // s

    hf::Handle<hf::Text> _textTimer;
    float _timer = 0.f;

    // Needs its own object to be the routine's owner, so it lives on a holder that stays active.
    void Initialize();
    hf::Handle<hf::GameObject> window;  // the panel switched on for the countdown

    static hf::GameObject* Build(hf::Scene& scene, hf::Transform* parent);

private:
    hf::Routine ShowSequence();
};
