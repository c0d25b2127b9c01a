// Navigation through the engine against the same work done with raw Detour calls on the same
// mesh: path queries, a 200-agent crowd step, and the build of a 120 m field fresh and from cache.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NativeNavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <utility>
#include <vector>

using namespace hf;

namespace {

// Sets engine navigation beside the Detour calls for the same job, and times mesh builds with and
// without a cache. Field supplies the geometry for every mesh, and MeshPoints draws seeded points
// on it, so both sides of a pair get the same starts and goals. The path benchmarks and the raw
// crowd use SharedMesh, built once on first use, while the engine crowd builds the same field
// inside its own NavigationSystem.
constexpr int kAgents = 200;
constexpr int kFramesPerLeg = 240;  // the crowd turns round every 4 s so nobody stays parked

// 120 m square: a dozen buildings, and fences between fields, some turned.
NavMeshSourceGeometry Field() {
    NavMeshSourceGeometry g;
    g.AddGroundQuad({0.f, 0.f, 0.f}, {120.f, 120.f});
    for (int i = 0; i < 12; ++i) {
        // Four columns 30 m apart and three rows 40 m apart: i = 6 is column 2, row 1, at x 15, z
        // 0.
        const float x = -45.f + 30.f * static_cast<float>(i % 4);
        const float z = -40.f + 40.f * static_cast<float>(i / 4);
        const glm::vec3 half{3.f + static_cast<float>(i % 3), 2.f + static_cast<float>(i % 2), 4.f};
        // The centre is raised by half the height, so each building stands on the ground at y 0.
        g.AddBox({x, half.y, z}, half, 15.f * static_cast<float>(i % 4));
    }
    for (int i = 0; i < 8; ++i) {
        const float x = -50.f + 14.f * static_cast<float>(i);
        // Each fence is 18 m long, 1.2 m high and 0.2 m thick. Its z steps through 20, 10 and 0
        // while its turn steps through 0, 30 and 60.
        g.AddBox({x, 0.6f, 20.f - 10.f * static_cast<float>(i % 3)}, {9.f, 0.6f, 0.1f}, 30.f * static_cast<float>(i % 3));
    }
    return g;
}

NavMesh& SharedMesh() {
    static NavMesh mesh;
    // A static initialiser runs once, so the first caller pays for the build and later ones reuse
    // the mesh. The callers fetch it before their timed loops.
    static const bool built = [] {
        mesh.SetCacheDirectory({});
        return mesh.Build(Field());
    }();
    (void)built;
    return mesh;
}

// Points on the mesh, the same every run.
std::vector<glm::vec3> MeshPoints(int count, std::uint32_t seed) {
    // Reseeding makes the list depend on count and seed alone, not on the benchmarks that ran
    // before.
    Random::InitState(seed);
    std::vector<glm::vec3> points;
    NavMeshHit hit;
    while (static_cast<int>(points.size()) < count) {
        const glm::vec3 p{Random::Range(-58.f, 58.f), 0.f, Random::Range(-58.f, 58.f)};
        // A draw with no mesh within 2 m is dropped and another made, so the loop needs a built
        // mesh to end. The point kept is the one on the mesh, not the draw.
        if (SharedMesh().SamplePosition(p, 2.f, hit)) points.push_back(hit.position);
    }
    return points;
}

void BM_PathEngine(benchmark::State& state) {
    NavMesh& mesh = SharedMesh();
    // BM_PathRawDetour uses the same seeds, so query k has the same two ends on both sides.
    const auto from = MeshPoints(64, 1), to = MeshPoints(64, 2);
    NavMeshPath path;
    std::size_t i = 0;
    for (auto _ : state) {
        mesh.CalculatePath(from[i % 64], to[i % 64], path);
        benchmark::DoNotOptimize(path.corners.data());
        ++i;
    }
}
BENCHMARK(BM_PathEngine);

void BM_PathRawDetour(benchmark::State& state) {
    NavMesh& mesh = SharedMesh();
    const auto from = MeshPoints(64, 1), to = MeshPoints(64, 2);
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(NativeNavMesh(mesh), 2048);
    dtQueryFilter filter;
    // A polygon passes the filter only if its flags include bit 0.
    filter.setIncludeFlags(1);
    const NavMeshSettings& s = mesh.settings();
    // Half extents of the box searched for the nearest polygon. A radius of 0.5 and a cell of 0.2
    // would give 1.2 m to each side.
    const float ext[3] = {2.f * s.agentRadius + s.cellSize, s.agentHeight, 2.f * s.agentRadius + s.cellSize};
    // Room for 512 polygons and 512 corners of three floats. The calls get the same limits and cut
    // longer results short.
    static dtPolyRef polys[512];
    static float straight[512 * 3];
    std::size_t i = 0;
    for (auto _ : state) {
        const glm::vec3 a = from[i % 64], b = to[i % 64];
        dtPolyRef ra = 0, rb = 0;
        float na[3], nb[3];
        // findPath works from polygon references, so both ends are first snapped to the mesh. &a.x
        // hands the vector over as three consecutive floats.
        query->findNearestPoly(&a.x, ext, &filter, &ra, na);
        query->findNearestPoly(&b.x, ext, &filter, &rb, nb);
        int n = 0, corners = 0;
        query->findPath(ra, rb, na, nb, &filter, polys, &n, 512);
        // Turns the corridor of polygons into corner points. Without a corridor it is skipped and
        // corners stays 0.
        if (n > 0) query->findStraightPath(na, nb, polys, n, straight, nullptr, nullptr, &corners, 512);
        benchmark::DoNotOptimize(corners);
        ++i;
    }
    dtFreeNavMeshQuery(query);
}
BENCHMARK(BM_PathRawDetour);

void BM_Crowd200Engine(benchmark::State& state) {
    const auto starts = MeshPoints(kAgents, 3), goals = MeshPoints(kAgents, 4);
    Runtime rt;
    NavigationSystem nav;
    rt.AddSystem(&nav);
    nav.mesh().SetCacheDirectory({});
    nav.mesh().Build(Field());
    std::vector<NavMeshAgent*> agents;
    rt.scenes().Register("Bench", {[&](Scene& scene) {
                             for (int i = 0; i < kAgents; ++i) {
                                 GameObject* o = scene.CreateGameObject("Agent");
                                 o->transform().SetPosition(starts[i]);
                                 agents.push_back(o->AddComponent<NavMeshAgent>());
                             }
                         }});
    rt.scenes().LoadScene("Bench");
    // The scene's callback fills `agents`, so the scene must be up before the loop indexes them.
    // The frame has zero length, so no walking time passes untimed.
    rt.Frame(0.f);
    int frame = 0;
    for (auto _ : state) {
        // Frame 0 sends everyone to the goals, frame 240 back to the starts, frame 480 to the
        // goals again. The requests are timed too, spread over each leg.
        if (frame % kFramesPerLeg == 0) {
            const auto& target = (frame / kFramesPerLeg) % 2 ? starts : goals;
            for (int i = 0; i < kAgents; ++i) agents[i]->SetDestination(target[i]);
        }
        rt.Frame(1.f / 60.f);
        ++frame;
    }
    int moving = 0;
    // Shows whether the crowd was still walking at the end; a speed above 0.1 counts.
    for (auto* a : agents) moving += glm::length(a->velocity()) > 0.1f;
    state.counters["moving"] = moving;
}
BENCHMARK(BM_Crowd200Engine)->Unit(benchmark::kMicrosecond);

void BM_Crowd200RawDetour(benchmark::State& state) {
    NavMesh& mesh = SharedMesh();
    const auto starts = MeshPoints(kAgents, 3), goals = MeshPoints(kAgents, 4);
    dtCrowd* crowd = dtAllocCrowd();
    // Room for 256 agents with a radius of up to 1 m; 200 are added.
    crowd->init(256, 1.f, NativeNavMesh(mesh));
    crowd->getEditableFilter(0)->setIncludeFlags(1);
    // The getter gives a const pointer, so set 0 is copied, changed and stored back.
    dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoid);
    // Fields not set below stay zero, so the agents use filter 0 and avoidance set 0, the two
    // configured above.
    dtCrowdAgentParams p{};
    p.radius = 0.5f;
    p.height = 2.f;
    p.maxAcceleration = 8.f;
    p.maxSpeed = 3.5f;
    p.collisionQueryRange = 6.f;
    p.pathOptimizationRange = 15.f;
    p.separationWeight = 2.f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    std::vector<int> ids;
    for (const auto& s : starts) ids.push_back(crowd->addAgent(&s.x, &p));
    const float* ext = crowd->getQueryHalfExtents();
    const dtNavMeshQuery* query = crowd->getNavMeshQuery();
    int frame = 0;
    for (auto _ : state) {
        if (frame % kFramesPerLeg == 0) {
            const auto& target = (frame / kFramesPerLeg) % 2 ? starts : goals;
            for (int i = 0; i < kAgents; ++i) {
                dtPolyRef ref = 0;
                float nearest[3];
                // requestMoveTarget needs a polygon and a point on it, so each goal is snapped
                // first.
                query->findNearestPoly(&target[i].x, ext, crowd->getFilter(0), &ref, nearest);
                crowd->requestMoveTarget(ids[i], ref, nearest);
            }
        }
        crowd->update(1.f / 60.f, nullptr);
        ++frame;
    }
    int moving = 0;
    for (int id : ids) {
        const float* v = crowd->getAgent(id)->vel;
        // Compares squares to avoid the root: 0.01 is the same 0.1 limit the engine benchmark
        // uses, taken over x and z.
        moving += v[0] * v[0] + v[2] * v[2] > 0.01f;
    }
    state.counters["moving"] = moving;
    // Frees the crowd with its own query; the mesh remains SharedMesh's.
    dtFreeCrowd(crowd);
}
BENCHMARK(BM_Crowd200RawDetour)->Unit(benchmark::kMicrosecond);

void BM_BuildFieldFresh(benchmark::State& state) {
    const NavMeshSourceGeometry g = Field();
    NavMesh mesh;
    mesh.SetCacheDirectory({});
    for (auto _ : state) benchmark::DoNotOptimize(mesh.Build(g));
    state.counters["tiles"] = mesh.lastBuild().tiles;
}
BENCHMARK(BM_BuildFieldFresh)->Unit(benchmark::kMillisecond);

void BM_BuildFieldFromCache(benchmark::State& state) {
    const NavMeshSourceGeometry g = Field();
    // The process id keeps two runs at the same time out of each other's cache.
    const auto dir = std::filesystem::temp_directory_path() / ("hf-navbench-" + std::to_string(::getpid()));
    NavMesh mesh;
    mesh.SetCacheDirectory(dir);
    mesh.SetCacheMinBuildMilliseconds(0.0);
    // This untimed build fills the cache that the timed ones read.
    mesh.Build(g);
    for (auto _ : state) benchmark::DoNotOptimize(mesh.Build(g));
    // Without this check, full builds could be reported as cache timings.
    if (!mesh.lastBuild().loadedFromCache) state.SkipWithError("the cache was not used");
    state.counters["tiles"] = mesh.lastBuild().tiles;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BuildFieldFromCache)->Unit(benchmark::kMillisecond);

}  // namespace
