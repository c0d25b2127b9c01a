#pragma once
// The player's keys: every key ever picked up (saved as "key"+id and "keybool"+id for ids 0 to
// 19), their HUD icons until used, the door whose zone the player is in, and the greenhouse key
// a dead boss drops while the player has none.
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "game/core/Saver.h"
#include "game/core/pool/Singleton.h"
#include "game/doors/Key.h"

#include <glm/glm.hpp>

#include <random>
#include <string>
#include <vector>

namespace hf {
class AudioSource;
class GameObject;
}  // namespace hf
class Door;
class Enemy;
class ItemKey;
class KeyButton;

class KeyManager final : public Saver, public SingleInstance<KeyManager> {
public:
    static constexpr const char* keyString = "key";
    static constexpr int GreenhouseKeyId = 2;
    static constexpr const char* GreenhouseKeyDescription = "Key for greenhouse";
    static constexpr float DropImpulse = 1.f;
    static constexpr float IconGap = 10.f;  // between two key icons on the HUD

    static inline hf::Event<bool> onDoorReady{"KeyManager.onDoorReady"};

    std::vector<Key> currentKeys;  // in pick-up order, used ones too
    std::vector<hf::Handle<KeyButton>> buttons;
    hf::Handle<Door> currentdoor;
    bool canTake = true;  // one pickup a frame
    const hf::Template* keyTemplate = nullptr;  // what a boss drops
    const hf::Template* keyButton = nullptr;    // a HUD icon
    hf::Handle<hf::GameObject> hook;
    std::string keySprite;
    hf::Handle<hf::AudioSource> audioSource;
    std::string takeClip;

    bool HasKey(const Door& door) const;
    bool HasKey(int doorID) const;
    bool HasKey(const Key& key) const { return HasKey(key.id); }
    void KeyWasUsed(const Door& door);
    void UseKey(const Key& key);
    void DisplayKey(const Key& key);
    void TryOpen();
    void NearDoor(Door* door);
    void NotNearDoor(Door* door);
    void TakeKey(glm::vec3 position, ItemKey* item);
    void BossDead(Enemy* enemy);

    void Save() override;
    void Load() override;
    void DeleteSave() override;

    void Inject(hf::Services& services) override { services_ = &services; }
    void Awake() override;
    void Start() override;

private:
    void OnDestroyed() override;
    hf::Routine Waiter();
    void Arrange();
    hf::Services* services_ = nullptr;
    // The dropped key's spin draws from its own stream, leaving the game's draws where they were.
    std::mt19937 spin_{0x6b657973u};
    hf::Subscription deadSub_, takeSub_, nearSub_, notNearSub_, openSub_;
    hf::DebugState state_, doorsState_;
};
