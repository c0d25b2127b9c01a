/*
 * Publishes the farm's animals as a debug state named Animals. Awake registers a callback that
 * reads the dog and chickens through handles when the state is asked for, so it reports them as
 * they are then and leaves out those that are gone. The callback captures this component, which is
 * why the registration is held in state_.
 */
#include "game/animals/FarmAnimals.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/animals/ChuckenScripts.h"
#include "game/animals/DogBeh.h"

#include <cmath>

namespace {
// Centimetres are plenty for a dump and keep it short.
nlohmann::json Place(const glm::vec3& p) {
    // Rounded in double, since a float such as 1.23 widened afterwards would print as
    // 1.2300000190734863.
    auto round = [](float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; };
    return nlohmann::json::array({round(p.x), round(p.y), round(p.z)});
}
}  // namespace

int FarmAnimals::EggsLaid() const {
    int eggs = 0;
    // Counts live on the chickens, so a chicken that is gone takes its eggs out of the total.
    for (const auto& chicken : chickens)
        if (const auto* c = chicken.Get()) eggs += c->eggsLaid;
    return eggs;
}

void FarmAnimals::Awake() {
    state_ = hf::DebugState("Animals", [this] {
        nlohmann::json out = nlohmann::json::object();
        if (const auto* d = dog.Get()) {
            // With no player the distance is infinite, which the JSON library writes as null.
            out["dog"] = {{"position", Place(d->transform().position())},
                          {"activity", d->isSitting() ? "sitting" : d->isWalking() ? "walking" : "standing"},
                          {"distanceToPlayer", std::round(static_cast<double>(d->DistanceToPlayer()) * 100.0) / 100.0},
                          {"barks", d->barks},
                          {"whines", d->whines}};
        }
        nlohmann::json list = nlohmann::json::array();
        for (const auto& chicken : chickens) {
            const auto* c = chicken.Get();
            if (!c) continue;
            // The target is an index into the chicken's points, not a position; its last three are
            // nests.
            list.push_back({{"position", Place(c->transform().position())},
                            {"activity", c->Activity()},
                            {"target", c->currentPointIndex},
                            {"speed", std::round(static_cast<double>(c->speed) * 100.0) / 100.0}});
        }
        out["chickens"] = std::move(list);
        out["eggs"] = EggsLaid();
        return out;
    });
}
