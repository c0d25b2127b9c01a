#pragma once
// The walkable surface of the level. It is built in tiles whose voxel layers stay in memory
// compressed, so obstacles can carve holes at run time and only the tiles they touch are rebuilt.
// A build that takes long is saved to disk and loaded next time the same level is built.
// Queries run on the main thread only.
#include "engine/core/Event.h"
#include "engine/navigation/NavMeshSourceGeometry.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace hf {

struct NavMeshSettings {
    float cellSize = 0.25f;      // m, horizontal voxel size; smaller is finer and slower
    float cellHeight = 0.2f;     // m, vertical voxel size
    float agentRadius = 0.5f;    // m, the mesh keeps this far from walls
    float agentHeight = 2.f;     // m, clearance needed to walk under something
    float agentMaxClimb = 0.4f;  // m, highest step walked up
    float agentMaxSlope = 45.f;  // degrees
    int tileSize = 48;           // cells per tile side; at most 255 with the border of radius + 3 cells per side
};

struct NavMeshHit {
    glm::vec3 position{0.f};
    glm::vec3 normal{0.f};  // of the blocking edge, for a ray cast
    float distance = 0.f;   // m
    bool hit = false;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<glm::vec3> corners;  // from the start to the end, both included

    float Length() const;  // m, along the corners
    void Clear() {
        status = NavMeshPathStatus::PathInvalid;
        corners.clear();
    }
};

struct NavMeshBuildReport {
    bool loadedFromCache = false;
    bool wroteCache = false;
    double milliseconds = 0.0;  // wall clock, build or load
    int tiles = 0;              // tile layers in the mesh
    std::uint64_t key = 0;      // geometry and settings hash naming the cache file
};

class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The mesh of the current navigation system, or null without one.
    static NavMesh* Current();

    // Replaces the mesh; false (with a logged reason) leaves no mesh. Agents and carved
    // obstacles are put back on the new mesh by the navigation system.
    bool Build(const NavMeshSourceGeometry& geometry, const NavMeshSettings& settings = {});
    void Clear();
    bool IsBuilt() const;
    const NavMeshSettings& settings() const { return settings_; }
    const NavMeshBuildReport& lastBuild() const { return report_; }

    // $XDG_CACHE_HOME/harrowfield, else ~/.cache/harrowfield; empty when neither can be found.
    static std::filesystem::path DefaultCacheDirectory();
    // An empty directory turns the disk cache off.
    void SetCacheDirectory(std::filesystem::path directory) { cacheDirectory_ = std::move(directory); }
    const std::filesystem::path& cacheDirectory() const { return cacheDirectory_; }
    // Builds quicker than this are not worth a file.
    void SetCacheMinBuildMilliseconds(double ms) { cacheMinBuildMs_ = ms; }
    std::filesystem::path CacheFile(std::uint64_t key) const;

    // Nearest mesh point within `maxDistance` metres.
    bool SamplePosition(const glm::vec3& point, float maxDistance, NavMeshHit& hit) const;
    // True when some path was found (complete or partial). Both ends must lie near the mesh.
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const;
    // Walks the mesh surface from `from` toward `to`; true when an edge blocks the way, with the
    // blocking point in `hit`. False with `hit.position` at `to` when the way is clear.
    bool Raycast(const glm::vec3& from, const glm::vec3& to, NavMeshHit& hit) const;
    // Standing on the mesh: over a polygon and within a step of its surface.
    bool IsOnMesh(const glm::vec3& point) const;

    // After every Build and Clear.
    Event<> onRebuilt;

    struct Impl;

private:
    friend struct NavMeshAccess;
    bool LoadCache(const NavMeshSourceGeometry& geometry, std::uint64_t key);
    void WriteCache(std::uint64_t key);

    std::unique_ptr<Impl> impl_;
    NavMeshSettings settings_;
    NavMeshBuildReport report_;
    std::filesystem::path cacheDirectory_;
    double cacheMinBuildMs_ = 50.0;
};

}  // namespace hf
