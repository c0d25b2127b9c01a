/*
 * Switches one quest row between hidden, in progress and done. ActivateDescription binds the row
 * to a task and undoes the look left by a completed one. Progress and Complete change only what is
 * shown, and currentTask stays until HideDescription clears it or another task is bound.
 */
#include "game/quests/QuestDescription.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/AnimTweenManager.h"
#include "game/quests/TaskQ.h"

void QuestDescription::HideDescription() {
    if (auto* row = descriptionObject.Get()) row->SetActive(false);
    if (auto* text = description.Get()) text->text.clear();
    if (auto* mark = checkMark.Get()) mark->SetActive(false);
    currentTask = nullptr;
}

void QuestDescription::ActivateDescription(TaskQ& task) {
    currentTask = &task;
    if (auto* text = description.Get()) {
        text->color = {1.f, 1.f, 1.f, 1.f};
        text->text = task.formatedDescription;
        text->transform().localScale = glm::vec3(1.f);
    }
    if (auto* row = descriptionObject.Get()) row->SetActive(true);
    if (auto* mark = checkMark.Get()) mark->SetActive(false);
}

void QuestDescription::Progress(const std::string& value) {
    auto* text = description.Get();
    if (!text) return;
    text->text = value;
    // The running pulse is stopped and the scale put back to 1 first, so quick steps in a row
    // don't swell the text further each time.
    pulse_.Kill();
    auto& t = text->transform();
    t.localScale = glm::vec3(1.f);
    pulse_ = AnimTweenManager::DoScaleShake(t, PulseScale, PulseDuration);
}

void QuestDescription::Complete(const std::string& value) {
    if (auto* mark = checkMark.Get()) mark->SetActive(true);
    if (auto* text = description.Get()) {
        text->color = DoneColor;
        text->text = "<s>" + value + "</s>";
    }
}
