#pragma once
// A trigger volume of the scene that highlights the zombies inside it.
#include "engine/core/Component.h"

class EnemyOutlinerManager final : public hf::Component {
public:
    void OnTriggerEnter(hf::Collider& other) override { Touch(other); }
    void OnTriggerStay(hf::Collider& other) override { Touch(other); }
    void OnTriggerExit(hf::Collider& other) override;

private:
    void Touch(hf::Collider& other);
};
