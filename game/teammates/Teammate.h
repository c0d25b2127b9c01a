#pragma once
// A member of the cast: his data, whether he is hired, and the signals his behaviour follows as
// days and nights come and he is hired or dismissed.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/teammates/TeamMateData.h"

class InteractibleTeammate;

class Teammate final : public hf::Component {
public:
    // The HUD shows its talk button for the teammate while `isReady`.
    static inline hf::Event<Teammate*, bool> onReadyInteract{"Teammate.onReadyInteract"};

    hf::Event<> onNightNotHiredCome{"Teammate.onNightNotHiredCome"};
    hf::Event<> onDayNotHiredCome{"Teammate.onDayNotHiredCome"};
    hf::Event<> onNightHiredCome{"Teammate.onNightHiredCome"};
    hf::Event<> onDayHiredCome{"Teammate.onDayHiredCome"};
    hf::Event<> onActivateJob{"Teammate.onActivateJob"};
    hf::Event<> onDeactivateJob{"Teammate.onDeactivateJob"};

    TeamMateData mateData;
    bool isHired = false;
    InteractibleTeammate* interactibleTeammate = nullptr;  // part of this object

    void Recuit();
    void Fired();
    void DayWhenNotHired();
    void NightWhenNotHired();
    void DayWhenHired();
    // A hired teammate works on through the night: nothing follows this.
    void NightWhenHired();
    void ReadyToInteract();
    void StopInteract();

    void Awake() override;

private:
    hf::Subscription enterSub_, exitSub_;
};
