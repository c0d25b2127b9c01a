#pragma once
// The cast and who of it is hired: today's candidate, the wages every morning, hiring and
// dismissal from the card, the roster strip on the HUD, and the roster saved under each
// teammate's name. The night waves ask it whether a bodyguard stands with the player.
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "game/core/Saver.h"
#include "game/core/pool/Singleton.h"

#include <glm/glm.hpp>

#include <vector>

namespace hf {
class GameObject;
}
class TeamButton;
class Teammate;

class TeamMatesManager final : public Saver, public SingleInstance<TeamMatesManager> {
public:
    std::vector<hf::Handle<Teammate>> team;  // the whole cast, in content order
    hf::Handle<hf::GameObject> teamHook;     // the roster strip
    hf::Template teamButton;                 // makes one roster button, with a TeamButton
    std::vector<hf::Handle<TeamButton>> teamButtons;
    static constexpr float ButtonSize = 72.f;     // px of a roster button
    static constexpr float ButtonSpacing = 84.f;  // px from one to the next
    int currentIndex = 0;  // today's candidate; a new scene starts again from 0
    glm::vec3 startHiredPos{0.f};

    void Recuit(Teammate* teammate);
    void Fire(Teammate* teammate);
    // Each morning: the cast comes into the world on day 2, the next candidate walks in, and
    // every hired teammate is paid (the balance may go below zero) and starts his day.
    void ActivateEmployee(int day);
    // Each night from the second: today's candidate walks out.
    void DeactivateEmployee(int night);
    bool IsHasBodyGuard() const;

    void Save() override;
    void Load() override;
    void DeleteSave() override;

    void Awake() override;
    void Start() override;

private:
    void OnDestroyed() override;
    Teammate* At(int index) const;
    void AddButton(Teammate& teammate);
    void LayOutButtons();
    nlohmann::json Dump() const;
    hf::Subscription recuitSub_, fireSub_, daySub_, nightSub_;
    hf::DebugState state_;
};
