#pragma once
// Wires a button's click to an operation for as long as this component lives.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

#include <functional>
#include <vector>

class ClickRelay final : public hf::Component {
public:
    void Bind(hf::Button* button, std::function<void()> action) {
        if (button) subs_.push_back(button->onClick.Subscribe(std::move(action)));
    }

private:
    std::vector<hf::Subscription> subs_;
};
