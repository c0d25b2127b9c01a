#pragma once
// A door of the farm. Its leaf follows the animator's "Open"; a teammate passing through opens
// it with its sound, and it closes itself behind him 6 s later, locked or not. What the player
// does with doors and keys is the keys' business.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

namespace hf {
class Animator;
class AudioSource;
}  // namespace hf

class Door final : public hf::Component {
public:
    static constexpr float BotCloseDelay = 6.f;  // s
    static constexpr const char* OpenParameter = "Open";

    int doorID = 0;
    bool isNeedKey = false;
    bool isBlock = false;
    bool wasUnblock = false;
    bool isOpen = false;  // as the player sees it
    bool isIndicate = false;
    hf::Animator* anim = nullptr;       // part of this door
    hf::AudioSource* audio = nullptr;   // part of this door
    std::string openDoor, closeDoor;    // sounds

    void OpenDoorByBot();
    void ClosenDoorByBot();

    void Inject(hf::Services& services) override { services_ = &services; }

private:
    void Play(const std::string& clip);
    hf::Routine CloseLater();
    hf::Services* services_ = nullptr;
};
