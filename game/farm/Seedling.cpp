/*
 * Places the seedling by local position, relative to its parent.
 */
#include "game/farm/Seedling.h"

#include "engine/core/Transform.h"

void Seedling::SetPosition(glm::vec3 position) { transform().localPosition = position; }
