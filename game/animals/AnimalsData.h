#pragma once
// The farm's dog and chickens: where they start, how they walk and what they look like.
#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class ContentFile;

struct DogData {
    glm::vec3 start{0.f};
    float farDistance = 5.f;      // m from the player before the dog follows
    float speed = 2.5f;           // m/s while following
    float stoppingDistance = 2.f; // m from the player where it sits down
    float waitMin = 3.f, waitMax = 15.f;  // s between looks at the player
    std::string bark, whining;    // sound names
    hf::Color coat, patch;
};

struct ChickensData {
    std::vector<glm::vec3> starts;  // one chicken each
    std::vector<glm::vec3> points;  // feeding points
    std::vector<glm::vec3> nests;   // laid after the points: a chicken's last three points
    float moveSpeedNormal = 3.f;
    float angrySpeed = 6.f;
    float eatTime = 2.f;
    float randomDistance = 0.1f;
    float nestEatTime = 10.f;       // s on the nest
    int nestChancePerThousand = 10;
    float panicSeconds = 15.f;
    float calmEatTime = 2.f;        // the pause length a panic ends with
    float triggerRadius = 0.6f;     // m, how close the player scares a chicken
    hf::Color feather, comb, beak, egg, nest;
};

struct AnimalsData {
    static constexpr std::size_t NestCount = 3;
    DogData dog;
    ChickensData chickens;

    static AnimalsData FromContent(const ContentFile& file);
};
