#pragma once
// Base of pooled effects: it knows the transform it returns under and how long it shows.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class PoolElement : public hf::Component {
public:
    hf::Transform* poolParent = nullptr;
    float lifetime = 2.f;  // s

    void ParentSet(hf::Transform* parent) {
        poolParent = parent;
        transform().SetParent(parent, false);
    }
};
