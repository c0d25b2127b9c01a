/*
 * Runs a night's wave as a chain of coroutines. StartWave sets the counters, Spawn takes zombies
 * from the pool until the wave's number is used up, and WaveEnd waits for the field to clear,
 * brings the bosses, waits again and calls Finish. The night event sets it going, while enemyes
 * holds those still alive and feeds both the limit on the field and the banner. Debug states and
 * commands show the same figures and trigger the same steps by hand.
 */
#include "game/zombies/ZombieManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/clock/DayNightManager.h"
#include "game/core/pool/ObjectPool.h"
#include "game/services/AnalyticsEventsManager.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/EnemyHealth.h"
#include "game/zombies/EnemyModel.h"

#include <algorithm>
#include <string>

namespace {
nlohmann::json Vec(const glm::vec3& v) { return {v.x, v.y, v.z}; }
}  // namespace

void ZombieManager::Inject(hf::Services& services) { _pool = services.Resolve<Develop::Utils::Pool::ObjectPool>(); }

void ZombieManager::Awake() {
    // Only one manager may hold the instance; a later one removes its whole game object.
    if (!Claim(this)) {
        hf::Destroy(&gameObject());
        return;
    }
}

void ZombieManager::OnDestroy() {
    Release(this);
}

void ZombieManager::Start() {
    // Without this check a manager that lost the claim would subscribe as well, and each night
    // would start its wave twice.
    if (Instance() != this) return;
    nightSub_ = DayNightManager::onNightIsComing.Subscribe([this](int night) { StartWave(night); });
    deadSub_ = Enemy::onDeadZombie.Subscribe([this](Enemy* enemy) { DeadEnemy(enemy); });
    state_ = hf::DebugState("ZombieManager", [this] {
        return nlohmann::json{{"curNumberWave", curNumberWave},     {"curnumberOfWave", curNumberWave},
                              {"currentcount", currentcount},       {"fullcount", fullcount},
                              {"countOnField", countOnField},       {"live", LiveCount()},
                              {"curNumberDeadZombie", curNumberDeadZombie}};
    });
    zombiesState_ = hf::DebugState("zombies", [this] {
        std::vector<Enemy*> all;
        gameObject().scene().FindObjectsOfType(all);
        auto list = nlohmann::json::array();
        for (Enemy* e : all) {
            const EnemyHealth* health = e->health();
            const hf::Collider* head = health ? health->headCollider : nullptr;
            const glm::vec3 p = e->transform().position();
            nlohmann::json entry;
            entry["name"] = e->gameObject().name;
            entry["kind"] = e->enemyModel ? e->enemyModel->kind : std::string();
            entry["position"] = Vec(p);
            entry["headPosition"] = head ? Vec(head->transform().position()) : nlohmann::json(nullptr);
            entry["heath"] = health ? health->heath : 0.f;
            entry["behaviour"] = e->BehaviourName();
            entry["isDead"] = e->isDead;
            list.push_back(std::move(entry));
        }
        return list;
    });
    commands_.emplace_back("ZombieManager.StartWave", [this](const std::vector<hf::CommandArg>& args, std::string& error) {
        int night = 0;
        if (args.size() != 1 || !hf::ArgInt(args, 0, 0, MaxNight, night, error)) {
            // ArgInt is not reached when the number of arguments is wrong, so error is still empty
            // and the usage line fills it in; a message already there is kept.
            if (error.empty()) error = "usage: command ZombieManager.StartWave NIGHT";
            return false;
        }
        StartWave(night);
        return true;
    });
    commands_.emplace_back("ZombieManager.WaveReady", hf::DevCommand::NoArgs([this] { WaveReady(); }));
    commands_.emplace_back("ZombieManager.Agry", hf::DevCommand::NoArgs([this] { Agry(); }));
}

// Spawn uses this count as the exclusive upper end of a random index, so spawnPoint must be sorted
// by openFromNight. Places opening on nights 0, 0 and 5 give 2 on night 3, which means indexes 0
// and 1.
int ZombieManager::OpenSpawnPoints(int night) const {
    return static_cast<int>(std::count_if(spawnPoint.begin(), spawnPoint.end(),
                                          [night](const SpawnPlace& p) { return p.openFromNight <= night; }));
}

// Three templates give 2 before night 5 and 3 from then on, while a single one is used on any
// night. An empty list still gives 1 on early nights, so the caller has to check for that before
// drawing.
int ZombieManager::TemplateCount(int night) const {
    const int all = static_cast<int>(enemyTemplates.size());
    return night < LateNight ? std::max(1, all - 1) : all;
}

// The last threshold reached wins: night 12 has passed 0, 5 and 11, so the index is 2. It is then
// held to the points there are, 1 when there are two; with no points at all it is -1, which Take
// refuses.
int ZombieManager::BossPoint(int night) const {
    int index = 0;
    for (int i = 0; i < static_cast<int>(std::size(BossPointFromNight)); ++i)
        if (night >= BossPointFromNight[i]) index = i;
    return std::min(index, static_cast<int>(spawnPoint.size()) - 1);
}

void ZombieManager::StartWave(int numberOfWave) {
    // Night 0 is the first battle's, or passes quietly in a game saved before it.
    if (numberOfWave == 0) return;
    curNumberWave = numberOfWave;
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onWaveStart.Raise(numberOfWave);
    currentcount = 0;
    const WaveData w = waves.ForNight(numberOfWave);
    countOnField = w.countOnField;
    // The function may be unset, and calling an empty std::function throws, so that is tested
    // first.
    const bool guarded = hasBodyGuard && hasBodyGuard();
    fullcount = w.fullcountOfWave + (guarded ? BodyGuardExtra : 0);
    Xhealth = w.Xhealth;
    Xdamage = w.Xdamage;
    minTime = w.timeBetweenSpawn.x;
    maxTime = w.timeBetweenSpawn.y;
    firstAngrytime = w.timeofFirstAgry;
    // Takes the size of the whole wave, with the bodyguard's extra zombies and without the bosses.
    curNumberDeadZombie = fullcount;
    bossesToCome_ = !w.isHasBoss ? 0 : w.countofBoos == 1 ? 1 : std::max(0, w.countofBoos);
    if (auto* m = waveMessage.Get()) m->SetActive(true);
    ShowLeft();
    StartRoutine(Spawn());
    hf::Log::Info(std::to_string(numberOfWave) + "   wave");
}

void ZombieManager::DeadEnemy(Enemy* enemy) {
    // The death event also reports enemies that are not in this wave's list; those leave the
    // banner as it is.
    if (std::erase_if(enemyes, [enemy](const hf::Handle<Enemy>& h) { return h.Get() == enemy; }) > 0) ShowLeft();
}

void ZombieManager::ShowLeft() {
    // Not yet out, plus bosses to come, plus alive: with 10 in the wave, 6 already out, 1 boss due
    // and 3 standing, it shows 4 + 1 + 3 = 8.
    const int left = std::max(0, fullcount - currentcount) + std::max(0, bossesToCome_) + LiveCount();
    if (auto* t = waveText.Get()) t->text = hf::Format(LeftPattern, left);
}

// Counting also drops the handles whose enemy no longer exists, so the size is that of the living.
int ZombieManager::LiveCount() {
    std::erase_if(enemyes, [](const hf::Handle<Enemy>& h) { return !h; });
    return static_cast<int>(enemyes.size());
}

// Gives null when the pool is missing, the index is out of range or the point's object is gone.
// Callers must test the result before setting the enemy up.
Enemy* ZombieManager::Take(const hf::Template& prototype, int pointIndex) {
    auto* pool = _pool.Get();
    if (!pool || pointIndex < 0 || pointIndex >= static_cast<int>(spawnPoint.size())) return nullptr;
    hf::GameObject* point = spawnPoint[static_cast<std::size_t>(pointIndex)].point.Get();
    if (!point) return nullptr;
    return pool->Get<Enemy>(prototype, &point->transform(), true);
}

hf::Routine ZombieManager::Spawn() {
    for (;;) {
        if (currentcount >= fullcount) {
            StartRoutine(WaveEnd());
            co_return;
        }
        if (LiveCount() < countOnField && !enemyTemplates.empty()) {
            // Counted before Take is tried, so a place is used up even when no zombie comes out
            // and the loop still reaches its end.
            ++currentcount;
            const int night = curNumberWave;
            const auto* prototype = enemyTemplates[static_cast<std::size_t>(hf::Random::Range(0, TemplateCount(night)))];
            if (Enemy* e = Take(*prototype, hf::Random::Range(0, OpenSpawnPoints(night)))) {
                e->Setup(Xhealth, Xdamage, firstAngrytime);
                enemyes.emplace_back(e);
            }
        }
        co_await hf::WaitSeconds(hf::Random::Range(minTime, maxTime));
    }
}

void ZombieManager::WaveReady() { StartRoutine(WaveEnd()); }

void ZombieManager::Agry() {
    for (auto& h : enemyes)
        if (auto* e = h.Get()) e->ChasePlayer();
}

// Looks again every 2 seconds rather than listening for deaths; returns without waiting when the
// field is already empty.
hf::Routine ZombieManager::WaitForClearField() {
    while (LiveCount() > 0) co_await hf::WaitSeconds(ClearCheckInterval);
}

hf::Routine ZombieManager::WaveEnd() {
    co_await WaitForClearField();
    const int night = curNumberWave;
    const WaveData w = waves.ForNight(night);
    if (w.isHasBoss && !bossTemplates.empty() && !spawnPoint.empty()) {
        const int count = static_cast<int>(bossTemplates.size());
        if (w.countofBoos == 1) {
            // Before night 5 the lone boss is the second template, or the first when there is just
            // one; later it is drawn from all of them.
            const int index = night < LateNight ? std::min(1, count - 1) : hf::Random::Range(0, count);
            co_await hf::WaitSeconds(BossDelay);
            if (Enemy* boss = Take(*bossTemplates[static_cast<std::size_t>(index)], BossPoint(night))) {
                // Bosses do not take the night's multipliers: health and damage are 1, except 0.3
                // health for a lone boss before night 5.
                boss->Setup(night < LateNight ? EarlyBossHealth : 1.f, 1.f, BossAngryTime);
                enemyes.emplace_back(boss);
            }
            // Lowered only once the boss is listed, so the banner's total holds: 1 to come and 0
            // alive becomes 0 and 1. If Take gave nothing, the total falls by one instead.
            --bossesToCome_;
            ShowLeft();
        } else {
            for (int i = 0; i < w.countofBoos; ++i) {
                co_await hf::WaitSeconds(BossDelay);
                // Several bosses go through the templates in turn: with two templates, five bosses
                // use 0, 1, 0, 1, 0. Their spawn point is drawn from the whole list, including
                // points not yet open to zombies.
                const auto* prototype = bossTemplates[static_cast<std::size_t>(i % count)];
                if (Enemy* boss = Take(*prototype, hf::Random::Range(0, static_cast<int>(spawnPoint.size())))) {
                    boss->Setup(1.f, 1.f, BossAngryTime);
                    enemyes.emplace_back(boss);
                }
                --bossesToCome_;
                ShowLeft();
            }
        }
        co_await WaitForClearField();
    }
    Finish();
}

void ZombieManager::Finish() {
    // The count can still be above zero when the night called for bosses but there were no
    // templates or points for them.
    bossesToCome_ = 0;
    if (auto* m = waveMessage.Get()) m->SetActive(false);
    onWaveIsDestroyd.Raise();
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onWaveFinish.Raise(curNumberWave);
}
