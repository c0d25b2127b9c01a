#pragma once
// The hired hands as content/teammates.json gives them: the cast with each teammate's card,
// price, wage, speeds and looks, and what every teammate shares: the talk radii, the values of
// his states, his finders' radii, the rifle's shot and the points of the farm he walks between.
#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

class ContentFile;

enum class TypeTeammate { bodyGuard = 0, farmer = 1 };
std::string_view EnumName(TypeTeammate type);

struct TeammateLook {
    hf::Color shirt{0.5f, 0.5f, 0.5f, 1.f};
    hf::Color trousers{0.3f, 0.3f, 0.3f, 1.f};
    hf::Color skin{0.9f, 0.75f, 0.6f, 1.f};
    hf::Color hat{0.8f, 0.7f, 0.4f, 1.f};
    std::string hatShape;  // "straw", "cap" or "none"
};

struct TeamMateData {
    std::string employeeName;
    int price = 0;
    int salaryPerDay = 0;
    hf::Color teammateSprite{1.f, 1.f, 1.f, 1.f};  // the face on the card and the roster strip
    TypeTeammate typeTeammate = TypeTeammate::farmer;
    std::string description, descriptionWeapon;
    int rating = 0;
    float moveSpeed = 1.5f;
    float runSpeed = 4.f;
    int health = 100;
    int damage = 0;
    int dayUnblock = 1;
    glm::vec3 place{0.f};  // where he stands before he is ever hired
    float yaw = 0.f;
    TeammateLook look;

    // The clock's day has not reached his first day for hire.
    bool IsBlocked() const;
};

struct TeamMatesData {
    std::vector<TeamMateData> cast;
    float recuitRadius = 3.f;
    float firedRadius = 4.f;
    float lookWieght = 0.8f;
    glm::vec2 waittime{3.f, 7.f};  // the stroll's pauses, whole seconds
    float stopDistance = 1.f;
    float collectStoppingDistance = 5.f;
    float fightStoppingDistance = 4.f;
    float rotationSpeed = 6.f;
    float collectRadius = 10.f;
    float attackRadius = 16.f;
    float inventoryRadius = 0.8f;
    float shotLength = 0.8f;  // s of the shot pose
    float shotPoint = 0.4f;   // its moment of the shot, 0 to 1
    int hitPoolCount = 3;
    glm::vec3 enterPoint{0.f}, exitPoint{0.f}, exitPoint2{0.f}, startHiredPos{0.f};
    std::vector<glm::vec3> shopWayPoints;

    static TeamMatesData FromContent(const ContentFile& file);
};
