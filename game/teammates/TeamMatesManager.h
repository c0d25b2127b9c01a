#pragma once
// Who is hired. The night waves ask it whether a bodyguard stands with the player.
#include "engine/core/Component.h"

#include <algorithm>
#include <vector>

enum class TypeTeammate { bodyGuard = 0, farmer = 1 };

class TeamMatesManager final : public hf::Component {
public:
    static inline TeamMatesManager* Instance = nullptr;

    std::vector<TypeTeammate> hired;  // the kind of each teammate hired now

    bool IsHasBodyGuard() const { return std::find(hired.begin(), hired.end(), TypeTeammate::bodyGuard) != hired.end(); }

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
