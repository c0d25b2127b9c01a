#pragma once
// One face on the HUD's roster strip: a hired teammate.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hf {
class Image;
}
class Teammate;

class TeamButton final : public hf::Component {
public:
    hf::Handle<Teammate> teammate;
    hf::Handle<hf::Image> faceimage;

    void Init(Teammate* mate);
};
