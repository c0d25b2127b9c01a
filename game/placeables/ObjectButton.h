#pragma once
// One slot of the HUD's object row: its button, frame, icon and count.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/placeables/InteractObj.h"

namespace hf {
class Button;
class Image;
class Text;
}  // namespace hf
class InteractibleObjects;

class ObjectButton final : public hf::Component {
public:
    static inline hf::Event<ObjectButton*> onClickObjectButton{"ObjectButton.onClickObjectButton"};

    hf::Handle<hf::Button> button;
    hf::Handle<hf::Image> buttonImage;
    hf::Color normalSprite{0.1f, 0.1f, 0.1f, 0.55f};
    hf::Color pressedSprite{0.95f, 0.78f, 0.25f, 0.9f};
    hf::Handle<hf::Image> objectImage;
    hf::Handle<hf::Text> countText;
    InteractObj curObj;

    bool IsEmpty() const { return curObj.typeInteractible == TypeInteractible::none; }
    void Init(const InteractibleObjects* templ, int count);
    void Deinit();
    void AddCount(int n);
    void PressButton();
    void UnpressButton();

    // Once its widgets are handed to it: a slot made in a live scene wakes before that.
    void Wire();

private:
    void ShowCount();
    hf::Subscription click_;
};
