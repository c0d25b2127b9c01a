/*
 * Turns level triangles into a tiled Detour mesh that can be recut at run time. The settings are
 * validated first, then the bounds are divided into tiles, each tile is voxelised with Recast into
 * compressed layers, and Impl::Init hands those layers to a tile cache that builds the nav mesh
 * from them. Compression goes through LZ4, both here and when the tile cache unpacks a layer to
 * build it. The steps must use the same settings and grid, since tile positions and cell counts
 * are derived from them separately in each.
 */
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshImpl.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <lz4.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace hf {
namespace {

// A tile with more layers than this keeps the first 32.
constexpr int kMaxLayersPerTile = 32;
// The tile cache allocates its obstacle pool once, at this size, so this is the limit for
// obstacles carved at the same time.
constexpr int kMaxObstacles = 1024;
constexpr float kMaxSimplificationError = 1.3f;  // cells
// 32-bit polygon refs: tile bits + polygon bits <= 22 leaves the 10 salt bits Detour insists on.
constexpr int kRefBits = 22;
// At least 256 polygons per tile. Out of the 22 shared bits this leaves at most 14 for tiles, or
// 16384 layers.
constexpr int kMinPolyBits = 8;

class LogContext final : public rcContext {
public:
    // Passing false switches off both logging and Recast's timers; logging alone is then switched
    // back on.
    LogContext() : rcContext(false) { enableLog(true); }

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_PROGRESS) return;
        // A negative length would become a huge size_t in the cast, so it is clamped to an empty
        // message.
        const std::string text = "NavMesh: " + std::string(msg, static_cast<std::size_t>(std::max(len, 0)));
        if (category == RC_LOG_ERROR) Log::Error(text);
        else Log::Warning(text);
    }
};

// Rounded up so that the kept distance is never less than the radius: 0.5 m in 0.25 m cells is 2,
// and 0.6 m is 3.
int WalkableRadiusCells(const NavMeshSettings& s) { return static_cast<int>(std::ceil(s.agentRadius / s.cellSize)); }
// Erosion at a tile's edge has to see walls up to a radius away in the neighbouring tile, so each
// tile is voxelised with this margin. The defaults give 2 + 3 = 5 cells.
int BorderCells(const NavMeshSettings& s) { return WalkableRadiusCells(s) + 3; }

struct Footprint {
    std::vector<float> verts;  // x, y, z per corner; y unused
    // Bounds of the corners, used to skip tiles the footprint doesn't touch; minY and maxY also
    // limit the heights it blocks.
    float minX, maxX, minZ, maxZ, minY, maxY;
};

template <typename Ptr, void (*Free)(Ptr*)>
struct RecastDeleter {
    // Recast objects must go back through Recast's own free functions, not delete, as they come
    // from its allocator.
    void operator()(Ptr* p) const { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using LayerSetPtr = std::unique_ptr<rcHeightfieldLayerSet, RecastDeleter<rcHeightfieldLayerSet, rcFreeHeightfieldLayerSet>>;

}  // namespace

// LZ4's worst case for incompressible data, which is larger than the input. A buffer of this size
// always has room for the result.
int Lz4TileCompressor::maxCompressedSize(int bufferSize) { return LZ4_compressBound(bufferSize); }

dtStatus Lz4TileCompressor::compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed,
                                     int maxCompressedSize, int* compressedSize) {
    const int n = LZ4_compress_default(reinterpret_cast<const char*>(buffer), reinterpret_cast<char*>(compressed),
                                       bufferSize, maxCompressedSize);
    if (n <= 0) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    *compressedSize = n;
    return DT_SUCCESS;
}

dtStatus Lz4TileCompressor::decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer,
                                       int maxBufferSize, int* bufferSize) {
    const int n = LZ4_decompress_safe(reinterpret_cast<const char*>(compressed), reinterpret_cast<char*>(buffer),
                                      compressedSize, maxBufferSize);
    // LZ4 returns a negative number for malformed data or when the output would exceed
    // maxBufferSize.
    if (n < 0) return DT_FAILURE | DT_INVALID_PARAM;
    *bufferSize = n;
    return DT_SUCCESS;
}

// The tile cache calls this for each tile it builds, including those rebuilt around an obstacle.
// Polygons that don't get kWalkableFlag are refused by the query filter set in Init, so without
// this step no query would find a polygon.
void FlagWalkablePolys::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        if (polyAreas[i] != DT_TILECACHE_WALKABLE_AREA) continue;
        polyAreas[i] = kGroundArea;
        polyFlags[i] = kWalkableFlag;
    }
}

bool ValidateSettings(const NavMeshSettings& s) {
    const char* problem = nullptr;
    // The negated comparisons also catch NaN, which would pass a plain `<= 0` test. cellSize is
    // checked before BorderCells is reached, because that divides by it. The defaults use 48 + 2 *
    // 5 = 58 of the 255 cells.
    if (!(s.cellSize > 0.f)) problem = "cellSize must be > 0";
    else if (!(s.cellHeight > 0.f)) problem = "cellHeight must be > 0";
    else if (!(s.agentRadius >= 0.f)) problem = "agentRadius must be >= 0";
    else if (!(s.agentHeight > 0.f)) problem = "agentHeight must be > 0";
    else if (!(s.agentMaxClimb >= 0.f)) problem = "agentMaxClimb must be >= 0";
    else if (!(s.agentMaxSlope >= 0.f && s.agentMaxSlope < 90.f)) problem = "agentMaxSlope must be in [0, 90)";
    else if (s.tileSize < 8) problem = "tileSize must be >= 8";
    else if (s.tileSize + 2 * BorderCells(s) > 255) problem = "tileSize plus its border must fit in 255 cells";
    if (problem) Log::Error(std::string("NavMesh settings: ") + problem);
    return problem == nullptr;
}

bool ComputeTileGrid(const NavMeshSourceGeometry& geometry, const NavMeshSettings& s, TileGrid& grid) {
    const auto& v = geometry.vertices();
    // This check must come before &v[0] is taken below, as an empty vector has no first element.
    if (geometry.empty()) {
        Log::Error("NavMesh: the source geometry has no triangles");
        return false;
    }
    rcCalcBounds(&v[0].x, static_cast<int>(v.size()), grid.bmin, grid.bmax);
    int w = 0, h = 0;
    rcCalcGridSize(grid.bmin, grid.bmax, s.cellSize, &w, &h);
    // Rounds up, so 100 cells at 48 per tile make (100 + 47) / 48 = 3 tiles, and exactly 96 make
    // 2. The last tile may reach past the level's bounds.
    grid.tilesX = (w + s.tileSize - 1) / s.tileSize;
    grid.tilesZ = (h + s.tileSize - 1) / s.tileSize;
    // Geometry with no extent along an axis can come out as 0 cells, and still needs a tile.
    if (grid.tilesX < 1) grid.tilesX = 1;
    if (grid.tilesZ < 1) grid.tilesZ = 1;
    return true;
}

bool BuildTileLayers(const NavMeshSourceGeometry& geometry, const NavMeshSettings& s, const TileGrid& grid,
                     dtTileCacheCompressor& compressor, std::vector<TileLayer>& layers) {
    LogContext ctx;
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Clearance rounds up and climb rounds down, so voxel rounding never permits more than the
    // settings do. With 0.2 m cells, a height of 1.9 m needs 10 cells and a climb of 0.5 m allows
    // 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = WalkableRadiusCells(s);
    cfg.tileSize = s.tileSize;
    cfg.borderSize = BorderCells(s);
    cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;

    const float tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
    const float borderWorld = static_cast<float>(cfg.borderSize) * s.cellSize;

    // Each triangle goes to every tile its bounds (grown by the border) reach.
    const auto& verts = geometry.vertices();
    const auto& tris = geometry.indices();
    const int triCount = static_cast<int>(tris.size() / 3);
    std::vector<std::vector<int>> tileTris(static_cast<std::size_t>(grid.tilesX * grid.tilesZ));
    // With 12 m tiles and a 1.25 m border, a triangle from 12.5 to 13 m past the origin starts at
    // floor(11.25 / 12) = 0 and ends at floor(14.25 / 12) = 1. It lies in tile 1, but tile 0 needs
    // it in its border. The clamp keeps the indices inside the grid.
    auto tileRange = [&](float lo, float hi, float origin, int count, int& first, int& last) {
        first = std::clamp(static_cast<int>(std::floor((lo - borderWorld - origin) / tileWorld)), 0, count - 1);
        last = std::clamp(static_cast<int>(std::floor((hi + borderWorld - origin) / tileWorld)), 0, count - 1);
    };
    for (int t = 0; t < triCount; ++t) {
        float minX = verts[tris[t * 3]].x, maxX = minX, minZ = verts[tris[t * 3]].z, maxZ = minZ;
        for (int k = 1; k < 3; ++k) {
            const glm::vec3& p = verts[tris[t * 3 + k]];
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
        }
        int x0, x1, z0, z1;
        tileRange(minX, maxX, grid.bmin[0], grid.tilesX, x0, x1);
        tileRange(minZ, maxZ, grid.bmin[2], grid.tilesZ, z0, z1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) tileTris[static_cast<std::size_t>(z * grid.tilesX + x)].push_back(t);
    }

    std::vector<Footprint> footprints;
    for (const SolidFootprint& f : geometry.footprints()) {
        Footprint fp{{}, f.cornersXZ[0].x, f.cornersXZ[0].x, f.cornersXZ[0].y, f.cornersXZ[0].y,
                     // Margins of a cell: a roof span sits on the cell above the top it was rasterised from.
                     f.minY - s.cellHeight, f.maxY + s.cellHeight};
        for (const glm::vec2& c : f.cornersXZ) {
            fp.verts.insert(fp.verts.end(), {c.x, 0.f, c.y});
            fp.minX = std::min(fp.minX, c.x), fp.maxX = std::max(fp.maxX, c.x);
            fp.minZ = std::min(fp.minZ, c.y), fp.maxZ = std::max(fp.maxZ, c.y);
        }
        footprints.push_back(std::move(fp));
    }

    std::vector<int> localTris;
    std::vector<unsigned char> areas;
    for (int tz = 0; tz < grid.tilesZ; ++tz) {
        for (int tx = 0; tx < grid.tilesX; ++tx) {
            const auto& mine = tileTris[static_cast<std::size_t>(tz * grid.tilesX + tx)];
            // A tile without triangles yields no layer, and the mesh simply has nothing there.
            if (mine.empty()) continue;
            // The vertical bounds stay those of the whole level, so that voxel heights in
            // neighbouring tiles share one origin and line up. Only x and z are narrowed to the
            // tile and its border.
            rcVcopy(cfg.bmin, grid.bmin);
            rcVcopy(cfg.bmax, grid.bmax);
            cfg.bmin[0] = grid.bmin[0] + static_cast<float>(tx) * tileWorld - borderWorld;
            cfg.bmin[2] = grid.bmin[2] + static_cast<float>(tz) * tileWorld - borderWorld;
            cfg.bmax[0] = grid.bmin[0] + static_cast<float>(tx + 1) * tileWorld + borderWorld;
            cfg.bmax[2] = grid.bmin[2] + static_cast<float>(tz + 1) * tileWorld + borderWorld;

            HeightfieldPtr solid(rcAllocHeightfield());
            if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
                return false;
            localTris.clear();
            for (int t : mine) localTris.insert(localTris.end(), {tris[t * 3], tris[t * 3 + 1], tris[t * 3 + 2]});
            const int nt = static_cast<int>(mine.size());
            // rcMarkWalkableTriangles only sets the triangles that are flat enough. The rest must
            // start at 0, the unwalkable area, and are still rasterised as obstacles.
            areas.assign(mine.size(), 0);
            rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, &verts[0].x, static_cast<int>(verts.size()),
                                    localTris.data(), nt, areas.data());
            if (!rcRasterizeTriangles(&ctx, &verts[0].x, static_cast<int>(verts.size()), localTris.data(), areas.data(),
                                      nt, *solid, cfg.walkableClimb))
                return false;
            // The order matters: this pass makes low steps such as kerbs walkable, and the next
            // two then take away ledges and spans with too little headroom, including any that
            // were just added.
            rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
            rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
            rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

            CompactPtr chf(rcAllocCompactHeightfield());
            if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
                return false;
            solid.reset();
            // Footprints go in before erosion, so agents also keep their radius from footprint edges
            // that have no wall geometry.
            for (const Footprint& f : footprints) {
                if (f.maxX < cfg.bmin[0] || f.minX > cfg.bmax[0] || f.maxZ < cfg.bmin[2] || f.minZ > cfg.bmax[2]) continue;
                rcMarkConvexPolyArea(&ctx, f.verts.data(), static_cast<int>(f.verts.size() / 3), f.minY, f.maxY,
                                     RC_NULL_AREA, *chf);
            }
            // Shrinks the walkable area by the agent's radius, so that path queries can treat the
            // agent as a point.
            if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;

            LayerSetPtr lset(rcAllocHeightfieldLayerSet());
            // Floors that lie above one another, such as a bridge and the road below it, are split
            // into separate layers, since a layer holds one height per cell. The border is cut off
            // here.
            if (!lset || !rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *lset)) return false;
            for (int i = 0; i < std::min(lset->nlayers, kMaxLayersPerTile); ++i) {
                const rcHeightfieldLayer& layer = lset->layers[i];
                dtTileCacheLayerHeader header{};
                header.magic = DT_TILECACHE_MAGIC;
                header.version = DT_TILECACHE_VERSION;
                header.tx = tx;
                // Detour calls the second horizontal axis y, so this and miny and maxy below run
                // along the level's z.
                header.ty = tz;
                header.tlayer = i;
                dtVcopy(header.bmin, layer.bmin);
                dtVcopy(header.bmax, layer.bmax);
                header.width = static_cast<unsigned char>(layer.width);
                header.height = static_cast<unsigned char>(layer.height);
                header.minx = static_cast<unsigned char>(layer.minx);
                header.maxx = static_cast<unsigned char>(layer.maxx);
                header.miny = static_cast<unsigned char>(layer.miny);
                header.maxy = static_cast<unsigned char>(layer.maxy);
                header.hmin = static_cast<unsigned short>(layer.hmin);
                header.hmax = static_cast<unsigned short>(layer.hmax);
                unsigned char* data = nullptr;
                int size = 0;
                if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons,
                                                         &data, &size))) {
                    Log::Error("NavMesh: cannot compress a tile layer");
                    return false;
                }
                // The TileLayer holds the compressed buffer from here on, until Init passes it to
                // the tile cache.
                layers.emplace_back(data, size);
            }
        }
    }
    return true;
}

NavMesh::Impl::~Impl() {
    // A failed Init can return with only some of these set up; Build then drops the Impl and what
    // exists is freed here. The query goes first because it refers to the nav mesh.
    dtFreeNavMeshQuery(query);
    dtFreeTileCache(cache);
    dtFreeNavMesh(nav);
}

bool NavMesh::Impl::Init(const TileGrid& g, const NavMeshSettings& s, std::vector<TileLayer>& layers) {
    grid = g;
    layerCount = static_cast<int>(layers.size());
    const int tileBits = static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned int>(std::max(layerCount, 1)))));
    const int cellBits = static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned int>(s.tileSize * s.tileSize))));
    // A polygon ref shares its bits between tile and polygon numbers. With tileSize 48, 2304 cells
    // round up to 4096, or 12 bits. 300 layers take 9 bits and leave 13, so 12 are used; 1500
    // layers take 11 and leave only 11 for polygons.
    const int polyBits = std::min(kRefBits - tileBits, cellBits);
    if (polyBits < kMinPolyBits) {
        Log::Error(Format("NavMesh: {0} tile layers are too many for 32-bit polygon refs; raise tileSize or cellSize",
                          layerCount));
        return false;
    }

    dtTileCacheParams tcp{};
    dtVcopy(tcp.orig, grid.bmin);
    tcp.cs = s.cellSize;
    tcp.ch = s.cellHeight;
    tcp.width = s.tileSize;
    tcp.height = s.tileSize;
    // The tile cache takes these three in metres, whereas rcConfig had them in cells.
    tcp.walkableHeight = s.agentHeight;
    tcp.walkableRadius = s.agentRadius;
    tcp.walkableClimb = s.agentMaxClimb;
    tcp.maxSimplificationError = kMaxSimplificationError;
    tcp.maxTiles = 1 << tileBits;
    tcp.maxObstacles = kMaxObstacles;
    cache = dtAllocTileCache();
    if (!cache || dtStatusFailed(cache->init(&tcp, &alloc, &compressor, &meshProcess))) {
        Log::Error("NavMesh: cannot set up the tile cache");
        return false;
    }

    dtNavMeshParams np{};
    dtVcopy(np.orig, grid.bmin);
    np.tileWidth = static_cast<float>(s.tileSize) * s.cellSize;
    np.tileHeight = np.tileWidth;
    // Counts layers rather than grid squares, because each layer becomes a nav mesh tile of its
    // own.
    np.maxTiles = 1 << tileBits;
    np.maxPolys = 1 << polyBits;
    nav = dtAllocNavMesh();
    if (!nav || dtStatusFailed(nav->init(&np))) {
        Log::Error("NavMesh: cannot set up the nav mesh");
        return false;
    }

    for (TileLayer& layer : layers) {
        if (dtStatusFailed(cache->addTile(layer.data(), layer.size(), DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            Log::Error("NavMesh: a tile layer was refused");
            return false;
        }
        // DT_COMPRESSEDTILE_FREE_DATA makes the cache free the buffer, so the TileLayer must let
        // go of it or it would be freed twice. After a refusal it is still the TileLayer's.
        layer.Release();
    }
    // Runs after all layers are added, since the cache builds a grid square from the layers it
    // already holds there. A square with none passes without error.
    for (int tz = 0; tz < grid.tilesZ; ++tz)
        for (int tx = 0; tx < grid.tilesX; ++tx)
            if (dtStatusFailed(cache->buildNavMeshTilesAt(tx, tz, nav))) {
                Log::Error(Format("NavMesh: tile {0},{1} failed to build", tx, tz));
                return false;
            }

    query = dtAllocNavMeshQuery();
    if (!query || dtStatusFailed(query->init(nav, kQueryNodes))) return false;
    filter.setIncludeFlags(kWalkableFlag);
    filter.setExcludeFlags(0);
    // How far Nearest looks around a point. The defaults give 2 * 0.5 + 0.25 = 1.25 m sideways and
    // 2 m up and down.
    const float horizontal = 2.f * s.agentRadius + s.cellSize;
    snapHalfExtents[0] = snapHalfExtents[2] = horizontal;
    snapHalfExtents[1] = s.agentHeight;
    return true;
}

// Returns 0 when no walkable polygon lies within the snap box, and then leaves onMesh untouched.
// Detour reports success in that case too, so callers have to test the ref. onMesh may be null.
dtPolyRef NavMesh::Impl::Nearest(const glm::vec3& p, glm::vec3* onMesh) const {
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query->findNearestPoly(&p.x, snapHalfExtents, &filter, &ref, nearest))) return 0;
    if (ref && onMesh) *onMesh = {nearest[0], nearest[1], nearest[2]};
    return ref;
}

}  // namespace hf
