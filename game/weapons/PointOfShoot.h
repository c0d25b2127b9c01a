#pragma once
// Marks a weapon's muzzle: where its shots leave and its flash shows.
#include "engine/core/Component.h"

class PointOfShoot final : public hf::Component {};
