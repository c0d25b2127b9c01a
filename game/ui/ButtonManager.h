#pragma once
// Keeps the mark on the tab tapped last and off every other.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <vector>

class MarkButton;

class ButtonManager final : public hf::Component {
public:
    std::vector<hf::Handle<MarkButton>> buttons;

    void Show(MarkButton* tab);
    void Awake() override;

private:
    hf::Subscription markSub_;
};
