/*
 * Runs the quest chain as a loop of timed steps. Start waits out a saved game's delay or the end
 * of the tutorial, Init builds the quests and reads their stored status, and SetQuest ties the
 * current quest's tasks to game events and panel rows. A finishing task goes through FinishTask to
 * CheckQuest, which leads after a delay to GetReward, and that after another to ReInit, which
 * picks the next quest. The live subscriptions sit in links_ and belong to the quest on show, so
 * they are cleared when it changes.
 */
#include "game/quests/QuestManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/GameSounds.h"
#include "game/core/SaveData.h"
#include "game/economy/MoneyManager.h"
#include "game/player/InventoryManager.h"
#include "game/player/VegetablesItem.h"
#include "game/quests/QuestDescription.h"
#include "game/services/AnalyticsEventsManager.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponManager.h"
#include "game/zombies/Enemy.h"

#include <algorithm>

namespace {
constexpr std::string_view kFinished = "Finished";

bool Owns(SubTask weapon) {
    const auto* arsenal = WeaponManager::Instance();
    if (!arsenal) return false;
    return std::any_of(arsenal->weapons.begin(), arsenal->weapons.end(), [weapon](const hf::Handle<Weapon>& h) {
        const Weapon* w = h.Get();
        return w && w->isTaken && Matches(weapon, EnumName(w->Name()));
    });
}
}  // namespace

void QuestManager::Awake() {
    if (!Claim(this)) hf::Destroy(&gameObject());
}

void QuestManager::Start() {
    // An object that lost the claim in Awake stops here, so it neither loads quests nor subscribes
    // to the tutorial.
    if (Instance() != this) return;
    hf::Log::Info("StartQuest");
    currentQuest = nullptr;
    state_ = hf::DebugState("QuestManager", [this] { return Dump(); });
    if (SaveData::Has("progress")) {
        StartRoutine(After(LoadDelay, &QuestManager::Init));
        return;
    }
    // The lesson still to come is the one whose end lets the quests begin.
    hf::Event<>* lastLesson = SaveData::Has("educationshop") ? educationFinished : shopEducationFinished;
    if (lastLesson) educationSub_ = lastLesson->Subscribe([this] { InitAfterEducation(); });
}

void QuestManager::OnDestroyed() {
    educationSub_.Reset();
    links_.clear();
    Release(this);
}

hf::Routine QuestManager::After(float seconds, void (QuestManager::*then)()) {
    co_await hf::WaitSeconds(seconds);
    (this->*then)();
}

void QuestManager::InitAfterEducation() { StartRoutine(After(EducationDelay, &QuestManager::Init)); }

// Before Init has run allQuests is empty, so an early save writes nothing and leaves the stored
// statuses as they were.
void QuestManager::Save() {
    for (const auto& quest : allQuests) {
        SaveData::SetString(quest->id, EnumName(quest->status));
        for (const auto& task : quest->tasks) SaveData::SetString(task->id, EnumName(task->status));
    }
}

void QuestManager::DeleteSave() {
    for (const auto& quest : allQuests) {
        SaveData::Delete(quest->id);
        for (const auto& task : quest->tasks) SaveData::Delete(task->id);
    }
}

bool QuestManager::IsQuestFinished(const Quest& quest) const {
    return SaveData::Has(quest.id) && SaveData::GetString(quest.id) == kFinished;
}

// Not a plain query: a task found finished in the store also gets its status set, which
// IsCompleteQuest and SetQuest read later.
bool QuestManager::IsTaskFinished(TaskQ& task) const {
    const bool finished = SaveData::Has(task.id) && SaveData::GetString(task.id) == kFinished;
    if (finished) task.status = Status::Finished;
    return finished;
}

bool QuestManager::IsCompleteQuest(const Quest& quest) {
    return std::all_of(quest.tasks.begin(), quest.tasks.end(), [](const auto& t) { return t->status == Status::Finished; });
}

void QuestManager::Init() {
    hf::Log::Info("InitQuest");
    if (questDatas.empty()) {
        hf::Log::Info("quest=0");
        return;
    }
    for (const QuestData& data : questDatas) allQuests.push_back(std::make_unique<Quest>(data));
    for (const auto& quest : allQuests) {
        if (IsQuestFinished(*quest)) {
            quest->status = Status::Finished;
            continue;
        }
        std::size_t finished = 0;
        for (const auto& task : quest->tasks)
            if (IsTaskFinished(*task)) hf::Log::Info("quest" + std::to_string(++finished));
        // With three tasks and one stored as finished, the count is 1 and the quest resumes as the
        // current one; with a count of 0 it waits for PickNotStarted.
        if (finished > 0 && finished < quest->tasks.size()) {
            hf::Log::Info("quest active something");
            quest->status = Status::Active;
            currentQuest = quest.get();
        } else if (finished == 0) {
            hf::Log::Info("quest not started");
            quest->status = Status::NotStarted;
        }
    }
    if (!currentQuest) PickNotStarted();
    SetQuest();
}

// Takes the first untouched quest in content order. When none is left currentQuest stays null, and
// SetQuest then only drops the links.
void QuestManager::PickNotStarted() {
    hf::Log::Info("quest");
    auto it = std::find_if(allQuests.begin(), allQuests.end(), [](const auto& q) { return q->status == Status::NotStarted; });
    if (it == allQuests.end()) return;
    currentQuest = it->get();
    currentQuest->status = Status::Active;
    hf::Log::Info("findquest" + std::string("Quest"));
}

// Returns the subscription that feeds game events to the task, or an empty one when the event's
// owner is absent, and then the task gets no progress. The handlers hold a raw pointer, so the
// subscription must not outlive the task, which allQuests owns.
hf::Subscription QuestManager::SubscribeSource(TaskQ& task) {
    TaskQ* t = &task;
    switch (task.typeTask) {
        case TypeTask::Vegetables:
            return InventoryManager::onTakeItem.Subscribe([t](VegetablesItem* item, bool) {
                if (item) t->TakeVegetable(item->type);
            });
        case TypeTask::Kills: return Enemy::onDeadZombie.Subscribe([t](Enemy*) { t->Kill(); });
        case TypeTask::BuyWeapon:
            // A weapon already in the arsenal counts too: the status set here makes SetQuest raise
            // the finish once the links are in place.
            if (Owns(task.subTypeTask)) task.status = Status::Finished;
            return InventoryManager::onTakeWeapon.Subscribe([t](WeaponName weapon, int) { t->TakeWeapon(weapon); });
        case TypeTask::BuyAmmo:
            if (ammoBought) return ammoBought->Subscribe([t](WeaponName weapon) { t->BuyAmmo(weapon); });
            return {};
        case TypeTask::EarnMoney:
            if (auto* money = MoneyManager::Instance()) return money->onEarnMoney.Subscribe([t](int amount) { t->EarnMoney(amount); });
            return {};
        default: return {};
    }
}

void QuestManager::SetQuest() {
    // Dropping the old links first keeps a repeated call from counting the same events twice.
    links_.clear();
    if (!currentQuest) {
        hf::Log::Info("Questnull");
        return;
    }
    for (std::size_t i = 0; i < currentQuest->tasks.size(); ++i) {
        TaskQ& task = *currentQuest->tasks[i];
        // A task beyond the last row is still tracked, only not shown: with two rows, the third
        // task (i = 2) gets a null row.
        QuestDescription* row = i < questDescriptions.size() ? questDescriptions[i].Get() : nullptr;
        if (row) row->ActivateDescription(task);
        if (!HasProgressSource(task.typeTask)) continue;
        TaskLinks links;
        links.task = &task;
        links.source = SubscribeSource(task);
        if (row) {
            // The handler keeps a handle, not the pointer, so a step that comes after the row is
            // gone is simply not shown.
            hf::Handle<QuestDescription> shown(row);
            links.row = task.onChangeCount.Subscribe([shown](const std::string& text) {
                if (auto* r = shown.Get()) r->Progress(text);
            });
        }
        links.finish = task.onFinishTask.Subscribe([this](TaskQ* finished) { FinishTask(finished); });
        links_.push_back(std::move(links));
        // Covers tasks stored as finished and weapons already owned. It must come after the push,
        // because FinishTask looks the task up in links_ to release its subscriptions; the row is
        // then struck through and the quest checked as for any other finish.
        if (task.status == Status::Finished) task.onFinishTask.Raise(&task);
    }
}

void QuestManager::FinishTask(TaskQ* task) {
    if (!task) return;
    // Only the subscriptions are dropped; the entry itself stays until links_ is cleared. With the
    // source gone, further game events no longer reach this task.
    for (auto& l : links_)
        if (l.task == task) {
            l.source.Reset();
            l.row.Reset();
            l.finish.Reset();
        }
    for (const auto& handle : questDescriptions)
        if (auto* row = handle.Get(); row && row->currentTask == task) row->Complete(task->formatedDescription);
    Play(doneTaskClip);
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onTaskComplete.Raise(task->id);
    CheckQuest();
}

void QuestManager::CheckQuest() {
    if (!currentQuest || !IsCompleteQuest(*currentQuest)) return;
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onQuestComplete.Raise(currentQuest->id);
    StartRoutine(After(RewardDelay, &QuestManager::GetReward));
}

void QuestManager::GetReward() {
    Play(doneQuestClip);
    for (const auto& handle : questDescriptions)
        if (auto* row = handle.Get()) row->HideDescription();
    if (currentQuest) {
        const RewardData& reward = currentQuest->rewardData;
        if (reward.typeReward == TypeReward::MoneyReward)
            if (auto* money = MoneyManager::Instance()) money->AddMoney(reward.countReward);
        if (auto* text = rewardText.Get()) text->text = reward.rewardDescription;
        if (auto* image = rewardImage.Get()) image->sprite = reward.rewardSprite.empty() ? defaultRewardSprite : reward.rewardSprite;
        if (auto* panel = rewardObject.Get()) panel->SetActive(true);
    }
    links_.clear();
    // ReInit picks a new quest only while this is null. Until then the reward panel is up and no
    // task is tracked.
    currentQuest = nullptr;
    StartRoutine(After(NextQuestDelay, &QuestManager::ReInit));
}

void QuestManager::ReInit() {
    if (auto* panel = rewardObject.Get()) panel->SetActive(false);
    if (!currentQuest) PickNotStarted();
    SetQuest();
}

void QuestManager::Play(const std::string& clip) {
    auto* source = audio.Get();
    if (!source) return;
    if (auto sound = FindSound(services_, clip)) source->PlayOneShot(std::move(sound));
}

nlohmann::json QuestManager::Dump() const {
    // Stays null when there is no current quest, so the dump has the key either way.
    nlohmann::json quest = nullptr;
    if (currentQuest) {
        auto tasks = nlohmann::json::array();
        for (const auto& t : currentQuest->tasks)
            tasks.push_back({{"id", t->id},
                             {"kind", EnumName(t->typeTask)},
                             {"taskCount", t->taskCount},
                             {"text", t->formatedDescription},
                             {"status", EnumName(t->status)}});
        quest = {{"id", currentQuest->id}, {"status", EnumName(currentQuest->status)}, {"tasks", tasks}};
    }
    return {{"currentQuest", quest}};
}
