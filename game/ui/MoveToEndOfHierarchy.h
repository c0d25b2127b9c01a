#pragma once
// Keeps its element the last of its siblings, so it is drawn above whatever is added beside it
// later (the tutorial's finger over the buttons it points at).
#include "engine/core/Component.h"

class MoveToEndOfHierarchy final : public hf::Component {
public:
    void Start() override;
    void Update() override;
};
