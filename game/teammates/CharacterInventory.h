#pragma once
// The small volume at a farmer's body: while he works, every pickup it touches goes silently to
// the player's stock, as if the player had picked it up.
#include "engine/core/Component.h"

class CharacterInventory final : public hf::Component {
public:
    bool isWorking = false;

    void OnTriggerEnter(hf::Collider& other) override { Touch(other); }
    void OnTriggerStay(hf::Collider& other) override { Touch(other); }

private:
    void Touch(hf::Collider& other);
};
