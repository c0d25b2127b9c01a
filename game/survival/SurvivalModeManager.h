#pragma once
// The forest run: counts every zombie of the level, brings its waves out of the forest's spawn
// points one after another, hears each death of its own zombies, and when the last one falls
// announces the pass and hands out the rewards.
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "game/core/pool/Singleton.h"
#include "game/survival/LevelData.h"

#include <vector>

namespace Develop::Utils::Pool {
class ObjectPool;
}
namespace hf {
class GameObject;
}
class Enemy;

namespace Managers {

class CollectibleItemSpawner;
class SurvivalModeZonePoint;

class SurvivalModeManager final : public Singleton<SurvivalModeManager> {
public:
    static constexpr float EnemyHealth = 0.5f;  // share of the kind's health and bite
    static constexpr float EnemyDamage = 0.5f;
    static constexpr float AngryTime = 90.f;    // s a zombie of the run pursues before it patrols
    static constexpr std::uint32_t DiceSalt = 0x666f7265u;

    hf::Event<> OnLevelPassed{"SurvivalModeManager.OnLevelPassed"};

    Develop::Data::LevelData _levelData;
    std::vector<hf::Handle<hf::GameObject>> _spawnPoints;
    hf::Handle<hf::GameObject> _player;  // zombies come out facing it
    hf::Handle<CollectibleItemSpawner> _itemSpawner;
    hf::Handle<hf::GameObject> _collectibleSpawnPoint;
    hf::Handle<SurvivalModeZonePoint> _zonePoint;  // for the state dump only

    void Construct(Develop::Utils::Pool::ObjectPool* pool) { _pool = pool; }

    bool ModeStarted() const { return _modeStarted; }
    int NumberEnemies() const { return _numberEnemies; }
    int WaveIndex() const { return _waveIndex; }  // the wave running now, -1 between runs
    float Progress() const { return _progress; }

    // Starts the whole level and returns at once.
    void StartSpawn();
    void EnemyKilled();
    int GetTotalNumberEnemies() const;
    Enemy* SpawnEnemy(const hf::Template& prototype, hf::GameObject& point);
    void SpawnRewards();

    void Inject(hf::Services& services) override;
    void Start() override;

private:
    hf::Routine RunLevel();
    hf::Routine SpawnWave(Develop::Data::WavesData wave);
    hf::Routine SpawnTimedWave(Develop::Data::WavesData wave, hf::CancellationToken cancellation);
    void SpawnRegular();
    void SpawnAtRandomPoint(const hf::Template* prototype);

    Develop::Utils::Pool::ObjectPool* _pool = nullptr;
    bool _modeStarted = false;
    int _numberEnemies = 0;
    int _waveIndex = -1;
    float _progress = 1.f;
    // s the last wave ran past its end in its last frame; the next wave has had them already.
    float _overrun = 0.f;
    hf::CancellationSource _waveCts;
    hf::CancellationSource runCts_;  // the level runner of the run under way
    hf::RandomStream dice_;          // the forest's own, so a run moves no one else's draws
    hf::Subscription deadSub_;
    hf::DebugState state_;
};

}  // namespace Managers
