/*
 * Waits for the shop course's static event, then shows the message and sends the finger to the
 * speed-up button. Start subscribes to that event and to the button only while the key
 * "educationspeed" is absent. Pressing the button stores the key and drops both subscriptions, so
 * neither leads back here.
 */
#include "game/tutorial/EducationSpeedUpManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/SaveData.h"
#include "game/tutorial/EducationShopManager.h"
#include "game/tutorial/Finger.h"

void EducationSpeedUpManager::Awake() {
    state_ = hf::DebugState("EducationSpeedUpManager", [this] {
        return nlohmann::json{{"done", SaveData::Has("educationspeed")}, {"pointing", pointing_}};
    });
}

void EducationSpeedUpManager::Start() {
    // Hidden before the save is checked, so the message is also off when the course is already
    // done.
    if (auto* m = message.Get()) m->SetActive(false);
    if (SaveData::Has("educationspeed")) return;
    showSub_ = EducationShopManager::onShowEducationSpeed.Subscribe([this] { ShowSpeedUpEducation(); });
    if (auto* f = finger.Get()) startpos = f->Position();
    // Listens from the start, so a press before the finger was ever shown also completes the
    // course.
    if (auto* b = speedUpButton.Get()) pressSub_ = b->onClick.Subscribe([this] { EducationFinish(); });
}

void EducationSpeedUpManager::ShowSpeedUpEducation() {
    auto* f = finger.Get();
    auto* b = speedUpButton.Get();
    // Without a finger or a button nothing appears, not even the message.
    if (!f || !b) return;
    pointing_ = true;
    // Each showing replays the glide from the same place; MoveTo takes the current position as its
    // start.
    f->PlaceAt(startpos);
    f->Show(true);
    if (auto* m = message.Get()) m->SetActive(true);
    f->MoveTo(*b, moveDuration, [this] {
        if (auto* arrived = finger.Get()) arrived->scale = true;
    });
}

void EducationSpeedUpManager::EducationFinish() {
    if (SaveData::Has("educationspeed")) return;
    pointing_ = false;
    if (auto* f = finger.Get()) f->Show(false);
    if (auto* m = message.Get()) m->SetActive(false);
    SaveData::SetBool("educationspeed", true);
    showSub_.Reset();
    pressSub_.Reset();
}
