#pragma once
// Lines up the shown child widgets of its widget side by side, each at its own size and centred
// on the row's height, with no gaps where hidden ones are: icons that come and go stay together.
#include "engine/core/Component.h"

namespace hf {

class RowLayout final : public Component {
public:
    enum class Align { Left, Center, Right };
    float spacing = 8.f;  // canvas units between two children
    Align align = Align::Center;

    // Places the children now; the engine does it again after every frame's updates.
    void Arrange();

private:
    void LateUpdate() override { Arrange(); }
};

}  // namespace hf
