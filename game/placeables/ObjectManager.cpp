/*
 * Runs the object slots from pickup to placement. Taken or bought objects raise a slot's count; a
 * click on a slot builds a copy of the kind's template as currentobject, Update moves that copy
 * along the camera ray, and Drop releases it into the world and lowers the count. The count falls
 * only at Drop, so putting a copy away costs nothing. currentobject, lastPressedButton and
 * renderers_ describe the same held copy and must change together. Save and Load turn the slots
 * into one text entry each.
 */
#include "game/placeables/ObjectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/core/SaveData.h"
#include "game/placeables/FlameThrower.h"
#include "game/placeables/InteractibleObjects.h"
#include "game/placeables/ObjectButton.h"
#include "game/placeables/PointOfTake.h"
#include "game/services/AnalyticsEventsManager.h"
#include "game/ui/UIManager.h"
#include "game/weapons/WeaponManager.h"

#include <algorithm>
#include <charconv>

namespace {

// Covers the whole subtree, since each child object carries a layer of its own.
void SetLayer(hf::Transform& t, int layer) {
    t.gameObject().layer = layer;
    for (auto* c : t.children()) SetLayer(*c, layer);
}

void Show(const hf::Handle<hf::Button>& b, bool show) {
    if (auto* button = b.Get()) button->gameObject().SetActive(show);
}

void Obstacle(InteractibleObjects& o, bool on) {
    if (auto* n = o.gameObject().GetComponent<hf::NavMeshObstacle>()) n->SetEnabled(on);
}

// Ordinary objects hang from point2, the flamethrower from its own point, and every other
// weapon-like kind from the chainsaw's. Null when there is no PointOfTake or the chosen point is
// unset, and then nothing is put in hand.
hf::Transform* PointFor(const InteractibleObjects& templ) {
    auto* points = PointOfTake::Instance();
    if (!points) return nullptr;
    const hf::Handle<hf::GameObject>& point = !templ.isWeaponPoint ? points->point2
                                              : templ.typeInteractible == TypeInteractible::flamethrower ? points->flameTrowerPoint
                                                                                                         : points->chainSawPoint;
    auto* o = point.Get();
    return o ? &o->transform() : nullptr;
}

// The whole text must be a number: "12" passes, "12x" and an empty text fail. "-1" passes too, so
// Load checks the range itself.
bool ParseCount(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

void ObjectManager::Awake() {
    // A second instance leaves before subscribing, so each click or pickup is handled once.
    if (!Claim(this)) {
        hf::Destroy(&gameObject());
        return;
    }
    currentCapasity = startCapacity;
    subs_.push_back(ObjectButton::onClickObjectButton.Subscribe([this](ObjectButton* slot) { ClickObjectButton(slot); }));
    subs_.push_back(WeaponManager::onChange.Subscribe([this](WeaponName w) { HideCurrentWeapon(w); }));
    subs_.push_back(FlameThrower::onUpdateFuel.Subscribe([this](float fuel) { UpdateFuelCountForThrower(fuel); }));
    subs_.push_back(UIManager::onTakeInteractible.Subscribe([this](InteractibleObjects* o) { TakeInteractible(o); }));
    state_ = hf::DebugState("ObjectManager", [this] {
        nlohmann::json list = nlohmann::json::array();
        for (auto& s : slots)
            if (const ObjectButton* b = s.Get())
                list.push_back({{"kind", EnumName(b->curObj.typeInteractible)}, {"count", b->curObj.count}});
        const InteractibleObjects* held = currentobject.Get();
        return nlohmann::json{{"slots", list},
                              {"currentobject", held ? nlohmann::json(EnumName(held->typeInteractible)) : nlohmann::json()},
                              {"canRotate", canRotate},
                              {"fuelCountForFlameThrower", fuelCountForFlameThrower}};
    });
}

void ObjectManager::Start() {
    auto bind = [this](const hf::Handle<hf::Button>& b, void (ObjectManager::*op)()) {
        if (auto* button = b.Get()) subs_.push_back(button->onClick.Subscribe([this, op] { (this->*op)(); }));
    };
    bind(rightButton, &ObjectManager::RotateRight);
    bind(leftButton, &ObjectManager::RotateLeft);
    bind(dropButton, &ObjectManager::Drop);
    bind(useButton, &ObjectManager::Use);
    Buttons(false, false, false);
    // With saved progress the slots are left to Load, which builds its own row; without it, an
    // empty row of startCapacity slots is made here.
    if (!SaveData::Has("progress")) {
        BuildSlots(startCapacity);
        fuelCountForFlameThrower = SaveData::GetFloat("throwerFuel", fuelCountForFlameThrower);
    }
}

void ObjectManager::OnDestroyed() {
    subs_.clear();
    Release(this);
}

InteractibleObjects* ObjectManager::TemplateOf(TypeInteractible kind) const {
    InteractibleObjects* found = nullptr;
    for (auto& t : interactibleObjects)
        if (auto* o = t.Get(); o && o->typeInteractible == kind) found = o;
    return found;
}

int ObjectManager::GetFreeSlot() const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (const ObjectButton* s = slots[i].Get(); s && s->IsEmpty()) return static_cast<int>(i);
    return -1;
}

// A kind that already has a slot fits even when the row is full, as it only raises that slot's
// count; a new kind needs an empty slot.
bool ObjectManager::IsHasSlotWhenTryBut(const InteractibleObjects* templ) const {
    if (!templ) return false;
    for (auto& s : slots)
        if (const ObjectButton* b = s.Get(); b && b->curObj.typeInteractible == templ->typeInteractible) return true;
    return GetFreeSlot() >= 0;
}

// One slot per kind: what is bought or taken goes to the first slot holding the kind, so a kind
// that a damaged save left in two slots is not counted twice.
void ObjectManager::SpawnGood(const InteractibleObjects* templ, int count) {
    if (!templ) return;
    for (auto& s : slots)
        if (ObjectButton* b = s.Get(); b && b->curObj.typeInteractible == templ->typeInteractible) {
            b->AddCount(count);
            return;
        }
    const int free = GetFreeSlot();
    // With no slot of the kind and none free, nothing is added, so ask IsHasSlotWhenTryBut before
    // charging for anything. The slot needs no null check: GetFreeSlot returns only indices of
    // live slots.
    if (free >= 0) slots[static_cast<std::size_t>(free)]->Init(templ, count);
}

void ObjectManager::TakeInteractible(InteractibleObjects* object) {
    if (!object || object->isTaken) return;
    ObjectButton* slot = nullptr;
    for (auto& s : slots)
        if (ObjectButton* b = s.Get(); b && b->curObj.typeInteractible == object->typeInteractible) {
            slot = b;
            break;
        }
    if (slot) {
        slot->AddCount(1);
    } else {
        const int free = GetFreeSlot();
        if (free < 0) {
            // The row is full: the object stays in the world and no take event is raised.
            if (auto* m = noSlotsMessage.Get()) m->SetActive(true);
            return;
        }
        slots[static_cast<std::size_t>(free)]->Init(object, 1);
    }
    // Both events go out before the object is destroyed, so listeners can still read it.
    onTake.Raise(object);
    OnTake.Raise();
    hf::Destroy(&object->gameObject());
}

// Another slot's click swaps what is in hand, a click on the same slot toggles it. Every path that
// reaches ShowObject has first put away the held copy, because ShowObject overwrites currentobject
// without destroying the old one.
void ObjectManager::ClickObjectButton(ObjectButton* slot) {
    if (!slot) return;
    ObjectButton* last = lastPressedButton.Get();
    if (slot != last) {
        if (last) last->UnpressButton();
        if (slot->IsEmpty()) {
            if (currentobject) HideObject(true);
            Buttons(false, false, false);
            // An empty slot is remembered but not given the pressed colour, so clicking it again
            // only hides the buttons.
            lastPressedButton = slot;
            return;
        }
        // Going from a held saw to an ordinary object gives the player's weapon back.
        if (const InteractibleObjects* held = currentobject.Get()) {
            const InteractibleObjects* next = TemplateOf(slot->curObj.typeInteractible);
            HideObject(held->isWeaponPoint && !(next && next->isWeaponPoint));
        }
    } else {
        if (slot->IsEmpty()) {
            Buttons(false, false, false);
            return;
        }
        // lastPressedButton keeps this slot, so a third click finds nothing in hand and falls
        // through to ShowObject.
        if (currentobject) {
            HideObject(true);
            Buttons(false, false, false);
            slot->UnpressButton();
            return;
        }
    }
    ShowObject(slot);
    slot->PressButton();
    lastPressedButton = slot;
}

void ObjectManager::ShowObject(ObjectButton* slot) {
    if (!slot || slot->IsEmpty()) return;
    const InteractibleObjects* templ = TemplateOf(slot->curObj.typeInteractible);
    hf::Transform* parent = templ ? PointFor(*templ) : nullptr;
    // Without a template, a point or a source to copy, the hand stays empty and the slot's count
    // is unchanged.
    if (!parent || !templ->source) return;
    hf::GameObject* copy = hf::Resources::Instantiate(*templ->source, gameObject().scene(), parent);
    copy->SetActive(true);
    auto* object = copy->GetComponent<InteractibleObjects>();
    currentobject = object;
    copy->transform().localPosition = glm::vec3(0.f);
    if (object->isWeaponPoint) {
        copy->transform().SetLocalEulerAngles(object->takeRotation);
        onUseInteractibleWeapon.Raise(true);
        onSetLeftHandIk.Raise(object->leftHandIk.Get());
        object->InHand();
    }
    // The use button needs both flags: an object can be usable once placed and still not be usable
    // in hand.
    Show(useButton, object->isUsable && object->isUseInHand);
    renderers_.clear();
    std::vector<hf::MeshRenderer*> found;
    copy->GetComponentsInChildren(found, true);
    for (auto* r : found) renderers_.emplace_back(r);
    // The placement ray in Update ignores triggers, so it cannot hit the preview itself. The
    // object's own Drop makes the collider solid again.
    if (auto* c = object->col.Get()) c->isTrigger = true;
    onReadyObjectToDrop.Raise(true);
    SetLayer(copy->transform(), HeldLayer);
    copy->transform().localScale = glm::vec3(object->isWeaponPoint ? 1.f : PreviewScale);
    Obstacle(*object, false);
}

// Destroys the held copy and leaves the slot's count alone. The flag decides whether listeners
// hear that a held saw or flamethrower is gone; it is false when another such object follows or
// the weapon has just been changed.
void ObjectManager::HideObject(bool isNeedShowWeapon) {
    if (InteractibleObjects* held = currentobject.Get()) {
        if (held->isWeaponPoint && isNeedShowWeapon) onUseInteractibleWeapon.Raise(false);
        hf::Destroy(&held->gameObject());
    }
    currentobject.Reset();
    renderers_.clear();
    onReadyObjectToDrop.Raise(false);
}

// A weapon change puts away only a held saw or flamethrower; an ordinary preview stays in hand.
void ObjectManager::HideCurrentWeapon(WeaponName) {
    if (const InteractibleObjects* held = currentobject.Get(); held && held->isWeaponPoint) {
        HideObject(false);
        Buttons(false, false, false);
    }
}

void ObjectManager::Update() {
    if (auto* row = slotRow.Get()) {
        // The row is toggled only when the answer changes: the first object to arrive shows it,
        // the last one to leave hides it.
        const bool any = std::any_of(slots.begin(), slots.end(), [](auto& s) { return s && !s->IsEmpty(); });
        if (row->activeSelf() != any) row->SetActive(any);
    }
    InteractibleObjects* held = currentobject.Get();
    if (held && !held->isWeaponPoint) {
        hf::Transform& t = held->transform();
        const hf::Camera* camera = hf::Camera::main();
        hf::RaycastHit hit;
        // Only ordinary objects follow the ray. On a hit within raycastDistance the copy stands
        // there at full size in the build tint; on a miss it returns to point2 at 0.2 scale
        // without the tint.
        const bool hits = camera && hf::Physics::Raycast(camera->transform().position(), glm::normalize(camera->transform().forward()),
                                                          raycastDistance, hit, layerMask, hf::QueryTriggerInteraction::Ignore);
        // Also means that the object has a place to stand: the rotate methods and the drop key
        // both depend on it.
        canRotate = hits;
        if (hits) {
            Buttons(true, true, held->isUsable && held->isUseInHand);
            t.SetPosition(hit.point);
            Paint(true);
            // Only the turn about the Y axis is kept, so the object stands upright and the steps
            // made by RotateLeft and RotateRight last from frame to frame.
            t.SetRotation(hf::Transform::FromEuler({0.f, t.eulerAngles().y, 0.f}));
            t.localScale = glm::vec3(1.f);
        } else {
            Buttons(false, false, false);
            Paint(false);
            if (auto* points = PointOfTake::Instance(); points && points->point2) t.SetPosition(points->point2->transform().position());
            t.localScale = glm::vec3(PreviewScale);
        }
    } else {
        canRotate = false;
        Show(dropButton, held != nullptr);
    }
    // The key drops only what has somewhere to go: a hovering preview would hang in the air.
    if (held && hf::Input::GetKeyDown(hf::Key::F) && (held->isWeaponPoint || canRotate)) Drop();
}

void ObjectManager::Drop() {
    InteractibleObjects* object = currentobject.Get();
    if (!object) return;
    // Must come before renderers_ is cleared below, or the placed object would keep the build
    // tint.
    Paint(false);
    ObjectButton* slot = lastPressedButton.Get();
    if (slot) slot->AddCount(-1);
    hf::Transform& t = object->transform();
    t.localScale = glm::vec3(1.f);
    SetLayer(t, PlacedLayer);
    t.SetParent(nullptr, true);
    // Set again once detached: with no parent the local scale is the world scale, so the object is
    // full size whatever the scale of the point it hung from.
    t.localScale = glm::vec3(1.f);
    object->Drop();
    onDrop.Raise(object);
    if (object->isWeaponPoint) onDropInteractWeapon.Raise();
    Obstacle(*object, true);
    // The placed object is let go before ShowObject stores the next copy; otherwise a later
    // HideObject could destroy what was just placed.
    currentobject.Reset();
    renderers_.clear();
    canRotate = false;
    // Hidden before ShowObject, which may bring the use button back for the next copy.
    Buttons(false, false, false);
    // The count is already lowered: 2 became 1, so another copy comes to hand at once; 1 became 0,
    // so the slot is emptied and no longer counts as pressed.
    if (slot && slot->curObj.count != 0) {
        ShowObject(slot);
    } else if (slot) {
        slot->Deinit();
        slot->UnpressButton();
        lastPressedButton.Reset();
    }
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onDropObject.Raise();
}

void ObjectManager::Use() {
    if (InteractibleObjects* held = currentobject.Get(); held && held->isUsable && held->isUseInHand) held->Interact();
}

void ObjectManager::RotateLeft() {
    // The step is multiplied on the left, so it turns about the world's Y axis and not the
    // object's own: a yaw of 90 degrees becomes 45.
    if (InteractibleObjects* held = currentobject.Get(); held && canRotate)
        held->transform().SetRotation(hf::Transform::FromEuler({0.f, -RotateStep, 0.f}) * held->transform().rotation());
}

void ObjectManager::RotateRight() {
    if (InteractibleObjects* held = currentobject.Get(); held && canRotate)
        held->transform().SetRotation(hf::Transform::FromEuler({0.f, RotateStep, 0.f}) * held->transform().rotation());
}

// The new slot's index is the current row length, which keeps index, position and save key alike.
// Returns null, with the row unchanged, when makeSlot is unset or builds nothing. maxCapasity is
// not checked here.
ObjectButton* ObjectManager::AddButton() {
    ObjectButton* slot = makeSlot ? makeSlot(static_cast<int>(slots.size())) : nullptr;
    if (slot) slots.emplace_back(slot);
    return slot;
}

void ObjectManager::Buttons(bool rotate, bool drop, bool use) {
    Show(rightButton, rotate);
    Show(leftButton, rotate);
    Show(dropButton, drop);
    Show(useButton, use);
}

// The build look is a tint over each part's own colour, so taking it off restores the object.
void ObjectManager::Paint(bool build) {
    for (auto& r : renderers_)
        if (auto* m = r.Get()) {
            if (build)
                m->SetPropertyBlock({buildMaterial});
            else
                m->SetPropertyBlock({});
        }
}

void ObjectManager::ClearSlots() {
    for (auto& s : slots)
        if (auto* b = s.Get()) hf::Destroy(&b->gameObject());
    slots.clear();
    // The pressed slot goes with the row, so the next click is treated as a click on a new slot.
    lastPressedButton.Reset();
}

void ObjectManager::BuildSlots(int count) {
    ClearSlots();
    for (int i = 0; i < count; ++i) AddButton();
}

void ObjectManager::Save() {
    SaveData::SetFloat("throwerFuel", fuelCountForFlameThrower);
    SaveData::SetInt("capasity", static_cast<int>(slots.size()));
    // Empty slots are written as well, under the kind none, so they replace what an earlier save
    // left under the same key.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (const ObjectButton* b = slots[i].Get())
            SaveData::SetString(SlotKey(static_cast<int>(i)),
                                std::string(EnumName(b->curObj.typeInteractible)) + "_" + std::to_string(b->curObj.count));
}

// Rebuilds the row from nothing, then fills it entry by entry; a bad entry leaves its own slot
// empty and the rest still load.
void ObjectManager::Load() {
    fuelCountForFlameThrower = SaveData::GetFloat("throwerFuel", DefaultFuel);
    BuildSlots(currentCapasity);
    for (int i = 0; i < currentCapasity && i < static_cast<int>(slots.size()); ++i) {
        const std::string key = SlotKey(i);
        if (!SaveData::Has(key)) continue;
        const std::string value = SaveData::GetString(key);
        const auto cut = value.find('_');
        // Exactly one underscore is allowed between kind and count, so a kind's name must not
        // contain one: "a_2" is read, "a2" and "a_2_3" are skipped.
        if (cut == std::string::npos || value.find('_', cut + 1) != std::string::npos) {
            hf::Log::Info("Invalid format for slot " + std::to_string(i));
            continue;
        }
        int count = 0;
        if (!ParseCount(value.substr(cut + 1), count)) {
            hf::Log::Info("Error parsing count for slot " + std::to_string(i));
            continue;
        }
        const std::string name = value.substr(0, cut);
        InteractibleObjects* templ = nullptr;
        for (auto& t : interactibleObjects)
            if (auto* o = t.Get(); o && EnumName(o->typeInteractible) == name) templ = o;
        // Tested before the count, so an empty slot saved as none is skipped without a log line as
        // long as no template has that kind.
        if (!templ) continue;
        // A slot never holds fewer than one: placing from it would never empty it.
        if (count < 1) {
            hf::Log::Info("Error parsing count for slot " + std::to_string(i));
            continue;
        }
        slots[static_cast<std::size_t>(i)]->Init(templ, count);
    }
}

void ObjectManager::DeleteSave() {
    SaveData::Delete("capasity");
    // Runs to maxCapasity and not to the present row length, so keys saved from a longer row go
    // too. The fuel key is kept, and Start reads it when there is no progress.
    for (int i = 0; i < maxCapasity; ++i) SaveData::Delete(SlotKey(i));
}
