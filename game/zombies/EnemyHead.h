#pragma once
// Marks the object of a zombie's head collider.
#include "engine/core/Component.h"

class EnemyHead final : public hf::Component {};
