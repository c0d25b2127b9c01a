#pragma once
// The object slots: the row of slot buttons, the object in hand with its placement ray, the
// rotate, drop and use buttons, the flamethrower's shared fuel, and the slots' save. A tap on a
// slot puts one of its objects in hand (a preview until it is dropped), a second tap puts it away.
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "game/core/Saver.h"
#include "game/core/TypeInteractible.h"
#include "game/core/pool/Singleton.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hf {
class Button;
class GameObject;
class MeshRenderer;
}  // namespace hf
class InteractibleObjects;
class ObjectButton;
enum class WeaponName;

class ObjectManager final : public Saver, public SingleInstance<ObjectManager> {
public:
    static constexpr int HeldLayer = 2;     // ignored by the rays
    static constexpr int PlacedLayer = 10;  // placed objects
    static constexpr float PreviewScale = 0.2f;
    static constexpr float RotateStep = 45.f;  // degrees
    static constexpr float DefaultFuel = 100.f;

    static std::string SlotKey(int i) { return "slot" + std::to_string(i); }

    static inline hf::Event<InteractibleObjects*> onTake{"ObjectManager.onTake"};
    static inline hf::Event<InteractibleObjects*> onDrop{"ObjectManager.onDrop"};
    static inline hf::Event<bool> onReadyObjectToDrop{"ObjectManager.onReadyObjectToDrop"};
    static inline hf::Event<bool> onUseInteractibleWeapon{"ObjectManager.onUseInteractibleWeapon"};
    static inline hf::Event<hf::GameObject*> onSetLeftHandIk{"ObjectManager.onSetLeftHandIk"};
    static inline hf::Event<> onDropInteractWeapon{"ObjectManager.onDropInteractWeapon"};

    int startCapacity = 6;
    int currentCapasity = 6;
    int maxCapasity = 12;
    // One template per kind, kept inactive: the catalogue of the shop, of loading and of placing.
    std::vector<hf::Handle<InteractibleObjects>> interactibleObjects;
    std::vector<hf::Handle<ObjectButton>> slots;
    // Holds the slot buttons; shown while some slot holds an object.
    hf::Handle<hf::GameObject> slotRow;
    // Builds one slot under the row; set by the scene.
    std::function<ObjectButton*(int index)> makeSlot;
    hf::Handle<ObjectButton> lastPressedButton;
    hf::Handle<InteractibleObjects> currentobject;
    float raycastDistance = 5.f;
    std::uint32_t layerMask = 1u;
    bool canRotate = false;
    hf::Color buildMaterial{0.35f, 0.85f, 1.f, 0.6f};
    hf::Handle<hf::Button> rightButton, leftButton, dropButton, useButton;
    hf::Handle<hf::GameObject> noSlotsMessage;
    float fuelCountForFlameThrower = DefaultFuel;
    hf::Event<> OnTake{"ObjectManager.OnTake"};

    bool IsHasSlotWhenTryBut(const InteractibleObjects* templ) const;
    void SpawnGood(const InteractibleObjects* templ, int count);
    int GetFreeSlot() const;
    void TakeInteractible(InteractibleObjects* object);
    void Drop();
    void Use();
    void RotateLeft();
    void RotateRight();
    void ClickObjectButton(ObjectButton* slot);
    void HideCurrentWeapon(WeaponName weapon);
    void UpdateFuelCountForThrower(float value) { fuelCountForFlameThrower = value; }
    float GetFuelCountForThrower() const { return fuelCountForFlameThrower; }
    ObjectButton* AddButton();

    // The template of the kind: the last of that kind in the catalogue.
    InteractibleObjects* TemplateOf(TypeInteractible kind) const;

    void Save() override;
    void Load() override;
    void DeleteSave() override;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnDestroyed() override;
    void ShowObject(ObjectButton* slot);
    void HideObject(bool isNeedShowWeapon);
    void Buttons(bool rotate, bool drop, bool use);
    void Paint(bool build);
    void BuildSlots(int count);
    void ClearSlots();
    std::vector<hf::Handle<hf::MeshRenderer>> renderers_;  // of the object in hand
    std::vector<hf::Subscription> subs_;
    hf::DebugState state_;
};
