#pragma once
// Who is hired. The night waves ask it whether a bodyguard stands with the player.
#include "engine/core/Component.h"
#include "game/core/pool/Singleton.h"

#include <algorithm>
#include <vector>

enum class TypeTeammate { bodyGuard = 0, farmer = 1 };

class TeamMatesManager final : public hf::Component, public SingleInstance<TeamMatesManager> {
public:
    std::vector<TypeTeammate> hired;  // the kind of each teammate hired now

    bool IsHasBodyGuard() const { return std::find(hired.begin(), hired.end(), TypeTeammate::bodyGuard) != hired.end(); }

    void Awake() override { Take(this); }
    void OnDestroy() override {
        Release(this);
    }
};
