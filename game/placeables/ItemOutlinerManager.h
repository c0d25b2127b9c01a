#pragma once
// A volume carried with the player: pickups inside it show their highlight.
#include "engine/core/Component.h"

class ItemOutlinerManager final : public hf::Component {
public:
    void OnTriggerEnter(hf::Collider& other) override;
    void OnTriggerExit(hf::Collider& other) override;
};
