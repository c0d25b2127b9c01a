#pragma once
// The tutorial's texts, pointers and timings, read from content/tutorial.json.
#include "game/core/VegetablesType.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class ContentFile;

struct PointerPlace {
    enum class At { Bed, Vegetable, Shop };
    At at = At::Shop;
    VegetablesType crop = VegetablesType::Tomato;  // the bed, or the bed the vegetable grows on
};

struct TutorialData {
    struct Step {
        std::string panel;
        PointerPlace pointer;
    };
    // Walking into `zone` hands the pointer of step `from` on to `next`.
    struct Link {
        int from = 0;
        glm::vec3 center{0.f}, size{1.f};
        PointerPlace next;
    };

    std::vector<Step> steps;  // the shop step is the second
    std::vector<Link> chain;
    std::vector<VegetablesType> ripeBeds;
    float shopMoveDuration = 0.5f;
    float speedMoveDuration = 1.f;
    std::string speedMessage;
    float aimMoveDuration = 1.5f;
    float aimDelay = 5.f;
    std::string aimInfo;

    static TutorialData FromContent(const ContentFile& file);
};
