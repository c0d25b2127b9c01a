#pragma once
// A bodyguard's rifle: slung on his back or held in his hands, and the shot it fires when the
// rifle pose reaches its moment.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hf {
class GameObject;
}
class AnimatorIKTeammate;

class WeaponCharacter final : public hf::Component {
public:
    hf::Handle<hf::GameObject> weaponOnBack, weaponOnHand;
    bool isActive = false;
    AnimatorIKTeammate* animatorIK = nullptr;
    hf::Event<> OnShot{"WeaponCharacter.OnShot"};  // scene hook: the report of the rifle
    hf::Event<> onShot{"WeaponCharacter.onShot"};

    void Shot();
    // In the hands or on the back.
    void Show(bool inHands);

    void Awake() override;

private:
    hf::Subscription shotSub_;
};
