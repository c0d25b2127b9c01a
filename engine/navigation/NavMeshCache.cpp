// The disk cache of built meshes: the compressed tile layers, keyed by a hash of the geometry and
// settings. A file that fails any check is deleted and the mesh is built afresh.
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshImpl.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace hf {
namespace {

// These four bytes open the file, written by WriteCache and compared first among the header fields
// in ParseLayers.
constexpr char kMagic[4] = {'H', 'F', 'N', 'M'};
constexpr std::uint32_t kMaxLayers = 1u << 16;

// Bounds-checked cursor over a byte buffer that it references but does not own, so the buffer must
// outlive it. pos_ never passes the buffer's size, which keeps the unsigned subtraction in the
// checks from wrapping. A failed read leaves both the position and the output untouched.
class Reader {
public:
    explicit Reader(const std::vector<char>& bytes) : bytes_(bytes) {}
    template <typename T>
    bool Read(T& out) {
        if (bytes_.size() - pos_ < sizeof(T)) return false;
        std::memcpy(&out, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return true;
    }
    // Returns a pointer into the buffer itself, so a caller that wants to keep the bytes must copy
    // them.
    const char* Take(std::size_t n) {
        if (bytes_.size() - pos_ < n) return nullptr;
        const char* p = bytes_.data() + pos_;
        pos_ += n;
        return p;
    }
    std::size_t position() const { return pos_; }

private:
    const std::vector<char>& bytes_;
    std::size_t pos_ = 0;
};

void AppendBytes(std::vector<char>& out, const void* data, std::size_t size) {
    const std::size_t at = out.size();
    out.resize(at + size);
    std::memcpy(out.data() + at, data, size);
}
// Writes the raw bytes of the object in the machine's byte order, with no length prefix. The width
// comes from T, so the type passed here must match the one ParseLayers reads.
template <typename T>
void Append(std::vector<char>& out, const T& v) {
    AppendBytes(out, &v, sizeof v);
}

// Reads magic (4 bytes), version (4), key (8) and count (4), then a 4-byte size and the data for
// each layer, then an 8-byte checksum. On failure, layers read so far stay in the vector and are
// freed by their TileLayer.
bool ParseLayers(const std::vector<char>& bytes, std::uint64_t key, std::vector<TileLayer>& layers) {
    // The checksum trails everything it covers.
    if (bytes.size() < sizeof(std::uint64_t)) return false;
    // A file with no layers is 28 bytes long, so body is 20 and the checksum starts at offset 20.
    const std::size_t body = bytes.size() - sizeof(std::uint64_t);
    NavHash sum;
    sum.AddBytes(bytes.data(), body);
    std::uint64_t stored = 0;
    std::memcpy(&stored, bytes.data() + body, sizeof stored);
    if (stored != sum.value) return false;

    Reader r(bytes);
    char magic[4];
    std::uint32_t version = 0, count = 0;
    std::uint64_t fileKey = 0;
    if (!r.Read(magic) || std::memcmp(magic, kMagic, 4) != 0 || !r.Read(version) || version != kNavMeshCacheVersion ||
        !r.Read(fileKey) || fileKey != key || !r.Read(count) || count > kMaxLayers)
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t size = 0;
        if (!r.Read(size) || size < sizeof(dtTileCacheLayerHeader)) return false;
        const char* p = r.Take(size);
        if (!p) return false;
        // TileLayer releases its data with dtFree, so the copy has to come from dtAlloc. Take has
        // already proved that this many bytes exist.
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(size), DT_ALLOC_PERM));
        if (!data) return false;
        std::memcpy(data, p, size);
        layers.emplace_back(data, static_cast<int>(size));
    }
    // The reader can also see the checksum bytes, so this rejects both leftovers after the last
    // layer and a layer that ran into the checksum.
    return r.position() == body;
}

}  // namespace

std::filesystem::path NavMesh::CacheFile(std::uint64_t key) const {
    char name[40];
    // Pads the key to 16 hex digits: 0xabc gives navmesh-0000000000000abc.bin, 28 characters plus
    // the terminator.
    std::snprintf(name, sizeof name, "navmesh-%016llx.bin", static_cast<unsigned long long>(key));
    return cacheDirectory_ / name;
}

// A missing file returns false without a warning. The new Impl replaces impl_ only once everything
// has succeeded, so a failed load leaves the current mesh in place.
bool NavMesh::LoadCache(const NavMeshSourceGeometry& geometry, std::uint64_t key) {
    const auto file = CacheFile(key);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<TileLayer> layers;
    TileGrid grid;
    auto impl = std::make_unique<Impl>();
    // The file holds no grid, so it is worked out again from the geometry before Init takes the
    // layers.
    if (in.bad() || !ParseLayers(bytes, key, layers) || !ComputeTileGrid(geometry, settings_, grid) ||
        !impl->Init(grid, settings_, layers)) {
        Log::Warning("NavMesh: ignoring damaged cache file " + file.string());
        std::filesystem::remove(file, ec);
        return false;
    }
    impl_ = std::move(impl);
    return true;
}

void NavMesh::WriteCache(std::uint64_t key) {
    std::vector<char> bytes;
    Append(bytes, kMagic);
    Append(bytes, kNavMeshCacheVersion);
    Append(bytes, key);
    // Must equal the number of tiles the loop below writes, since ParseLayers reads exactly this
    // many.
    Append(bytes, static_cast<std::uint32_t>(impl_->layerCount));
    const dtTileCache& cache = *impl_->cache;
    // Tiles sit in the order they were added, so a load adds them back in the build's order.
    for (int i = 0; i < cache.getTileCount(); ++i) {
        const dtCompressedTile* tile = cache.getTile(i);
        // A tile slot without a header is empty and has nothing to save.
        if (!tile->header) continue;
        Append(bytes, static_cast<std::uint32_t>(tile->dataSize));
        AppendBytes(bytes, tile->data, static_cast<std::size_t>(tile->dataSize));
    }
    NavHash sum;
    sum.AddBytes(bytes.data(), bytes.size());
    Append(bytes, sum.value);

    const auto file = CacheFile(key);
    // Written aside and renamed, so a reader never sees half a file.
    auto temp = file;
    // The process id keeps two processes from writing to the same temporary file.
    temp += ".tmp" + std::to_string(::getpid());
    std::error_code ec;
    std::filesystem::create_directories(cacheDirectory_, ec);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered bytes, so a write that fails only at that point still shows
        // in the check below.
        out.close();
        if (!out) {
            Log::Warning("NavMesh: cannot write cache file " + temp.string());
            std::filesystem::remove(temp, ec);
            return;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        Log::Warning("NavMesh: cannot write cache file " + file.string() + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return;
    }
    report_.wroteCache = true;
}

}  // namespace hf
