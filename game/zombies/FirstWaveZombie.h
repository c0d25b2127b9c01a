#pragma once
// The scripted first battle of a new game: groups of weak zombies fought one after another, a
// kill counter on screen, and an AKM lent from the second group to the last kill. Its end
// restores the clock's normal rate.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <vector>

namespace hf {
class GameObject;
class Text;
}  // namespace hf
class Enemy;
class FirstWaveData;

class FirstWaveZombie final : public hf::Component {
public:
    static constexpr float Xhealth = 0.1f;     // a tenth of the kind's health and bite
    static constexpr float Xdamage = 0.1f;
    static constexpr float AngryTime = 100.f;  // s before they patrol
    static constexpr const char* CounterPattern = "Kill {0} zombies";

    static inline hf::Event<> onFinishFirstWave{"FirstWaveZombie.onFinishFirstWave"};

    hf::Event<> onClearZombie{"FirstWaveZombie.onClearZombie"};
    std::vector<hf::Handle<FirstWaveData>> waveObjects;
    std::vector<hf::Handle<Enemy>> curwave;
    int wavenumber = 0;
    int maxCount = 11;  // zombies still to kill in the whole battle
    hf::Handle<hf::GameObject> protectMessage, welldoneMessage;
    hf::Handle<hf::Text> protectText;

    void Start() override;

private:
    void StartGroup(int index);
    void KillZombie(Enemy* enemy);
    void CheckGroup();
    hf::Subscription deadSub_;
};
