#pragma once
// What one slot holds: a kind, its icon and how many; kind none is an empty slot.
#include "engine/render/Color.h"
#include "game/core/TypeInteractible.h"

struct InteractObj {
    hf::Color objSprite{0.f, 0.f, 0.f, 0.f};
    TypeInteractible typeInteractible = TypeInteractible::none;
    int count = 0;

    void Add(int n) { count += n; }
};
