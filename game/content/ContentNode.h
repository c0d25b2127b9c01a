#pragma once
// A value inside a content file, found by its path ("forest.spawnPoints[2]"). Every check of a
// content value lives here, ContentFile's included, and every fault names the file and the full
// path.
#include "engine/render/Color.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

class ContentFile;

class ContentNode {
public:
    // Bounds every value meets whatever its field: a float keeps them without turning 0 or
    // infinite, and no list outgrows what the game can pool.
    static constexpr double kMinPositive = 1e-6;
    static constexpr double kMaxPositive = 1e4;
    static constexpr double kMaxCoordinate = 1e4;
    static constexpr std::size_t kMaxItems = 1000;

    // The field of the file at `field`, which may be a dotted path ("views.aim") and must exist.
    ContentNode(const ContentFile& file, const std::string& field);

    const std::string& path() const { return path_; }
    bool Has(const std::string& field) const;
    ContentNode Child(const std::string& field) const;
    ContentNode List(const std::string& field) const;
    // The items of a list, from `minCount` to `maxCount` of them.
    std::vector<ContentNode> Items(std::size_t minCount = 0, std::size_t maxCount = kMaxItems) const;

    double Number(const std::string& field, double min, double max) const;
    double Positive(const std::string& field, double max = kMaxPositive) const;
    int Integer(const std::string& field, int min, int max) const;
    std::string Text(const std::string& field, bool allowEmpty = false) const;
    bool Bool(const std::string& field) const;
    glm::vec2 Vec2(const std::string& field) const;
    glm::vec3 Vec3(const std::string& field) const;
    // Three or four numbers from 0 to 1; alpha 1 when left out.
    hf::Color Color(const std::string& field) const;

    // This node itself as one value: the file's own fields and the items of a list of points are
    // read this way.
    double AsNumber(double min, double max) const;
    // A size, duration or rate: from kMinPositive to `max`, so that it stays a usable float.
    double AsPositive(double max = kMaxPositive) const;
    int AsInteger(int min, int max) const;
    bool AsBool() const;
    std::string AsText(bool allowEmpty = false) const;
    glm::vec3 AsVec3() const;

    [[noreturn]] void Fail(const std::string& field, const std::string& why) const;

private:
    ContentNode(const ContentFile& file, const nlohmann::json& node, std::string path)
        : file_(&file), node_(&node), path_(std::move(path)) {}
    const nlohmann::json& Field(const std::string& field) const;
    ContentNode At(const std::string& field) const { return ContentNode(*file_, Field(field), PathOf(field)); }
    std::string PathOf(const std::string& field) const { return path_ + "." + field; }
    std::vector<float> Numbers(std::size_t minCount, std::size_t maxCount) const;

    const ContentFile* file_;
    const nlohmann::json* node_;
    std::string path_;
};
