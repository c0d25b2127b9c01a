#pragma once
// Marks a point of the teammates' way through the gate.
#include "engine/core/Component.h"

class ExitPoint final : public hf::Component {};
