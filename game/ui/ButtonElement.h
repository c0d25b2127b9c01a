#pragma once
// One icon of the HUD's rows (a weapon to choose, a crop carried): a button with a picture, a
// name label and a count label, each row deciding which labels it shows.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace hf {
class Button;
class Image;
class Text;
}  // namespace hf

class ButtonElement final : public hf::Component {
public:
    hf::Handle<hf::Button> weaponButton;
    hf::Handle<hf::Text> count, textMesh;
    hf::Handle<hf::Image> weaponImage;
    // What the icon stands for (a weapon's or a crop's member name); rows find their icon by it.
    std::string nameButton;

    // The name is kept, and written into the name label, even when that label is hidden.
    void Init(const std::string& weaponText, const std::string& weaponSprite, bool isneedText, bool isneedCount);
};
