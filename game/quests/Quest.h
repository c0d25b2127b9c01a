#pragma once
// A quest of the chain at run time: its tasks in the content's order and its reward.
#include "game/quests/QuestData.h"
#include "game/quests/TaskQ.h"

#include <memory>
#include <string>
#include <vector>

class Quest {
public:
    explicit Quest(const QuestData& data);

    std::string id;
    Status status = Status::Active;
    RewardData rewardData;
    std::vector<std::unique_ptr<TaskQ>> tasks;  // their events must not move

    const std::string& TraceName() const { return id; }
};
