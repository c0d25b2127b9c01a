#pragma once
// The forest run: the templates its regular zombies are drawn from, its waves, its rewards.
#include "game/survival/ResourceRewardData.h"
#include "game/survival/WavesData.h"

#include <vector>

namespace Develop::Data {

class LevelData {
public:
    std::vector<const hf::Template*> _enemyTemplates;
    std::vector<Reward::ResourceRewardData> _rewards;
    std::vector<WavesData> _wavesData;

    const std::vector<const hf::Template*>& EnemyTemplates() const { return _enemyTemplates; }
    const std::vector<Reward::ResourceRewardData>& Rewards() const { return _rewards; }
    const std::vector<WavesData>& LevelWavesData() const { return _wavesData; }
};

}  // namespace Develop::Data
