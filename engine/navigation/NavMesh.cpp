/*
 * Builds the level's walkable mesh from source geometry, or loads it from disk under a key hashed
 * from geometry and settings, and answers point, path and ray queries on it through Detour. A
 * fresh build goes through the settings check, tile grid, tile layers and Impl::Init, and only a
 * finished Impl is stored in impl_. The queries take a null impl_ to mean that there is no mesh
 * and return early. Build and Clear raise onRebuilt once impl_ and report_ hold the new state.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Log.h"
#include "engine/core/UserDirectories.h"
#include "engine/navigation/NativeNavMesh.h"
#include "engine/navigation/NavMeshImpl.h"
#include "engine/navigation/NavigationSystem.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

namespace hf {

float NavMeshPath::Length() const {
    float length = 0.f;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

NavMesh::NavMesh() : cacheDirectory_(DefaultCacheDirectory()) {}
NavMesh::~NavMesh() = default;

NavMesh* NavMesh::Current() {
    auto* system = NavigationSystem::Current();
    return system ? &system->mesh() : nullptr;
}

std::filesystem::path NavMesh::DefaultCacheDirectory() { return UserDirectories::Of(UserDirectories::Kind::Cache); }

// The pointer belongs to the Impl, so the next Build or Clear frees it and a caller has to fetch
// it again.
dtNavMesh* NativeNavMesh(const NavMesh& mesh) {
    auto* impl = NavMeshAccess::Of(mesh);
    return impl ? impl->nav : nullptr;
}

bool NavMesh::IsBuilt() const { return impl_ != nullptr; }

void NavMesh::Clear() {
    impl_.reset();
    report_ = {};
    onRebuilt.Raise();
}

bool NavMesh::Build(const NavMeshSourceGeometry& geometry, const NavMeshSettings& settings) {
    const auto started = std::chrono::steady_clock::now();
    // The old mesh goes before the settings are even checked, so a failed build leaves no mesh
    // rather than the previous one. Listeners hear of the failure through onRebuilt as well.
    impl_.reset();
    report_ = {};
    settings_ = settings;
    bool ok = ValidateSettings(settings);
    if (ok) {
        NavHash key;
        key.Add(kNavMeshCacheVersion);
        key.Add(geometry.Hash());
        // Changing one of these, say cellSize from 0.25 to 0.2, leads to another cache file. A new
        // setting that shapes the mesh must be hashed too, or a mesh built with its old value
        // would be loaded.
        for (float f : {settings.cellSize, settings.cellHeight, settings.agentRadius, settings.agentHeight,
                        settings.agentMaxClimb, settings.agentMaxSlope})
            key.Add(f);
        key.Add(settings.tileSize);
        report_.key = key.value;
        // LoadCache has to leave impl_ set when it returns true, since the report below reads
        // impl_->layerCount without checking.
        report_.loadedFromCache = !cacheDirectory_.empty() && LoadCache(geometry, report_.key);
        if (!report_.loadedFromCache) {
            TileGrid grid;
            std::vector<TileLayer> layers;
            auto impl = std::make_unique<Impl>();
            ok = ComputeTileGrid(geometry, settings, grid) &&
                 BuildTileLayers(geometry, settings, grid, impl->compressor, layers) && impl->Init(grid, settings, layers);
            if (ok) impl_ = std::move(impl);
        }
    }
    if (ok) {
        report_.tiles = impl_->layerCount;
        report_.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        // The time is taken before writing, so it covers the build alone. With the default limit
        // of 50 ms, a 30 ms build is simply repeated next time.
        if (!report_.loadedFromCache && !cacheDirectory_.empty() && report_.milliseconds >= cacheMinBuildMs_)
            WriteCache(report_.key);
    } else {
        Log::Error("NavMesh: build failed; the level has no nav mesh");
    }
    onRebuilt.Raise();
    return ok;
}

bool NavMesh::SamplePosition(const glm::vec3& point, float maxDistance, NavMeshHit& hit) const {
    hit = {};
    // Written as a negated comparison so that NaN is refused along with negative distances.
    if (!impl_ || !(maxDistance >= 0.f)) return false;
    const float ext[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(impl_->query->findNearestPoly(&point.x, ext, &impl_->filter, &ref, nearest)) || !ref) return false;
    const glm::vec3 p{nearest[0], nearest[1], nearest[2]};
    const float d = glm::distance(p, point);
    // Detour searches a box, whose corners reach farther than maxDistance. With 1 m, a point off
    // by 0.9 m on two axes is inside the box but 1.27 m away, so it is rejected here.
    if (d > maxDistance) return false;
    hit.position = p;
    hit.distance = d;
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const {
    path.Clear();
    if (!impl_) return false;
    glm::vec3 start, end;
    const dtPolyRef startRef = impl_->Nearest(from, &start);
    const dtPolyRef endRef = impl_->Nearest(to, &end);
    if (!startRef || !endRef) return false;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    const dtStatus status =
        impl_->query->findPath(startRef, endRef, &start.x, &end.x, &impl_->filter, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    // Detour also succeeds when it can only get closer to the goal, so success alone doesn't mean
    // the goal was reached.
    const bool complete = polys[count - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    // A partial path ends as near the goal as its last polygon allows.
    if (polys[count - 1] != endRef) impl_->query->closestPointOnPoly(polys[count - 1], &to.x, &end.x, nullptr);
    float straight[kMaxPathPolys * 3];
    int corners = 0;
    if (dtStatusFailed(impl_->query->findStraightPath(&start.x, &end.x, polys, count, straight, nullptr, nullptr,
                                                      &corners, kMaxPathPolys)))
        return false;
    path.corners.reserve(static_cast<std::size_t>(corners));
    for (int i = 0; i < corners; ++i) path.corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

bool NavMesh::Raycast(const glm::vec3& from, const glm::vec3& to, NavMeshHit& hit) const {
    hit = {};
    hit.position = from;
    hit.hit = true;
    // Without a mesh, or with a start too far from it, the way counts as blocked at `from`, with
    // distance 0.
    if (!impl_) return true;
    glm::vec3 start;
    const dtPolyRef startRef = impl_->Nearest(from, &start);
    if (!startRef) return true;
    float t = 0.f;
    glm::vec3 normal{0.f};
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    if (dtStatusFailed(impl_->query->raycast(startRef, &start.x, &to.x, &impl_->filter, &t, &normal.x, polys, &count,
                                             kMaxPathPolys)))
        return true;
    // Detour leaves t at a huge value when no edge was hit; otherwise t is the fraction of the way
    // from start to `to`, so 0.25 on a 8 m cast stops after 2 m.
    const bool blocked = t <= 1.f;
    glm::vec3 p = blocked ? start + (to - start) * t : to;
    // The cast is flat; the point takes the height of the polygon it ended on.
    if (count > 0) {
        float y = p.y;
        if (dtStatusSucceed(impl_->query->getPolyHeight(polys[count - 1], &p.x, &y))) p.y = y;
    }
    hit.position = p;
    hit.normal = normal;
    hit.distance = glm::distance(start, p);
    hit.hit = blocked;
    return blocked;
}

bool NavMesh::IsOnMesh(const glm::vec3& point) const {
    if (!impl_) return false;
    // The default settings give 0.4 + 0.2 = 0.6 m above or below the surface. The extra cell of
    // height allows for the voxel rounding of the mesh.
    const float step = settings_.agentMaxClimb + settings_.cellHeight;
    const float ext[3] = {settings_.cellSize, step, settings_.cellSize};
    dtPolyRef ref = 0;
    float nearest[3];
    bool over = false;
    if (dtStatusFailed(impl_->query->findNearestPoly(&point.x, ext, &impl_->filter, &ref, nearest, &over))) return false;
    return ref && over && std::abs(nearest[1] - point.y) <= step;
}

}  // namespace hf
