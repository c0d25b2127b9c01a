#pragma once
// A tab button of the shop window; clicking it asks for its mark.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"

namespace hf {
class Button;
class GameObject;
class Text;
}  // namespace hf

class ShopButton final : public hf::Component {
public:
    static inline hf::Event<ShopButton*> onClickMark{"ShopButton.onClickMark"};

    hf::Handle<hf::Button> button;
    hf::Handle<hf::GameObject> mark;
    hf::Color activeColor{1.f, 0.85f, 0.3f, 1.f};
    hf::Color passiveColor{0.7f, 0.7f, 0.7f, 1.f};
    hf::Handle<hf::Text> buttonText;

    void SetMarked(bool marked);

    void Start() override;

private:
    hf::Subscription clickSub_;
};
