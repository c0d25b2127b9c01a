#include "game/survival/SurvivalModeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "game/core/pool/ObjectPool.h"
#include "game/survival/CollectibleItemSpawner.h"
#include "game/survival/SurvivalModeZonePoint.h"
#include "game/zombies/Enemy.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Managers {

namespace {
// Frame times summed in floats fall a hair short of the times they add up to.
constexpr float kTimeTolerance = 1e-4f;  // s
}  // namespace

void SurvivalModeManager::Inject(hf::Services& services) { Construct(services.Resolve<Develop::Utils::Pool::ObjectPool>()); }

void SurvivalModeManager::Start() {
    Singleton::Start();
    if (Instance() != this) return;
    _progress = 0.f;
    dice_ = hf::RandomStream(DiceSalt);
    deadSub_ = Enemy::onDeadZombie.Subscribe([this](Enemy* enemy) {
        if (enemy && enemy->_isFromSurvivalMode && enemy->_survivalModeManager.Get() == this) EnemyKilled();
    });
    state_ = hf::DebugState("SurvivalModeManager", [this] {
        const SurvivalModeZonePoint* zone = _zonePoint.Get();
        return nlohmann::json{{"ModeStarted", _modeStarted},
                              {"IsLevelPassed", zone && zone->IsLevelPassed()},
                              {"_numberEnemies", _numberEnemies},
                              {"waveIndex", _waveIndex},
                              {"rewardItemsLeft", _itemSpawner ? _itemSpawner->ItemsLeft() : 0}};
    });
}

int SurvivalModeManager::GetTotalNumberEnemies() const {
    int total = 0;
    for (const auto& wave : _levelData.LevelWavesData()) {
        total += wave.TotalEnemyCount;
        for (const auto& timed : wave.TimedEnemies) total += timed.Count;
    }
    return total;
}

void SurvivalModeManager::StartSpawn() {
    _modeStarted = true;
    _numberEnemies += GetTotalNumberEnemies();
    _overrun = 0.f;
    runCts_ = hf::CancellationSource();
    StartRoutine(RunLevel(), runCts_.Token());
}

hf::Routine SurvivalModeManager::RunLevel() {
    const auto waves = _levelData.LevelWavesData();
    for (std::size_t i = 0; i < waves.size(); ++i) {
        _waveIndex = static_cast<int>(i);
        hf::Log::Info("survival: wave " + std::to_string(i + 1) + " of " + std::to_string(waves.size()));
        _waveCts = hf::CancellationSource();
        co_await SpawnWave(waves[i]);
        // Its spawner stops; the zombies already out stay.
        _waveCts.Cancel();
    }
    _waveIndex = -1;
}

hf::Routine SurvivalModeManager::SpawnWave(Develop::Data::WavesData wave) {
    _progress = 0.f;
    // The spawner keeps the wave's time itself and ends with it, so nothing it counted is left
    // out when a long frame steps over the end.
    co_await SpawnTimedWave(std::move(wave), _waveCts.Token());
}

hf::Routine SurvivalModeManager::SpawnTimedWave(Develop::Data::WavesData wave, hf::CancellationToken cancellation) {
    auto timed = wave.TimedEnemies;
    std::stable_sort(timed.begin(), timed.end(),
                     [](const Develop::Data::TimedEnemy& a, const Develop::Data::TimedEnemy& b) { return a.SpawnTime < b.SpawnTime; });
    std::size_t nextTimed = 0;
    int spawned = 0;
    float elapsed = _overrun;
    for (;;) {
        if (cancellation.IsCancelled()) co_return;
        const bool over = elapsed + kTimeTolerance >= wave.Duration;
        _progress = wave.Duration > 0.f ? std::min(elapsed / wave.Duration, 1.f) : 1.f;
        // Regular zombies at 0, interval, 2 x interval... from the wave's start, on the wave's own
        // clock: a late frame brings every one that is due, and the wave's end brings the rest.
        while (spawned < wave.TotalEnemyCount && (over || elapsed + kTimeTolerance >= wave.RegularSpawnTime(spawned))) {
            SpawnRegular();
            ++spawned;
        }
        while (nextTimed < timed.size() && (over || timed[nextTimed].SpawnTime <= elapsed + kTimeTolerance)) {
            for (int i = 0; i < timed[nextTimed].Count; ++i) SpawnAtRandomPoint(timed[nextTimed].Enemy);
            ++nextTimed;
        }
        if (over) break;
        co_await hf::NextFrame();
        elapsed += hf::Time::Current().deltaTime;
    }
    _overrun = std::max(0.f, elapsed - wave.Duration);
}

void SurvivalModeManager::SpawnRegular() {
    const auto& templates = _levelData.EnemyTemplates();
    SpawnAtRandomPoint(templates.empty() ? nullptr : templates[static_cast<std::size_t>(dice_.Range(0, static_cast<int>(templates.size())))]);
}

void SurvivalModeManager::SpawnAtRandomPoint(const hf::Template* prototype) {
    hf::GameObject* point = nullptr;
    if (!_spawnPoints.empty()) point = _spawnPoints[static_cast<std::size_t>(dice_.Range(0, static_cast<int>(_spawnPoints.size())))].Get();
    if (prototype && point && SpawnEnemy(*prototype, *point)) return;
    // A zombie that cannot come must not hold the run open for ever.
    hf::Log::Warning("survival: a zombie of the run could not be spawned (no template, spawn point or pool); it is counted as killed");
    EnemyKilled();
}

Enemy* SurvivalModeManager::SpawnEnemy(const hf::Template& prototype, hf::GameObject& point) {
    if (!_pool) return nullptr;
    Enemy* enemy = _pool->Get<Enemy>(prototype, &point.transform(), true);
    if (!enemy) return nullptr;
    auto& t = enemy->transform();
    t.localPosition = glm::vec3(0.f);
    const glm::vec3 from = point.transform().position();
    const glm::vec3 to = _player ? _player->transform().position() : from;
    const float yaw = glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
    t.SetEulerAngles({0.f, glm::length(glm::vec2(to.x - from.x, to.z - from.z)) > 1e-3f ? yaw : 0.f, 0.f});
    enemy->Setup(EnemyHealth, EnemyDamage, AngryTime);
    enemy->_isFromSurvivalMode = true;
    enemy->_survivalModeManager = this;
    return enemy;
}

void SurvivalModeManager::EnemyKilled() {
    if (!_modeStarted) return;
    _numberEnemies -= 1;
    if (_numberEnemies > 0) return;
    _numberEnemies = 0;
    _modeStarted = false;
    // Everything counted has come, so what is left of the last wave is only its clock; ended now,
    // it cannot reach into a run started before it would have run out.
    runCts_.Cancel();
    _waveCts.Cancel();
    _waveIndex = -1;
    hf::Log::Info("survival: the level is passed");
    OnLevelPassed.Raise();
    SpawnRewards();
}

void SurvivalModeManager::SpawnRewards() {
    auto* spawner = _itemSpawner.Get();
    auto* point = _collectibleSpawnPoint.Get();
    if (!spawner || !point) return;
    for (const auto& reward : _levelData.Rewards()) spawner->Initialize(reward, point->transform());
}

}  // namespace Managers
