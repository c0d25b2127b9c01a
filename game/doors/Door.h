#pragma once
// A door with a zone round it. Its leaf follows the animator's "Open". In the zone the door is
// outlined and the HUD offers its button, which opens and closes it. A locked door answers with a
// sound, its barrier and a message until the player walks up with its key, which unlocks it for
// good. A teammate passing through opens the leaf and it closes itself 6 s later, locked or not.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace hf {
class Animator;
class AudioSource;
class Collider;
class GameObject;
}  // namespace hf

class Door final : public hf::Component {
public:
    static constexpr float BotCloseDelay = 6.f;  // s a teammate leaves the door open
    static constexpr const char* OpenParameter = "Open";

    static inline hf::Event<Door*> onNearDoor{"Door.onNearDoor"};
    static inline hf::Event<Door*> onNotNearDoor{"Door.onNotNearDoor"};
    static inline hf::Event<> onCheckBlockDoor{"Door.onCheckBlockDoor"};

    int doorID = 0;
    bool isNeedKey = false;
    bool isBlock = false;
    bool wasUnblock = false;
    bool isOpen = false;  // as the player sees it
    bool isIndicate = false;
    std::vector<hf::Handle<hf::Component>> outlines;
    hf::Animator* anim = nullptr;      // part of this door
    hf::AudioSource* audio = nullptr;  // part of this door
    // Shut, it closes the doorway; a gate of rails has none.
    hf::Handle<hf::Collider> leafCollider;
    std::string openDoor, closeDoor, unlockDoor, blockDoor;  // sounds
    hf::Handle<hf::GameObject> blockObject, unblockObject;
    // What the first opening of a locked kind of door shows inside.
    std::vector<hf::Handle<hf::GameObject>> bounty;
    hf::Event<> OnShowBounty{"Door.OnShowBounty"};

    void Indicate();
    void StopIndicate();
    void UnBlockDoor();
    void BlockDoor() { isBlock = true; }
    void OpenDoors();
    void CloseDoor();
    void CheckBlockDoor();
    void OpenDoorByBot();
    void ClosenDoorByBot();
    bool LeafOpen() const { return leafOpen_; }

    void Inject(hf::Services& services) override { services_ = &services; }
    void Start() override;
    void OnTriggerEnter(hf::Collider& other) override;
    void OnTriggerStay(hf::Collider& other) override;
    void OnTriggerExit(hf::Collider& other) override;

private:
    void SetLeaf(bool open);
    void Play(const std::string& clip);
    hf::Routine CloseLater();
    hf::Services* services_ = nullptr;
    bool leafOpen_ = false;
    bool bountyShown_ = false;
    hf::RoutineId bot_ = 0;
};
