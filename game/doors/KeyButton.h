#pragma once
// The HUD icon of one owned key; a tap shows the key's description and gives the icon a shake.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/doors/Key.h"

#include <glm/glm.hpp>

#include <string>

namespace hf {
class Button;
}

class KeyButton final : public hf::Component {
public:
    static inline hf::Event<const Key&> onClickKeyButton{"KeyButton.onClickKeyButton"};
    static constexpr float ShakeScale = 1.1f;
    static constexpr float ShakeTime = 0.2f;  // s of real time each way

    hf::Handle<hf::Button> button;
    Key key;
    bool hasKey = false;

    void Init(const Key& k, const std::string& sprite);
    void ClickKey();

    void Update() override;

private:
    hf::Subscription clickSub_;
    glm::vec2 size_{0.f};
    float shake_ = -1.f;  // s into the shake; negative while still
};
