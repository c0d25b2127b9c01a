#pragma once
// The farm's doors, the keys lying on it and their sounds, read from content/doors.json.
#include "engine/render/Color.h"
#include "game/doors/Key.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class ContentFile;

struct DoorsData {
    // A small building whose one door faces -z, toward the farm's south gate.
    struct Building {
        std::string name;
        int doorID = 0;
        bool locked = false;
        glm::vec2 center{0.f};
        glm::vec3 size{4.f, 3.f, 4.f};
        hf::Color wallColor, roofColor;
        int bountyCoins = 0;  // coins waiting inside for the first opening
        int bountyAmount = 0;  // each
    };
    struct LyingKey {
        Key key;
        glm::vec3 position{0.f};
    };

    std::vector<Building> buildings;
    std::vector<LyingKey> keys;
    std::string openClip, closeClip, unlockClip, lockedClip, takeClip;
    std::string keyIcon;   // the label of a key's HUD icon
    float messageSeconds = 3.f;  // the door and key message stays this long

    static DoorsData FromContent(const ContentFile& file);
};
