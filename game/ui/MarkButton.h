#pragma once
// A board tab: its button, and the mark that shows it is the tab in use.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hf {
class Button;
class GameObject;
}  // namespace hf

class MarkButton final : public hf::Component {
public:
    static inline hf::Event<MarkButton*> onClickMark{"MarkButton.onClickMark"};

    hf::Handle<hf::Button> button;
    hf::Handle<hf::GameObject> mark;

    void Start() override;

private:
    hf::Subscription clickSub_;
};
