#pragma once
// Navigation module only: the Detour objects behind NavMesh and the steps that make them.
// Nothing outside engine/navigation includes this.
#include "engine/navigation/NavHash.h"
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace hf {

// Bumped whenever the build steps change what a given input produces.
inline constexpr std::uint32_t kNavMeshCacheVersion = 1;
inline constexpr unsigned short kWalkableFlag = 1;
inline constexpr unsigned char kGroundArea = 0;
inline constexpr int kQueryNodes = 2048;
inline constexpr int kMaxPathPolys = 512;

struct Lz4TileCompressor final : dtTileCacheCompressor {
    int maxCompressedSize(int bufferSize) override;
    dtStatus compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed, int maxCompressedSize,
                      int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer, int maxBufferSize,
                        int* bufferSize) override;
};

// The tile cache leaves polygon flags at zero, which every query filter rejects.
struct FlagWalkablePolys final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};

// Compressed voxel layer of one tile, allocated with dtAlloc as the tile cache expects.
class TileLayer {
public:
    TileLayer() = default;
    TileLayer(unsigned char* data, int size) : data_(data), size_(size) {}
    TileLayer(TileLayer&& o) noexcept : data_(std::exchange(o.data_, nullptr)), size_(std::exchange(o.size_, 0)) {}
    TileLayer& operator=(TileLayer&& o) noexcept {
        std::swap(data_, o.data_);
        std::swap(size_, o.size_);
        return *this;
    }
    ~TileLayer() { dtFree(data_); }
    unsigned char* data() const { return data_; }
    int size() const { return size_; }
    unsigned char* Release() { size_ = 0; return std::exchange(data_, nullptr); }

private:
    unsigned char* data_ = nullptr;
    int size_ = 0;
};

struct TileGrid {
    float bmin[3]{};
    float bmax[3]{};
    int tilesX = 0;
    int tilesZ = 0;
};

bool ValidateSettings(const NavMeshSettings& s);
bool ComputeTileGrid(const NavMeshSourceGeometry& geometry, const NavMeshSettings& s, TileGrid& grid);
// Voxelises every tile; layers come out in tile order, z then x then layer.
bool BuildTileLayers(const NavMeshSourceGeometry& geometry, const NavMeshSettings& s, const TileGrid& grid,
                     dtTileCacheCompressor& compressor, std::vector<TileLayer>& layers);

struct NavMesh::Impl {
    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl();

    // Takes the layers into a new tile cache and builds every nav mesh tile from them.
    bool Init(const TileGrid& grid, const NavMeshSettings& s, std::vector<TileLayer>& layers);
    // Nearest polygon within the snap box around `p`; 0 when none.
    dtPolyRef Nearest(const glm::vec3& p, glm::vec3* onMesh = nullptr) const;

    Lz4TileCompressor compressor;
    dtTileCacheAlloc alloc;
    FlagWalkablePolys meshProcess;
    dtTileCache* cache = nullptr;
    dtNavMesh* nav = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    TileGrid grid;
    float snapHalfExtents[3]{};  // m, how far off the mesh a point may be to count as near it
    int layerCount = 0;
};

struct NavMeshAccess {
    static NavMesh::Impl* Of(const NavMesh& mesh) { return mesh.impl_.get(); }
};

}  // namespace hf
