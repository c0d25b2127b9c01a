#pragma once
// A window the window manager creates from a template named after its type.
#include "engine/core/Component.h"

class IUiWindow : public hf::Component {
public:
    virtual bool IgnoreAsSibling() const { return false; }
    virtual void OnShow() {}
};

// A window that is handed what to show each time it is shown.
template <typename P>
class IUiWindowWithParameters : public IUiWindow {
public:
    using Parameters = P;
    virtual void SetParameters(const P& parameters) = 0;
};
