#pragma once
// A value inside a content file, found by its path ("forest.spawnPoints[2]"). Nested objects,
// lists and vectors are read through it with the same checks as ContentFile's, and every fault
// names the file and the full path.
#include "engine/render/Color.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

class ContentFile;

class ContentNode {
public:
    // The top-level field `field` of the file, which must exist.
    ContentNode(const ContentFile& file, const std::string& field);

    const std::string& path() const { return path_; }
    bool Has(const std::string& field) const;
    ContentNode Child(const std::string& field) const;
    ContentNode List(const std::string& field) const;
    // The items of a list, at least `minCount` of them.
    std::vector<ContentNode> Items(std::size_t minCount = 0) const;

    double Number(const std::string& field, double min, double max) const;
    double Positive(const std::string& field, double above = 0.0) const;
    int Integer(const std::string& field, int min, int max) const;
    std::string Text(const std::string& field) const;
    glm::vec2 Vec2(const std::string& field) const;
    glm::vec3 Vec3(const std::string& field) const;
    // Three or four numbers from 0 to 1; alpha 1 when left out.
    hf::Color Color(const std::string& field) const;
    // This node itself as a vector, for lists of points.
    glm::vec3 AsVec3() const;

    [[noreturn]] void Fail(const std::string& field, const std::string& why) const;

private:
    ContentNode(const ContentFile& file, const nlohmann::json& node, std::string path)
        : file_(&file), node_(&node), path_(std::move(path)) {}
    const nlohmann::json& Field(const std::string& field) const;
    std::string PathOf(const std::string& field) const { return path_ + "." + field; }
    std::vector<float> Numbers(const nlohmann::json& n, const std::string& fullPath, std::size_t minCount,
                               std::size_t maxCount) const;

    const ContentFile* file_;
    const nlohmann::json* node_;
    std::string path_;
};
