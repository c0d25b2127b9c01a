#pragma once
// One night's wave, from content/waves.json.
#include <glm/glm.hpp>

struct WaveData {
    int fullcountOfWave = 10;         // zombies in the wave, bosses not counted
    int countOnField = 4;             // most of them alive at once
    float Xhealth = 1.f;              // multipliers handed to every zombie's set-up
    float Xdamage = 1.f;
    glm::vec2 timeBetweenSpawn{2.f, 5.f};  // s, shortest and longest pause between spawn checks
    float timeofFirstAgry = 120.f;    // s, patrol delay handed to every zombie's set-up
    bool isHasBoss = false;
    int countofBoos = 0;
};
