#pragma once
// The Detour mesh behind a NavMesh, for benchmarks that hold the engine's queries against raw
// Detour calls on the same data. Game code has no use for it.
class dtNavMesh;

namespace hf {
class NavMesh;
dtNavMesh* NativeNavMesh(const NavMesh& mesh);  // null while nothing is built
}  // namespace hf
