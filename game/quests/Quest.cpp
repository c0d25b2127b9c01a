/*
 * Builds each task from its content entry, in the same order.
 */
#include "game/quests/Quest.h"

Quest::Quest(const QuestData& data) : id(data.GetIdQuest()), rewardData(data.reward) {
    for (const TaskData& t : data.taskList) tasks.push_back(std::make_unique<TaskQ>(t));
}
