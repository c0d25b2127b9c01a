#pragma once
// A window the window manager creates from a template named after its type.
#include "engine/core/Component.h"

class IUiWindow : public hf::Component {
public:
    virtual bool IgnoreAsSibling() const { return false; }
    virtual void OnShow() {}
};
