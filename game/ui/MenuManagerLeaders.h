#pragma once
// The boards' way home: straight back to the farm, without the transition scene.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hf {
class Button;
}

class MenuManagerLeaders final : public hf::Component {
public:
    hf::Handle<hf::Button> backButton;

    void Awake() override;

private:
    hf::Subscription backSub_;
};
