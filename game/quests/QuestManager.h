#pragma once
// The quests once the tutorial is over: the first quest not yet done is shown on the panel, its
// tasks count down as the game's events come in, each finished one is struck through, and when
// all are done the quest pays its reward and the next one takes its place. Only whether each
// quest and task is finished is saved, under its own identifier; counts start afresh on a reload.
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/core/Saver.h"
#include "game/core/pool/Singleton.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestData.h"
#include "game/weapons/WeaponTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace hf {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace hf
class QuestDescription;

class QuestManager final : public Saver, public SingleInstance<QuestManager> {
public:
    static constexpr float LoadDelay = 2.f;        // s after a saved game starts
    static constexpr float EducationDelay = 5.f;   // s after the tutorial ends
    static constexpr float RewardDelay = 1.5f;     // s from the last task to the reward
    static constexpr float NextQuestDelay = 3.f;   // s from the reward to the next quest

    // Content.
    std::vector<QuestData> questDatas;
    std::vector<hf::Handle<QuestDescription>> questDescriptions;  // row i shows task i
    hf::Handle<hf::GameObject> rewardObject;
    hf::Handle<hf::Image> rewardImage;
    hf::Handle<hf::Text> rewardText;
    std::string defaultRewardSprite;
    hf::Handle<hf::AudioSource> audio;
    std::string doneTaskClip = "task_done";
    std::string doneQuestClip = "quest_done";
    // Events of the shop and the tutorial, handed over by the scene: both sit above the quests.
    hf::Event<WeaponName>* ammoBought = nullptr;
    hf::Event<>* educationFinished = nullptr;      // the farm lessons are over
    hf::Event<>* shopEducationFinished = nullptr;  // the shop lesson is over

    // State.
    std::vector<std::unique_ptr<Quest>> allQuests;
    Quest* currentQuest = nullptr;

    void Save() override;
    void Load() override {}
    void DeleteSave() override;

    bool IsQuestFinished(const Quest& quest) const;
    bool IsTaskFinished(TaskQ& task) const;
    static bool IsCompleteQuest(const Quest& quest);

    // Called when the tutorial is over.
    void InitAfterEducation();
    void Init();
    void SetQuest();
    void FinishTask(TaskQ* task);
    void GetReward();
    void ReInit();

    void Inject(hf::Services& services) override { services_ = &services; }
    void Awake() override;
    void Start() override;

private:
    void OnDestroyed() override;
    // What ties a task on show to its progress source, its row and the finish.
    struct TaskLinks {
        TaskQ* task = nullptr;
        hf::Subscription source, row, finish;
    };
    hf::Subscription SubscribeSource(TaskQ& task);
    void CheckQuest();
    void PickNotStarted();
    void Play(const std::string& clip);
    hf::Routine After(float seconds, void (QuestManager::*then)());
    nlohmann::json Dump() const;

    hf::Services* services_ = nullptr;
    hf::Subscription educationSub_;
    std::vector<TaskLinks> links_;
    hf::DebugState state_;
};
