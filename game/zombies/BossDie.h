#pragma once
// Marks a boss; the key drop looks for it on a dead zombie.
#include "engine/core/Component.h"

class BossDie final : public hf::Component {};
