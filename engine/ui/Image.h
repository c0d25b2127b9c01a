#pragma once
// A coloured (optionally sprite-named) rectangle with a fill amount, as progress bars use.
#include "engine/ui/Widget.h"

namespace hf {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Where the fill starts: Horizontal takes Left or Right, Vertical Bottom or Top, Radial360 the
// middle of any edge. Default is each method's usual start: the left, the bottom, 12 o'clock.
enum class FillOrigin { Default, Left, Right, Bottom, Top };

class Image : public Widget {
public:
    Color color{1.f, 1.f, 1.f, 1.f};
    std::string sprite;  // logical sprite name; drawn as its colour until sprites exist
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.f;  // 0..1
    FillOrigin fillOrigin = FillOrigin::Default;
    bool fillClockwise = true;  // Radial360 only
    bool sliced = false;     // rounded corners stand in for nine-slice borders
    // Drawn as a glow: full colour at the rectangle's edges, falling off smoothly to clear at
    // `vignetteClear` of the way out from the centre (0..1), as a full-screen flash that leaves
    // the middle of the view free. Fills do not apply.
    bool vignette = false;
    float vignetteClear = 0.5f;
    // Drawn as a soft round spot in the rectangle's inscribed circle: full colour at the centre,
    // clear at the rim. Fills and the vignette do not apply.
    bool glow = false;
    // Drawn as a triangle whose tip points along `rotation`, as an arrow. Fills do not apply.
    bool arrow = false;
    // Degrees about the rectangle's centre, from +x towards +y of the y-down canvas (clockwise on
    // screen); 0 points an arrow to the right. Fills do not apply to a turned image.
    float rotation = 0.f;
    bool raycastTarget = false;
    const char* Kind() const override { return "Image"; }
    bool TakesPointer() const override { return raycastTarget; }
};

}  // namespace hf
