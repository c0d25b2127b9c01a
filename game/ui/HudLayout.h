#pragma once
// Places the HUD's parts as the layout content says, for the window the game is in, and again
// whenever the window changes size or moves to a display of another density.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/content/HudLayoutData.h"

#include <vector>

namespace hf {
class Widget;
}

class HudLayout final : public hf::Component {
public:
    HudLayoutData layout;

    void Start() override;
    // Places every part now; the ids the scene has no widget for are logged once.
    void Apply();
    // The HUD's growth on this window (see HudLayoutData::TouchScale).
    float touchScale() const;

private:
    void Update() override;
    struct Shape {
        int width = 0, height = 0;
        float dpi = 0.f;
        bool operator==(const Shape&) const = default;
    };
    static Shape Current();
    void Find();
    std::vector<hf::Handle<hf::Widget>> widgets_;  // one for each place, empty where none was found
    Shape applied_;
    bool found_ = false;
};
