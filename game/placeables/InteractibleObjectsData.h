#pragma once
// One placed object as saved: its kind's name, world position and rotation, each number rounded
// to 3 decimals (halves to even). A list of them is stored as an XML document.
#include "game/core/TypeInteractible.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace hf {
class Transform;
}

struct InteractibleObjectsData {
    std::string typeInteractible;
    float posX = 0.f, posY = 0.f, posZ = 0.f;
    float rotX = 0.f, rotY = 0.f, rotZ = 0.f, rotW = 1.f;

    InteractibleObjectsData() = default;
    InteractibleObjectsData(const hf::Transform& t, TypeInteractible kind);

    glm::vec3 GetPosition() const { return {posX, posY, posZ}; }
    glm::quat GetRotation() const { return {rotW, rotX, rotY, rotZ}; }

    static float Round3(float v);
};

// The document: a declaration naming UTF-16, the root "ArrayOfInteractibleObjectsData" with the
// XML-Schema namespaces, one element per object with its eight fields in order, each number the
// shortest text that reads back to the same float.
std::string WriteObjectList(const std::vector<InteractibleObjectsData>& list);

// Reads any order of the root's attributes and any whitespace. False with `error` set when the
// text is not such a document.
bool ReadObjectList(const std::string& text, std::vector<InteractibleObjectsData>& out, std::string& error);
