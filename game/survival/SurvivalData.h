#pragma once
// The forest run as written in content/survival.json: zombie kinds by name, the waves, the
// rewards, where the offer window takes the player, and the reward spawner's pace. The scene
// turns the names into templates.
#include "game/weapons/WeaponTypes.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class ContentFile;
struct ZombiesData;

struct SurvivalTimedGroup {
    std::string kind;
    float spawnTime = 0.f;  // s after the wave's start
    int count = 1;
    bool boss = false;
};

struct SurvivalWave {
    float duration = 30.f;  // s
    int totalEnemyCount = 0;
    std::vector<SurvivalTimedGroup> timed;  // in the file's order
};

// Money (a coin of `amount`) or rounds (`amount` of them for `weapon`), `count` copies.
struct SurvivalReward {
    enum class Kind { Money, Ammo };
    Kind kind = Kind::Money;
    WeaponName weapon = WeaponName::nothing;
    int amount = 0;
    int count = 1;
};

// The way home from the forest once its zombies are down, shown by an arrow over the player's head.
struct HomeArrowData {
    std::vector<glm::vec3> waypoints;
    float changedistance = 4.f;  // m from the arrow
    float height = 2.4f;         // m over the player's feet
};

struct SurvivalData {
    std::vector<std::string> enemyTemplates;  // kind names
    std::vector<SurvivalWave> waves;
    std::vector<SurvivalReward> rewards;
    glm::vec3 startPoint{0.f};  // where the offer window puts the player
    float startYaw = 0.f;       // degrees
    float spawnRadius = 2.f;    // m round the collection point
    float spawnInterval = 0.3f; // s between reward items
    HomeArrowData homeArrow;

    int TotalEnemies() const;

    // Kind names must be among `zombies`' kinds.
    static SurvivalData FromContent(const ContentFile& file, const ZombiesData& zombies);
};
