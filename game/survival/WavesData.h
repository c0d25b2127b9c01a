#pragma once
// One wave of the forest run: regular zombies spread over its duration and groups at set times.
#include <vector>

namespace hf {
struct Template;
}

namespace Develop::Data {

struct TimedEnemy {
    bool IsBoss = false;    // only a note for the level's author
    float SpawnTime = 0.f;  // s after the wave's start, before its end
    int Count = 0;
    const hf::Template* Enemy = nullptr;
};

struct WavesData {
    float Duration = 0.f;     // s
    int TotalEnemyCount = 0;  // regular zombies, drawn from the level's templates
    std::vector<TimedEnemy> TimedEnemies;

    // s after the wave's start of regular zombie `index`: spread evenly, all before the end.
    float RegularSpawnTime(int index) const {
        return TotalEnemyCount > 0 ? Duration * static_cast<float>(index) / static_cast<float>(TotalEnemyCount) : 0.f;
    }
};

}  // namespace Develop::Data
