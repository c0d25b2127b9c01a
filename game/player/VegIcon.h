#pragma once
// A crop's icon on the HUD with the number carried; shown only while some are carried.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenSequence.h"
#include "game/core/VegetablesType.h"

#include <string>

namespace hf {
class Image;
class Text;
}  // namespace hf

class VegIcon final : public hf::Component {
public:
    static constexpr float PopScale = 1.3f;
    static constexpr float PopTime = 0.1f;  // s each way

    hf::Handle<hf::Image> vegImage;
    hf::Handle<hf::Text> count;
    VegetablesType type = VegetablesType::Non;

    // Sets the picture only; the two flags are the caller's, for the element around the icon.
    void Init(const std::string& picture, bool isneedText, bool isneedCount);
    void ShowCount(int carried);

    void Awake() override;

private:
    hf::Subscription countSub_;
    hf::TweenSequence pop_;
};
