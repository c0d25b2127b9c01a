#pragma once
// The farm course of a new game. After the first battle its panels and pointers lead the player,
// one step at a time, to the ripe beds, a vegetable and the shop; the game is first saved during
// the shop step, and the course counts as finished 15 s later (the quests and the garden timers
// start then). A saved game never runs it.
#include "engine/core/Component.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/core/pool/Singleton.h"

#include <vector>

namespace hf {
class Collider;
class GameObject;
}  // namespace hf
class GardenBed;
class TutorialPointer;

class EducationManager final : public hf::Component, public SingleInstance<EducationManager> {
public:
    static constexpr int ShopStep = 1;
    static constexpr float StartDelay = 3.f;    // s of real time after the battle
    static constexpr float SaveDelay = 2.f;     // s into the shop step
    static constexpr float FinishDelay = 15.f;  // s after the save

    static inline hf::Event<> onFinishEducation{"EducationManager.onFinishEducation"};

    std::vector<hf::Handle<hf::GameObject>> educationPanels;
    std::vector<hf::Handle<TutorialPointer>> itemPointers;
    int educationRound = 0;
    hf::Handle<hf::GameObject> currentPanel;
    std::vector<hf::Handle<GardenBed>> _gardenBeds;
    hf::Handle<hf::GameObject> shopMark;
    hf::Handle<hf::Collider> shopZone;
    hf::Event<> onHarvest{"EducationManager.onHarvest"};
    hf::Event<> OnEducationFinished{"EducationManager.OnEducationFinished"};

    bool IsEducationFinish() const { return isEducationFinish_; }
    void StartEducation();
    void Education();
    void HidePanel();
    void EnterShop(int count);
    void DeleteSave();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    hf::Routine Starting();
    hf::Routine SaveProgress();
    TutorialPointer* PointerAt(int step) const;
    void ShowPanel(int step);
    bool isEducationFinish_ = false;
    bool started_ = false;
    hf::Subscription firstWaveSub_, enterShopSub_, stepSub_;
    std::vector<hf::DevCommand> commands_;
    hf::DebugState state_;
};
