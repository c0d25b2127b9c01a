#pragma once
// The quests as content writes them: each quest's tasks in order and its reward. A quest's or a
// task's identifier is also its store key.
#include "game/quests/QuestTypes.h"

#include <string>
#include <vector>

struct TaskData {
    std::string id;
    int taskCount = 1;         // the target
    std::string description1;  // before the number
    std::string description2;  // after the number
    TypeTask typeTask = TypeTask::Vegetables;
    SubTask subTask = SubTask::Non;
    const std::string& GetIdTask() const { return id; }
};

struct RewardData {
    std::string rewardDescription;
    TypeReward typeReward = TypeReward::MoneyReward;
    std::string rewardSprite;  // may be empty
    int countReward = 0;       // money, for a money reward
};

struct QuestData {
    std::string id;
    std::vector<TaskData> taskList;
    RewardData reward;
    const std::string& GetIdQuest() const { return id; }
};
