#pragma once
// Put on an object the HUD points at: an arrow at the screen's edge while it is out of view, a
// mark on it while it is in view and far away. Each kind says when it stops being pointed at.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Pointer : public hf::Component {
public:
    hf::Event<> onSwitchOff{"Pointer.onSwitchOff"};

    // Stops pointing; the base tells whoever waits on it (the tutorial's next step).
    virtual void DestroyPointer() { onSwitchOff.Raise(); }
    virtual void Init() {}
};
