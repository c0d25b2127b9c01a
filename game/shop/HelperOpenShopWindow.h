#pragma once
// A trigger near the shop that opens the shop window when the player walks into it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UIManager;

class HelperOpenShopWindow final : public hf::Component {
public:
    hf::Handle<UIManager> _uiManager;

    void OnTriggerEnter(hf::Collider& other) override;
};
