#pragma once
// Zombie kinds and their looks, the patrol and death animations they share, the first battle and
// the ambush scare (content/zombies.json), and the night waves (content/waves.json).
#include "engine/animation/AnimationClip.h"
#include "engine/render/Color.h"
#include "game/level/FarmLayout.h"
#include "game/zombies/EnemyData.h"
#include "game/zombies/WaveData.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class ContentFile;

// One of a kind's alternative bodies; each zombie shows one, picked when it is first made.
struct ZombieBodyLook {
    hf::Color shirt, trousers;
    bool hat = false;
    hf::Color hatColor;
};

struct ZombieLook {
    float scale = 1.f;  // of the whole figure; 1 is a zombie 1.8 m tall
    float bulk = 1.f;   // width of the torso and limbs
    float hunch = 0.f;  // degrees the torso leans forward at rest
    bool crawls = false;
    hf::Color skin, eyes;
    std::vector<ZombieBodyLook> bodies;
};

struct ZombieKind {
    std::string name;          // in the content: "walker"
    std::string templateName;  // object name and pool id: "Walker"; its template is "zombies/Walker"
    EnemyData data;
    ZombieLook look;
    bool boss = false;  // listed among the boss templates
};

struct PatrolData {
    glm::vec2 idleTimeRange{0.f};  // s, shortest and longest stand between patrol moves
    int moveAttempts = 30;
    float patrolRadius = 10.f;     // m around the spot where patrolling began
    float minDistanceRatio = 0.5f; // of the radius, the least step to a new patrol point
};

struct FirstBattleGroup {
    glm::vec3 position{0.f};           // where the group waits
    std::vector<glm::vec3> zombies;    // offsets from it, one per zombie
};

struct FirstBattleData {
    std::string kind;
    std::vector<FirstBattleGroup> groups;  // fought one after another
    int Total() const;
};

struct ScrimerData {
    ZoneData zone;            // the volume the player walks into
    std::string kind;         // what the figure that lunges looks like
    glm::vec3 figure{0.f};    // where it stands
    float figureYaw = 0.f;    // degrees
    float fulltimer = 2.f;    // s the player may stay inside before the scare
};

struct WavesData {
    std::vector<WaveData> nights;  // by night number; position 0 is not used

    // Past the last night each further night adds to the last one's wave.
    int zombiesPerNight = 2;
    float healthPerNight = 0.05f;
    float damagePerNight = 0.02f;
    int nightsPerFieldPlace = 3;  // one more zombie on the field every so many nights
    int countOnFieldMax = 16;
    int nightsPerBoss = 10;       // one more boss every so many nights

    // The wave of night n >= 1.
    WaveData ForNight(int n) const;
};

struct ZombiesData {
    std::vector<ZombieKind> kinds;
    std::vector<std::string> enemyTemplates;  // kind names; the last is held back before night 5
    std::vector<std::string> bossTemplates;   // kind names; position 1 is the early boss
    PatrolData patrol;
    std::vector<hf::AnimationClip> deathClips;      // one is picked at a zombie's first death
    std::vector<hf::AnimationClip> bossDeathClips;  // the same for bosses, with their two death moments
    FirstBattleData firstBattle;
    ScrimerData scrimer;
    ZoneData outlineZone;  // zombies inside it are highlighted
    WavesData waves;

    const ZombieKind* Kind(const std::string& name) const;

    static ZombiesData FromContent(const ContentFile& zombies, const ContentFile& waves);
};
