/*
 * Reads the quest chain from a content file into plain data and checks it on the way, so that a
 * task which could never finish is reported at load time instead of stalling the chain in play.
 * The row count is read first because each quest's task list is measured against it. Each quest
 * then passes through the task and reward readers, which check names and ranges, while one set of
 * identifiers spans the whole file. Problems are reported on the node and field they belong to.
 */
#include "game/quests/QuestsContent.h"

#include "game/content/ContentFile.h"
#include "game/content/ContentNode.h"
#include "game/core/VegetablesType.h"
#include "game/weapons/WeaponTypes.h"

#include <algorithm>
#include <set>

namespace {

// A task counts only events about its sub-kind, so one naming no crop or weapon would never move.
bool SubKindCanCount(TypeTask type, SubTask sub) {
    // Generic so that one lambda serves both the crop and the weapon array; the EnumName overload
    // is picked by the element type.
    const auto named = [sub](const auto& all) {
        return std::any_of(std::begin(all), std::end(all), [sub](auto thing) { return Matches(sub, EnumName(thing)); });
    };
    // Kills and EarnMoney take the default, since their steps in TaskQ count without looking at
    // the sub-kind.
    switch (type) {
        case TypeTask::Vegetables: return named(kAllCrops);
        case TypeTask::BuyWeapon:
        case TypeTask::BuyAmmo: return named(kAllWeapons);
        default: return true;
    }
}

// The checks go from the kind to the sub-kind, because whether a sub-kind fits depends on the
// kind: Carrot suits Vegetables but is refused for BuyWeapon. The optionals are dereferenced right
// after their checks, which relies on Fail not returning.
TaskData ReadTask(const ContentNode& t) {
    TaskData task;
    task.id = t.Text("id");
    const std::string kind = t.Text("typeTask");
    const auto type = ParseTypeTask(kind);
    if (!type) t.Fail("typeTask", "names no task kind (got " + kind + ")");
    if (!HasProgressSource(*type))
        t.Fail("typeTask", kind + " has no progress source, so the task could never finish and the chain would stop here");
    task.typeTask = *type;
    const std::string sub = t.Text("subTask");
    const auto subTask = ParseSubTask(sub);
    if (!subTask) t.Fail("subTask", "names no sub-kind (got " + sub + ")");
    task.subTask = *subTask;
    if (!SubKindCanCount(*type, *subTask))
        t.Fail("subTask", sub + " is no " + (*type == TypeTask::Vegetables ? "crop" : "weapon") + ", so a " + kind + " task about it could never finish");
    // The lower bound is 1 because TaskQ takes a count of 0 as finished.
    task.taskCount = t.Integer("taskCount", 1, 1000000);
    task.description1 = t.Text("description1", true);
    task.description2 = t.Text("description2", true);
    return task;
}

RewardData ReadReward(const ContentNode& r) {
    RewardData reward;
    reward.rewardDescription = r.Text("rewardDescription");
    const std::string kind = r.Text("typeReward");
    const auto type = ParseTypeReward(kind);
    if (!type) r.Fail("typeReward", "must be MoneyReward or ItemReward (got " + kind + ")");
    reward.typeReward = *type;
    // The picture is optional; without the field it stays empty.
    reward.rewardSprite = r.Has("rewardSprite") ? r.Text("rewardSprite", true) : std::string();
    reward.countReward = r.Integer("countReward", 0, 1000000);
    return reward;
}

}  // namespace

QuestsContent QuestsContent::FromContent(const ContentFile& f) {
    QuestsContent c;
    c.rows = f.Integer("rows", 1, 10);
    c.defaultRewardSprite = f.Text("defaultRewardSprite");
    std::set<std::string> ids;
    // Quests and tasks share this one set, so a quest "q1" holding a task "q1" is refused just
    // like two quests of that name.
    const auto unique = [&ids](const ContentNode& node, const std::string& id) {
        if (!ids.insert(id).second) node.Fail("id", "is used twice (" + id + "); every quest and task keeps its own store key");
    };
    for (const ContentNode& q : ContentNode(f, "quests").Items()) {
        QuestData quest;
        quest.id = q.Text("id");
        unique(q, quest.id);
        const auto tasks = q.List("taskList").Items(1);
        // With 3 rows, a quest of 4 tasks fails here. The cast keeps the comparison between signed
        // numbers.
        if (static_cast<int>(tasks.size()) > c.rows)
            q.Fail("taskList", "has " + std::to_string(tasks.size()) + " tasks but the quest panel has " + std::to_string(c.rows) + " rows");
        for (const ContentNode& t : tasks) {
            quest.taskList.push_back(ReadTask(t));
            unique(t, quest.taskList.back().id);
        }
        quest.reward = ReadReward(q.Child("reward"));
        c.quests.push_back(std::move(quest));
    }
    return c;
}
