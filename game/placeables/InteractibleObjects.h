#pragma once
// Base of every placeable object. Its flags say whether the look-at ray offers to take or use it
// and whether it is held like a weapon; Interact switches it on and off. Answers the look-at ray
// with its outline and tells the HUD what it may offer.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "game/core/TypeInteractible.h"
#include "game/player/IRaycastTarget.h"

#include <glm/glm.hpp>

#include <vector>

namespace hf {
class Collider;
class MeshRenderer;
class Rigidbody;
struct Template;
class GameObject;
}  // namespace hf

class InteractibleObjects : public hf::Component, public IRaycastTarget {
public:
    // True when an object is taken, false when it is dropped; the look-at ray pauses meanwhile.
    static inline hf::Event<bool> onTake{"InteractibleObjects.onTake"};
    // The object, whether the ray rests on it, usable, takable.
    static inline hf::Event<InteractibleObjects*, bool, bool, bool> onReadyToInteract{"InteractibleObjects.onReadyToInteract"};

    TypeInteractible typeInteractible = TypeInteractible::none;
    hf::Color objectsSprite{1.f, 1.f, 1.f, 1.f};  // the slot's icon of this kind
    bool isTakable = true;
    bool isUsable = false;
    bool isUseInHand = false;
    bool isWeaponPoint = false;
    glm::vec3 takeRotation{0.f};
    const hf::Template* source = nullptr;  // what copies of it are built from
    hf::Handle<hf::GameObject> leftHandIk;
    std::vector<hf::Handle<hf::MeshRenderer>> outline;  // rimmed while looked at
    hf::Handle<hf::Rigidbody> rigid;
    hf::Handle<hf::Collider> col;
    bool isActive = false;
    bool isTaken = false;

    hf::Event<> OnTake{"InteractibleObjects.OnTake"};
    hf::Event<> OnDrop{"InteractibleObjects.OnDrop"};
    hf::Event<> OnActivate{"InteractibleObjects.OnActivate"};
    hf::Event<> OnDeactivate{"InteractibleObjects.OnDeactivate"};
    hf::Event<> onInHand{"InteractibleObjects.onInHand"};

    virtual void InHand();
    virtual void Activate();
    virtual void Deactivate();
    void Interact();
    void OnRaycastHit(bool isHit) override;
    void Drop();

    void Awake() override;
};

// Which of the two a template uses only documents its flags.
class TakableObjects : public InteractibleObjects {};
class TakableAndUsableObjects : public InteractibleObjects {};
