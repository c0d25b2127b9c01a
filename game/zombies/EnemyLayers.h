#pragma once
// Physics layers of a zombie's colliders, so rays can take bodies and heads apart or leave them out.
#include <cstdint>

namespace EnemyLayers {
inline constexpr int Body = 8;  // colliders tagged "Enemy"
inline constexpr int Head = 9;  // colliders tagged "EnemyHead"
inline constexpr std::uint32_t Mask = (1u << Body) | (1u << Head);
}  // namespace EnemyLayers
