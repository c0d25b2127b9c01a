#pragma once
// The look of the on-screen aim button: red while the player aims, white otherwise, over a black
// ground.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"

#include <array>

namespace hf {
class Image;
}

class AimButton final : public hf::Component {
public:
    std::array<hf::Handle<hf::Image>, 3> images;

    void SetAimColors();
    void SetNormalColors();

    void Awake() override;

private:
    void Paint(const hf::Color& mark);
    hf::Subscription aimSub_;
};
