/*
 * Tests building a navmesh from source geometry and querying it for paths, rays and nearest
 * points, as well as its disk cache and its refusal of bad input. Most levels are the fenced
 * field, where the straight way from south to north is blocked and a building stands in one
 * corner. Expected positions follow from the level's measurements less the agent radius. The cache
 * test makes separate meshes over one directory and compares their path corners exactly, using the
 * path as a fingerprint of the mesh.
 */
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"

#include "NavTestLevels.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

using namespace hf;

namespace {

// The mesh is static, so each call rebuilds the same object and a reference from an earlier call
// then shows the new geometry. A failed build is recorded as a test failure but the mesh is still
// returned.
NavMesh& BuiltMesh(const NavMeshSourceGeometry& g) {
    static NavMesh mesh;
    mesh.SetCacheDirectory({});
    EXPECT_TRUE(mesh.Build(g, navtest::Settings()));
    return mesh;
}

// Compares x and z only, so height is ignored, and takes the box as unrotated. The margin widens
// it on each side; a point exactly on the widened edge counts as outside.
bool InsideBox(const glm::vec3& p, const glm::vec3& center, const glm::vec3& half, float margin) {
    return std::abs(p.x - center.x) < half.x + margin && std::abs(p.z - center.z) < half.z + margin;
}

}  // namespace

TEST(NavMesh, PathGoesRoundTheEndOfAFence) {
    NavMesh& mesh = BuiltMesh(navtest::FencedField());
    NavMeshPath path;
    ASSERT_TRUE(mesh.CalculatePath(navtest::kSouth, navtest::kNorth, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // A straight path has two corners, its start and its end; going round the fence needs at least
    // one more.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().z, navtest::kSouth.z, 0.3f);
    EXPECT_NEAR(path.corners.back().z, navtest::kNorth.z, 0.3f);
    // Round the end, kept off it by the agent radius.
    float eastmost = -1e9f;
    for (const auto& c : path.corners) eastmost = std::max(eastmost, c.x);
    EXPECT_GT(eastmost, navtest::kFenceEndX + 0.3f);
    // The shortest line touching the fence end itself is 2 * hypot(10, 5), about 22.4 m, and
    // keeping clear of the end makes the path longer still.
    EXPECT_GT(path.Length(), 2.f * std::hypot(navtest::kFenceEndX, 5.f));

    NavMeshHit hit;
    // The ray starts at z = -5 and stops at about -0.6, hence a distance of 4.4, with the normal
    // pointing back toward the start. Raycast returns true when something blocks the way.
    EXPECT_TRUE(mesh.Raycast(navtest::kSouth, navtest::kNorth, hit));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.z, -0.6f, 0.3f);  // the fence face less the agent radius
    EXPECT_NEAR(hit.distance, 4.4f, 0.3f);
    EXPECT_LT(hit.normal.z, -0.9f);
    // This end is on the same side of the fence, so nothing blocks the ray and the reported
    // position is the end point itself.
    EXPECT_FALSE(mesh.Raycast(navtest::kSouth, {8.f, 0.f, -5.f}, hit));
    EXPECT_FALSE(hit.hit);
    EXPECT_NEAR(hit.position.x, 8.f, 1e-3f);

    // Ends far from the mesh give no path at all.
    EXPECT_FALSE(mesh.CalculatePath(navtest::kSouth, {0.f, 0.f, 60.f}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
}

TEST(NavMesh, SolidsAreNeverWalkableInside) {
    NavMeshSourceGeometry g = navtest::FencedField();
    // A fenced-off pond with no wall geometry, a fence turned 45 degrees, and a low platform.
    const glm::vec2 pond[] = {{4.f, 8.f}, {8.f, 8.f}, {8.f, 12.f}, {4.f, 12.f}};
    g.AddSolidFootprint(pond, -1.f, 1.f);
    g.AddBox({-10.f, 1.f, -10.f}, {5.f, 1.f, 0.2f}, 45.f);
    // The top is at y = 0.3. The last argument is false here and left at its default for the
    // building; the table expects this top on the mesh and the building's roof off it.
    g.AddBox({10.f, 0.15f, -10.f}, {2.f, 0.15f, 2.f}, 0.f, false);
    NavMesh& mesh = BuiltMesh(g);

    struct {
        const char* what;
        glm::vec3 point;
        bool onMesh;
    } cases[] = {
        {"building floor", {-10.f, 0.f, 10.f}, false},
        {"building roof", {-10.f, 3.f, 10.f}, false},
        {"pond", {6.f, 0.f, 10.f}, false},
        // Local +x of a box turned 45 degrees runs toward +x -z, as a Transform turns.
        {"along the turned fence", {-10.f + 2.8f, 0.f, -10.f - 2.8f}, false},
        {"across the turned fence", {-10.f + 2.8f, 0.f, -10.f + 2.8f}, true},
        {"platform top", {10.f, 0.3f, -10.f}, true},
        {"open ground", {5.f, 0.f, -5.f}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(mesh.IsOnMesh(c.point), c.onMesh) << c.what;

    NavMeshHit hit;
    // From the middle of the building the nearest wall is 3 m away and the mesh begins an agent
    // radius beyond it, so the sample should land less than 4 m off. The 2 m search further down
    // cannot even reach the wall.
    ASSERT_TRUE(mesh.SamplePosition({-10.f, 0.f, 10.f}, 10.f, hit));
    EXPECT_FALSE(InsideBox(hit.position, navtest::kBuildingCenter, navtest::kBuildingHalf, 0.3f)) << hit.position.x << ","
                                                                                                 << hit.position.z;
    EXPECT_LT(hit.distance, 4.f);
    EXPECT_TRUE(mesh.IsOnMesh(hit.position));
    ASSERT_TRUE(mesh.SamplePosition({6.f, 0.f, 10.f}, 5.f, hit));
    EXPECT_FALSE(InsideBox(hit.position, {6.f, 0.f, 10.f}, {2.f, 0.f, 2.f}, 0.3f));
    // Nothing within reach of the middle of the building.
    EXPECT_FALSE(mesh.SamplePosition({-10.f, 0.f, 10.f}, 2.f, hit));
    EXPECT_FALSE(hit.hit);
}

TEST(NavMesh, CacheRoundTripAndDamagedFile) {
    // The process id keeps test runs going on at the same time out of each other's directory;
    // clearing it first removes leftovers from an earlier process with the same id, which would
    // turn the first build into a cache load.
    const auto dir = std::filesystem::temp_directory_path() / ("hf-navcache-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const NavMeshSourceGeometry g = navtest::FencedField();
    auto pathOf = [&](NavMesh& mesh) {
        NavMeshPath path;
        EXPECT_TRUE(mesh.CalculatePath(navtest::kSouth, navtest::kNorth, path));
        return path.corners;
    };
    auto fresh = [&](const NavMeshSettings& s = navtest::Settings()) {
        auto mesh = std::make_unique<NavMesh>();
        mesh->SetCacheDirectory(dir);
        // With a minimum of zero, the short build of this small field still qualifies for a cache
        // file, which the checks on the first mesh depend on.
        mesh->SetCacheMinBuildMilliseconds(0.0);
        EXPECT_TRUE(mesh->Build(g, s));
        return mesh;
    };

    auto first = fresh();
    EXPECT_FALSE(first->lastBuild().loadedFromCache);
    EXPECT_TRUE(first->lastBuild().wroteCache);
    // The path comes from the key of the first build. It is kept because the damage loop later
    // alters this same file.
    const auto file = first->CacheFile(first->lastBuild().key);
    EXPECT_TRUE(std::filesystem::exists(file));
    const auto built = pathOf(*first);

    auto second = fresh();
    EXPECT_TRUE(second->lastBuild().loadedFromCache);
    EXPECT_EQ(second->lastBuild().tiles, first->lastBuild().tiles);
    EXPECT_EQ(pathOf(*second), built);

    NavMesh uncached;
    uncached.SetCacheDirectory({});
    ASSERT_TRUE(uncached.Build(g, navtest::Settings()));
    EXPECT_EQ(pathOf(uncached), built);  // building is deterministic

    NavMeshSettings other = navtest::Settings();
    // A changed setting must not pick up the file written for the default ones, since its mesh
    // would keep the wrong distance from walls.
    other.agentRadius = 0.3f;
    EXPECT_FALSE(fresh(other)->lastBuild().loadedFromCache);

    const auto size = std::filesystem::file_size(file);
    // First the file is cut to half its size, then a byte in its middle is changed. The second
    // kind leaves the size as it was, so it can be noticed only from the contents. It also relies
    // on the first round having rewritten the file in full.
    for (auto damage : {0, 1}) {
        if (damage == 0) {
            std::filesystem::resize_file(file, size / 2);
        } else {
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            f.seekg(static_cast<std::streamoff>(size / 2));
            const char c = static_cast<char>(f.get());
            // Reading moved the position on by one, and a file stream needs a seek between reading
            // and writing. XOR with a nonzero value always changes the byte. The stream closes at
            // the end of this block, before the next build opens the file.
            f.seekp(static_cast<std::streamoff>(size / 2));
            f.put(static_cast<char>(c ^ 0x5a));
        }
        CaptureLogSink log;
        auto rebuilt = fresh();
        EXPECT_FALSE(rebuilt->lastBuild().loadedFromCache) << damage;
        EXPECT_TRUE(log.Contains("damaged cache file")) << damage;
        EXPECT_EQ(pathOf(*rebuilt), built) << damage;
        EXPECT_EQ(std::filesystem::file_size(file), size) << damage;  // written afresh
    }
    std::filesystem::remove_all(dir);
}

TEST(NavMesh, RefusesBadInputByName) {
    // The field text is both the label of the case and the words the log must contain. Settings
    // not named in a row keep their defaults, so one value is wrong at a time.
    struct {
        const char* field;
        NavMeshSettings settings;
        bool emptyGeometry;
    } cases[] = {
        {"cellSize", {.cellSize = 0.f}, false},
        {"agentHeight", {.agentHeight = -1.f}, false},
        {"agentMaxSlope", {.agentMaxSlope = 90.f}, false},
        {"tileSize", {.tileSize = 250}, false},
        {"no triangles", {}, true},
    };
    NavMesh mesh;
    mesh.SetCacheDirectory({});
    for (const auto& c : cases) {
        // A good build comes first in each case, so the checks below show that a refused build
        // also drops the mesh that was there instead of leaving the old one in use.
        ASSERT_TRUE(mesh.Build(navtest::FencedField(), navtest::Settings()));
        CaptureLogSink log;
        EXPECT_FALSE(mesh.Build(c.emptyGeometry ? NavMeshSourceGeometry{} : navtest::FencedField(), c.settings))
            << c.field;
        EXPECT_TRUE(log.Contains(c.field)) << c.field;
        EXPECT_FALSE(mesh.IsBuilt()) << c.field;
        NavMeshPath path;
        EXPECT_FALSE(mesh.CalculatePath(navtest::kSouth, navtest::kNorth, path)) << c.field;
    }
}
