#pragma once
// The placeable objects' catalogue and tuning, read from content/objects.json: each kind's flags,
// size, colours and held pose, the slot row, the objects the level places in advance, the
// flamethrower, chainsaw and radio, and the fire barrels.
#include "engine/render/Color.h"
#include "game/core/TypeInteractible.h"

#include <glm/glm.hpp>

#include <array>
#include <string>
#include <vector>

class ContentFile;

struct ObjectKindData {
    bool takable = true;
    bool usable = false;
    bool useInHand = false;
    bool weaponPoint = false;  // held like a weapon instead of placed by the ray
    glm::vec3 size{1.f};       // m, of its solid box and of the hole it cuts in the nav mesh
    hf::Color color{0.5f, 0.5f, 0.5f, 1.f};
    hf::Color trim{0.3f, 0.3f, 0.3f, 1.f};
    glm::vec3 takeRotation{0.f};  // degrees, local, while held
    glm::vec3 grip{0.f};          // m, the left hand's point while held like a weapon
};

struct PlacedObjectData {
    TypeInteractible kind = TypeInteractible::none;
    glm::vec3 position{0.f};
    float yaw = 0.f;  // degrees
};

struct ObjectsData {
    int startCapacity = 6;
    int maxCapasity = 12;
    float raycastDistance = 5.f;  // m
    hf::Color buildColor{0.35f, 0.85f, 1.f, 0.6f};
    hf::Color slotNormal{0.1f, 0.1f, 0.1f, 0.55f};
    hf::Color slotPressed{0.95f, 0.78f, 0.25f, 0.9f};
    std::array<ObjectKindData, std::size(kAllInteractibles)> kinds{};
    std::vector<PlacedObjectData> levelObjects;
    int flameDamage = 20;
    float flameDistance = 70.f;
    float startFuel = 100.f;
    int chainsawDamage = 50;
    std::vector<std::string> radioTracks;
    std::vector<glm::vec3> fireBarrels;

    const ObjectKindData& Of(TypeInteractible kind) const { return kinds[static_cast<std::size_t>(kind)]; }

    static ObjectsData FromContent(const ContentFile& file);
};
