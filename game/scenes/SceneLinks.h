#pragma once
// Subscriptions a scene builder makes between subsystems that must not know each other; they
// belong to the scene's object, so they end with the scene.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <vector>

class SceneLinks final : public hf::Component {
public:
    void Add(hf::Subscription link) { links_.push_back(std::move(link)); }

private:
    std::vector<hf::Subscription> links_;
};
