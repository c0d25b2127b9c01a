/*
 * Counts one task down to zero as game events arrive and rebuilds its row text after each change.
 * The public steps decide whether an event concerns the task and by how much, and one shared step
 * does the counting and raises the events.
 */
#include "game/quests/TaskQ.h"

#include <algorithm>

TaskQ::TaskQ(const TaskData& data)
    : id(data.GetIdTask()),
      typeTask(data.typeTask),
      subTypeTask(data.subTask),
      startTaskCount(data.taskCount),
      taskCount(data.taskCount),
      description1(data.description1),
      description2(data.description2) {
    FormatDescription();
}

void TaskQ::FormatDescription() {
    // The target while nothing is done and again once all is, what is left in between; a target
    // of one shows no number.
    const int shown = taskCount > 0 ? taskCount : startTaskCount;
    std::string text = description1;
    // Joins parts with one space and skips empty ones, so no stray spaces appear.
    const auto add = [&text](const std::string& part) {
        if (part.empty()) return;
        if (!text.empty()) text += ' ';
        text += part;
    };
    // With "Pick", 5 and "carrots" the row reads "Pick 5 carrots", then "Pick 3 carrots" after
    // two, and "Pick 5 carrots" again at zero.
    if (startTaskCount != 1) add(std::to_string(shown));
    add(description2);
    formatedDescription = std::move(text);
}

void TaskQ::Step(bool matches, int amount) {
    if (matches) {
        // Clamped so that overshooting still lands on 0: with 30 left, earning 50 finishes the
        // task. The new text goes out before the finish event.
        taskCount = std::max(0, taskCount - amount);
        FormatDescription();
        onChangeCount.Raise(formatedDescription);
    }
    if (taskCount == 0) {
        status = Status::Finished;
        onFinishTask.Raise(this);
    }
}

void TaskQ::TakeVegetable(VegetablesType type) { Step(Matches(subTypeTask, EnumName(type)), 1); }
void TaskQ::Kill() { Step(true, 1); }
void TaskQ::TakeWeapon(WeaponName weapon) { Step(Matches(subTypeTask, EnumName(weapon)), 1); }
void TaskQ::BuyAmmo(WeaponName weapon) { Step(Matches(subTypeTask, EnumName(weapon)), 1); }
void TaskQ::EarnMoney(int amount) { Step(true, amount); }
