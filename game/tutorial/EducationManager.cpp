/*
 * Leads a new game through its course, one numbered step at a time. StartEducation waits and calls
 * Education, which shows the panel and pointer of educationRound; HidePanel closes that step,
 * raises the number and calls Education again while panels remain. An ordinary step ends when its
 * pointer switches off, the shop step when the player first enters the shop. Saving and finishing
 * run on their own timer from the start of the shop step.
 */
#include "game/tutorial/EducationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/farm/GardenBed.h"
#include "game/services/AnalyticsEventsManager.h"
#include "game/shop/ShopZone.h"
#include "game/tutorial/GuideCompass.h"
#include "game/tutorial/TutorialPointer.h"
#include "game/zombies/FirstWaveZombie.h"

namespace {
void Show(const hf::Handle<hf::GameObject>& o, bool show) {
    if (auto* g = o.Get()) g->SetActive(show);
}
}  // namespace

void EducationManager::Awake() {
    if (!Claim(this)) {
        hf::Destroy(&gameObject());
        return;
    }
    state_ = hf::DebugState("EducationManager", [this] {
        return nlohmann::json{{"educationRound", educationRound}, {"IsEducationFinish", isEducationFinish_}};
    });
    commands_.emplace_back("EducationManager.StartEducation", hf::DevCommand::NoArgs([this] { StartEducation(); }));
    commands_.emplace_back("EducationManager.DeleteSave", hf::DevCommand::NoArgs([this] { DeleteSave(); }));
}

void EducationManager::OnDestroy() { Release(this); }

void EducationManager::Start() {
    for (auto& panel : educationPanels) Show(panel, false);
    // With saved progress the course counts as finished straight away, without raising its finish
    // events. The return comes before the shop is closed off below, so the shop stays open.
    if (SaveData::Has("progress")) {
        isEducationFinish_ = true;
        for (auto& p : itemPointers)
            if (p) p->gameObject().SetActive(false);
        return;
    }
    firstWaveSub_ = FirstWaveZombie::onFinishFirstWave.Subscribe([this] { StartEducation(); });
    enterShopSub_ = ShopZone::onFirstEnter.Subscribe([this](int count) { EnterShop(count); });
    Show(shopMark, false);
    // The shop stays closed until its step opens it, so the player cannot enter it before the
    // course gets there.
    if (auto* zone = shopZone.Get()) zone->SetEnabled(false);
}

void EducationManager::StartEducation() {
    // Both the end of the first wave and the dev command lead here; a second call would run two
    // courses over the same step number.
    if (started_) return;
    started_ = true;
    onHarvest.Raise();
    StartRoutine(Starting());
}

hf::Routine EducationManager::Starting() {
    co_await hf::WaitRealtime(StartDelay);
    Education();
}

// Gives null for a step without a pointer, so panels and pointers may differ in number.
TutorialPointer* EducationManager::PointerAt(int step) const {
    if (step < 0 || step >= static_cast<int>(itemPointers.size())) return nullptr;
    return itemPointers[static_cast<std::size_t>(step)].Get();
}

void EducationManager::ShowPanel(int step) {
    if (step < 0 || step >= static_cast<int>(educationPanels.size())) return;
    currentPanel = educationPanels[static_cast<std::size_t>(step)];
    Show(currentPanel, true);
}

void EducationManager::Education() {
    const int r = educationRound;
    TutorialPointer* pointer = PointerAt(r);
    // This step does not listen for its pointer switching off, because EnterShop closes it.
    if (r == ShopStep) {
        if (pointer) pointer->Init();
        Show(shopMark, true);
        if (auto* zone = shopZone.Get()) zone->SetEnabled(true);
        ShowPanel(r);
        if (pointer) GuideCompass::onSetCompasTarget.Raise(pointer->target.Get());
        StartRoutine(SaveProgress());
        return;
    }
    if (pointer) {
        pointer->Init();
        GuideCompass::onSetCompasTarget.Raise(pointer->target.Get());
        // Kept in one member that HidePanel resets, so only the current step's pointer can move
        // the course on.
        stepSub_ = pointer->onSwitchOff.Subscribe([this] { HidePanel(); });
    }
    ShowPanel(r);
    // The beds are made to grow on the first step, so there is something ripe to be led to.
    if (r == 0)
        for (auto& bed : _gardenBeds)
            if (bed) bed->GrowUp();
}

void EducationManager::HidePanel() {
    stepSub_.Reset();
    // Sent before the number goes up, so it names the step just finished.
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onEducationStepVeg.Raise(educationRound);
    GuideCompass::onOffCompass.Raise();
    ++educationRound;
    Show(currentPanel, false);
    currentPanel = {};
    // With two panels, step 1 still runs and 2 ends the chain, as 2 is not below 2.
    if (educationRound < static_cast<int>(educationPanels.size())) Education();
}

void EducationManager::EnterShop(int) {
    // The pointer is looked up before HidePanel raises the number, or it would be the next step's.
    if (TutorialPointer* pointer = PointerAt(educationRound)) pointer->DestroyPointer();
    HidePanel();
}

// Saves 2 s into the shop step and finishes 15 s later, 17 s in all, whether or not the player has
// entered the shop.
hf::Routine EducationManager::SaveProgress() {
    co_await hf::WaitSeconds(SaveDelay);
    SaveData::SetBool("educationFinish", true);
    SaveManager::Save();
    co_await hf::WaitSeconds(FinishDelay);
    onFinishEducation.Raise();
    // Set between the two events: listeners of onFinishEducation still read IsEducationFinish() as
    // false, those of OnEducationFinished read true.
    isEducationFinish_ = true;
    OnEducationFinished.Raise();
}

void EducationManager::DeleteSave() { SaveData::Delete("educationFinish"); }
