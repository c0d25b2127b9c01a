/*
 * Holds the picked-up keys and answers events about them: a world key touched, a door zone entered
 * or left, a press on the HUD's open control, and an enemy's death. A pickup runs from TakeKey
 * into currentKeys and on to an icon through DisplayKey. Using a key removes its icon but keeps
 * its entry, so currentKeys alone decides ownership. Awake must claim the single instance before
 * Start subscribes to the player's events, and Arrange lays the icons out again after each change
 * to their list.
 */
#include "game/doors/KeyManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/audio/GameSounds.h"
#include "game/core/SaveData.h"
#include "game/doors/Door.h"
#include "game/doors/ItemKey.h"
#include "game/doors/KeyButton.h"
#include "game/ui/UIManager.h"
#include "game/zombies/BossDie.h"
#include "game/zombies/Enemy.h"

#include <algorithm>

namespace {
// Id 2 gives "key2" here and "keybool2" below. Save, Load and DeleteSave all build their names
// with this pair, so a change to either leaves existing saves unread.
std::string KeyName(int id) { return std::string(KeyManager::keyString) + std::to_string(id); }
std::string UsedName(int id) { return "keybool" + std::to_string(id); }
}  // namespace

void KeyManager::Awake() {
    if (!Claim(this)) {
        hf::Destroy(&gameObject());
        return;
    }
    // Enemy deaths are heard from Awake on, the pickup and door events only from Start.
    deadSub_ = Enemy::onDeadZombie.Subscribe([this](Enemy* enemy) { BossDead(enemy); });
    state_ = hf::DebugState("KeyManager", [this] {
        auto keys = nlohmann::json::array();
        for (const Key& k : currentKeys) keys.push_back({{"id", k.id}, {"description", k.description}, {"wasUsed", k.wasUsed}});
        return nlohmann::json{{"keys", keys}};
    });
    doorsState_ = hf::DebugState("doors", [this] {
        std::vector<Door*> doors;
        gameObject().scene().FindObjectsOfType(doors, true);
        auto out = nlohmann::json::array();
        for (const Door* d : doors) out.push_back({{"id", d->doorID}, {"isBlock", d->isBlock}, {"isOpen", d->isOpen}});
        return out;
    });
}

void KeyManager::Start() {
    // A rejected duplicate may still get here before its object is gone; it must not subscribe, or
    // each pickup would be handled twice.
    if (Instance() != this) return;
    takeSub_ = ItemKey::onTakeKey.Subscribe([this](glm::vec3 at, ItemKey* item) { TakeKey(at, item); });
    nearSub_ = Door::onNearDoor.Subscribe([this](Door* door) { NearDoor(door); });
    notNearSub_ = Door::onNotNearDoor.Subscribe([this](Door* door) { NotNearDoor(door); });
    openSub_ = UIManager::onOpenDoor.Subscribe([this] { TryOpen(); });
}

void KeyManager::OnDestroyed() {
    // The callbacks capture this, so they are dropped before the instance is given up.
    deadSub_.Reset();
    takeSub_.Reset();
    nearSub_.Reset();
    notNearSub_.Reset();
    openSub_.Reset();
    Release(this);
}

bool KeyManager::HasKey(const Door& door) const { return HasKey(door.doorID); }

bool KeyManager::HasKey(int doorID) const {
    // Used keys count as owned too, since their entries stay in the list.
    return std::any_of(currentKeys.begin(), currentKeys.end(), [doorID](const Key& k) { return k.id == doorID; });
}

// Removes the icon and marks the entry used without erasing it, so HasKey stays true for this
// door. A repeated use finds no icon and just sets the flag again.
void KeyManager::KeyWasUsed(const Door& door) {
    for (Key& k : currentKeys) {
        if (k.id != door.doorID) continue;
        UseKey(k);
        k.wasUsed = true;
    }
}

void KeyManager::UseKey(const Key& key) {
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        KeyButton* b = it->Get();
        if (!b || b->key.id != key.id) continue;
        hf::Destroy(&b->gameObject());
        // base() of a reverse iterator points one element past it, hence the step first: for the
        // last of three icons, it.base() is the end and next(it).base() is index 2. The loop must
        // end here, as erase invalidates its iterators.
        buttons.erase(std::next(it).base());
        Arrange();
        return;
    }
}

void KeyManager::DisplayKey(const Key& key) {
    auto* parent = hook.Get();
    // Without a template or a parent the key is still owned, only not shown.
    if (!keyButton || !parent) return;
    hf::GameObject* icon = hf::Resources::Instantiate(*keyButton, gameObject().scene(), &parent->transform());
    auto* button = icon ? icon->GetComponent<KeyButton>() : nullptr;
    if (!button) return;
    // Init stores a copy of the key in the icon, and UseKey later finds the icon by that id.
    button->Init(key, keySprite);
    buttons.emplace_back(button);
    Arrange();
}

// Lays the icons out from left to right by their current widths, each placed half its width past
// the running edge. Two icons 100 wide land at 50 and 160, since x moves from 0 to 110. An icon
// that is gone takes no room, so the row closes up.
void KeyManager::Arrange() {
    float x = 0.f;
    for (auto& h : buttons) {
        KeyButton* b = h.Get();
        auto* w = b ? b->button.Get() : nullptr;
        if (!w) continue;
        w->layout.anchoredPosition = {x + 0.5f * w->layout.sizeDelta.x, 0.f};
        x += w->layout.sizeDelta.x + IconGap;
    }
}

// Toggles the door whose zone was entered last. Keys are not checked here.
void KeyManager::TryOpen() {
    Door* door = currentdoor.Get();
    if (!door) return;
    if (door->isOpen) door->CloseDoor();
    else door->OpenDoors();
}

void KeyManager::NearDoor(Door* door) {
    currentdoor = door;
    onDoorReady.Raise(true);
}

void KeyManager::NotNearDoor(Door* door) {
    // Where zones overlap, door B can be entered before door A is left. The exit from A must not
    // then clear B.
    if (currentdoor.Get() == door) currentdoor.Reset();
    onDoorReady.Raise(false);
}

void KeyManager::TakeKey(glm::vec3, ItemKey* item) {
    if (!canTake || !item || item->IsOwned()) return;
    canTake = false;
    // The wait starts before the duplicate check, so a second copy of an owned key uses up this
    // frame's pickup as well.
    StartRoutine(Waiter());
    // The id and description are copied out first, because Owned asks for the item's object to be
    // destroyed.
    const Key key{item->keyId, item->description, false};
    // A second copy of an owned key goes without a sound or an icon; the first is never lost.
    item->Owned();
    if (HasKey(key)) return;
    currentKeys.push_back(key);
    // The key is already stored, so a missing source or clip costs only the sound.
    if (auto* source = audioSource.Get())
        if (auto clip = FindSound(services_, takeClip)) source->PlayOneShot(std::move(clip));
    DisplayKey(key);
}

hf::Routine KeyManager::Waiter() {
    co_await hf::NextFrame();
    canTake = true;
}

void KeyManager::BossDead(Enemy* enemy) {
    // HasKey looks at owned keys, not at ones lying in the world, so two bosses killed before a
    // pickup drop two keys. TakeKey then stores only the first.
    if (!enemy || !enemy->gameObject().GetComponent<BossDie>() || HasKey(GreenhouseKeyId) || !keyTemplate) return;
    hf::GameObject* o = hf::Resources::Instantiate(*keyTemplate, gameObject().scene());
    if (!o) return;
    std::uniform_real_distribution<float> angle(0.f, 360.f);
    // Each declarator is finished before the next begins, so the three draws are taken in the
    // order x, y, z.
    const float x = angle(spin_), y = angle(spin_), z = angle(spin_);
    o->transform().SetPosition(enemy->transform().position());
    o->transform().SetEulerAngles({x, y, z});
    if (auto* body = o->GetComponent<hf::Rigidbody>()) body->AddImpulse({0.f, DropImpulse, 0.f});
    if (auto* item = o->GetComponent<ItemKey>()) {
        // These replace whatever the template carries. The description must be longer than one
        // character, or Load would not take the key back.
        item->keyId = GreenhouseKeyId;
        item->description = GreenhouseKeyDescription;
    }
}

// Writes the owned keys only; saved names of other ids are left as they were.
void KeyManager::Save() {
    for (const Key& k : currentKeys) {
        SaveData::SetString(KeyName(k.id), k.description);
        SaveData::SetBool(UsedName(k.id), k.wasUsed);
        hf::Log::Info(KeyName(k.id) + k.description);
    }
}

// Keys come back in ascending id order, whatever order they were picked up in. Ids already in the
// list are skipped, so loading over a running game does not double them or their icons.
void KeyManager::Load() {
    std::vector<Key> loaded;
    for (int id = 0; id <= Key::MaxId; ++id) {
        const std::string text = SaveData::GetString(KeyName(id));
        hf::Log::Info("tryfindKey" + KeyName(id) + text + text);
        const bool used = SaveData::GetBool(UsedName(id));
        // A description of one character or none is no key.
        if (text.size() > 1 && !HasKey(id)) loaded.push_back({id, text, used});
    }
    for (const Key& k : loaded) {
        currentKeys.push_back(k);
        if (!k.wasUsed) DisplayKey(k);
    }
}

// Clears the names of every id in range, owned or not. The keys in memory stay, so a later Save
// writes them again.
void KeyManager::DeleteSave() {
    for (int id = 0; id <= Key::MaxId; ++id) {
        SaveData::Delete(KeyName(id));
        SaveData::Delete(UsedName(id));
    }
}
