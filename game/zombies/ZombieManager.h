#pragma once
// The night waves: at each night after the first, zombies come out of the spawn points open by
// then, at random intervals and never more than the wave allows at once; when the whole wave is
// dead the night's bosses follow, and when they fall too the wave is destroyed.
#include "engine/core/Component.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/core/pool/Singleton.h"
#include "game/zombies/ZombieContent.h"

#include <functional>
#include <vector>

namespace Develop::Utils::Pool {
class ObjectPool;
}
namespace hf {
class GameObject;
class Text;
struct Template;
}  // namespace hf
class Enemy;

class ZombieManager final : public hf::Component, public SingleInstance<ZombieManager> {
public:
    static constexpr int BodyGuardExtra = 5;        // zombies more while a bodyguard is hired
    static constexpr float ClearCheckInterval = 2.f; // s between looks at the live list
    static constexpr float BossDelay = 10.f;         // s before each boss
    static constexpr float BossAngryTime = 180.f;    // s a boss pursues before it patrols
    static constexpr float EarlyBossHealth = 0.3f;   // Xhealth of a lone boss before night 5
    // Far past any night a game reaches; keeps a wave's counts and multipliers finite.
    static constexpr int MaxNight = 100000;
    static constexpr int LateNight = 5;              // from this night on: every template, any lone boss, full health
    // A lone boss comes out at spawn point i from night BossPointFromNight[i] on.
    static constexpr int BossPointFromNight[] = {0, 5, 11, 16};

    static inline int curNumberDeadZombie = 0;
    // Whether a bodyguard is hired now; the scene asks the roster, which the zombies do not know.
    std::function<bool()> hasBodyGuard;
    static inline hf::Event<> onWaveIsDestroyd{"ZombieManager.onWaveIsDestroyd"};
    static constexpr const char* LeftPattern = "Zombies left: {0}";

    struct SpawnPlace {
        hf::Handle<hf::GameObject> point;
        int openFromNight = 0;  // the first night whose wave may use it
    };
    std::vector<SpawnPlace> spawnPoint;            // in order
    std::vector<hf::Handle<Enemy>> enemyes;        // zombies and bosses of the wave alive now
    std::vector<const hf::Template*> enemyTemplates;
    std::vector<const hf::Template*> bossTemplates;
    WavesData waves;
    // The night's banner: how many of the wave and its bosses are still to kill.
    hf::Handle<hf::GameObject> waveMessage;
    hf::Handle<hf::Text> waveText;

    int countOnField = 0;
    int fullcount = 0;
    float Xhealth = 1.f;
    float Xdamage = 1.f;
    float minTime = 0.f;
    float maxTime = 0.f;
    float firstAngrytime = 0.f;
    int currentcount = 0;
    int curNumberWave = 0;  // the night whose wave runs or ran last; night 0 leaves it

    void StartWave(int numberOfWave);
    void DeadEnemy(Enemy* enemy);
    void WaveReady();
    void Agry();

    // The spawn points open on night n, and the templates its zombies are drawn from.
    int OpenSpawnPoints(int night) const;
    int TemplateCount(int night) const;
    int BossPoint(int night) const;

    void Inject(hf::Services& services) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    hf::Routine Spawn();
    hf::Routine WaveEnd();
    hf::Routine WaitForClearField();
    Enemy* Take(const hf::Template& prototype, int pointIndex);
    int LiveCount();
    void ShowLeft();
    void Finish();

    hf::Handle<Develop::Utils::Pool::ObjectPool> _pool;
    int bossesToCome_ = 0;
    hf::Subscription nightSub_, deadSub_;
    hf::DebugState state_, zombiesState_;
    std::vector<hf::DevCommand> commands_;
};
