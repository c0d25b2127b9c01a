#pragma once
// An arrow over the player that turns towards one target at a time, with the distance to it on
// the HUD. Hidden until a target is set; whoever guides the player sets and clears it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <string>

namespace hf {
class GameObject;
class Scene;
class Text;
class Transform;
}  // namespace hf

class Compass final : public hf::Component {
public:
    static inline hf::Event<hf::Transform*> onSetCompasTarget{"Compass.onSetCompasTarget"};
    static inline hf::Event<> onOffCompass{"Compass.onOffCompass"};

    hf::Handle<hf::GameObject> target;  // the target's object
    float rotationSpeed = 5.f;  // share of the remaining turn taken per second
    hf::Handle<hf::GameObject> arrow, distanceObject;
    hf::Handle<hf::Text> distanceText;
    bool isActivate = false;

    void Init(hf::Transform* newTarget);
    void Deinit();

    // Whole metres, halves to the even number: "12m" for 12.5, "14m" for 13.5.
    static std::string DistanceLabel(float metres);

    void Awake() override;
    void Start() override;

    // The arrow at `height` m over `player`, and its read-out under the clock on `hud`.
    static Compass* Build(hf::Scene& scene, hf::Transform& player, hf::Transform& hud, float height);

private:
    void Update() override;
    void SetShown(bool shown);
    hf::Subscription setSub_, offSub_;
};
