#pragma once
// Keeps one tab of the shop window marked: the clicked one, and the first whenever the window
// opens (it opens on the sell tab).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <vector>

class ShopButton;

class ShopButtonsUtilit final : public hf::Component {
public:
    std::vector<hf::Handle<ShopButton>> buttons;

    void Mark(ShopButton* clicked);

    void OnEnable() override;
    void OnDisable() override;

private:
    hf::Subscription clickSub_;
};
