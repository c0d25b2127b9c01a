#pragma once
// A door with a zone round it. In the zone the door is outlined and the HUD offers its button,
// which opens and closes it. A locked door answers with a sound, its barrier and a message until
// the player walks up with its key, which unlocks it for good.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace hf {
class AudioSource;
class Collider;
class GameObject;
class Services;
}  // namespace hf

class Door final : public hf::Component {
public:
    static constexpr float BotCloseDelay = 6.f;  // s a teammate leaves the door open

    static inline hf::Event<Door*> onNearDoor{"Door.onNearDoor"};
    static inline hf::Event<Door*> onNotNearDoor{"Door.onNotNearDoor"};
    static inline hf::Event<> onCheckBlockDoor{"Door.onCheckBlockDoor"};

    int doorID = 0;
    bool isNeedKey = false;
    bool isBlock = false;
    bool wasUnblock = false;
    bool isOpen = false;  // as the player left it
    bool isIndicate = false;
    std::vector<hf::Handle<hf::Component>> outlines;
    // The leaf turns on its hinge; shut, its collider closes the doorway.
    hf::Handle<hf::GameObject> hinge;
    hf::Handle<hf::Collider> leafCollider;
    float openAngle = -100.f;  // degrees about the vertical
    hf::Handle<hf::AudioSource> audio;
    std::string openDoor, closeDoor, unlockDoor, blockDoor;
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

    void Inject(hf::Services& s) override { services_ = &s; }
    void Start() override;
    void OnTriggerEnter(hf::Collider& other) override;
    void OnTriggerStay(hf::Collider& other) override;
    void OnTriggerExit(hf::Collider& other) override;

private:
    void SetLeaf(bool open);
    void Play(const std::string& clip);
    hf::Routine BotPassage();
    hf::Services* services_ = nullptr;
    bool leafOpen_ = false;
    bool bountyShown_ = false;
    hf::RoutineId bot_ = 0;
};
