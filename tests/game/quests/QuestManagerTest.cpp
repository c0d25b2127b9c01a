/*
 * Runs QuestManager inside a live farm and checks how tasks count down, finish, pay out and resume
 * from a save. Most tests hand Quests a chain of their own, which it puts in place before the
 * set-up runs; progress then comes from picked vegetables, added money or events raised directly.
 * Results are read back from the row texts, the state dump, the balance and the store. Quest and
 * task ids are also the store keys of their statuses, so a test can seed or read progress by id.
 */
#include "engine/core/Scene.h"
#include "game/economy/MoneyManager.h"
#include "game/player/VegetablesItem.h"
#include "game/shop/ShopManager.h"
#include "game/tutorial/EducationShopManager.h"
#include "game/quests/QuestManager.h"
#include "game/zombies/Enemy.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The row's text is put together from d1, the count and d2: "Pick", 5 and "tomatoes" show as "Pick
// 5 tomatoes".
TaskData Task(const std::string& id, TypeTask kind, SubTask sub, int count, const std::string& d1, const std::string& d2) {
    TaskData t;
    t.id = id;
    t.typeTask = kind;
    t.subTask = sub;
    t.taskCount = count;
    t.description1 = d1;
    t.description2 = d2;
    return t;
}

// The money is both the label and the sum paid: 75 gives the text "+75" and a reward of 75.
QuestData QuestOf(const std::string& id, std::vector<TaskData> tasks, int money = 10) {
    QuestData q;
    q.id = id;
    q.taskList = std::move(tasks);
    q.reward = {"+" + std::to_string(money), TypeReward::MoneyReward, "", money};
    return q;
}

// Path of a row's text as TextOf and Visible take it; rows are numbered from 0 in the order of the
// quest's task list.
std::string Row(int i) { return "QuestManager.questDescriptions[" + std::to_string(i) + "].description"; }

// A saved game whose quest chain is replaced before it is set up, two seconds after the start;
// the tomato and carrot beds are bought and stand full.
struct Quests : gametest::Farm {
    explicit Quests(std::vector<QuestData> chain, const Prepare& prepare = {})
        : gametest::Farm([&](hf::MemoryPreferenceStore& s) {
              SavedGame(s);
              s.SetInt("educationFinish", 1);
              s.SetInt("educationshop", 1);
              s.SetInt("gardenBeds0", 1);
              s.SetInt("gardenBeds6", 1);
              // Comes last, so a test's own keys win over the ones set above.
              if (prepare) prepare(s);
          }) {
        // Has to happen before the run below, because the manager sets up its chain two seconds
        // into it; 2.5 s leaves the first open quest on show.
        Manager().questDatas = std::move(chain);
        setUp = Run("run 2.5");
    }
    std::vector<nlohmann::json> setUp;  // what the set-up printed

    QuestManager& Manager() { return *QuestManager::Instance(); }
    // Picks one ripe vegetable of the kind off its bed, the way the player's take does.
    void Pick(VegetablesType type) {
        std::vector<VegetablesItem*> items;
        Scene().FindObjectsOfType(items);
        // Items already taken are passed over, so repeated calls pick different vegetables, and
        // the return after the first match keeps one call to one vegetable.
        for (auto* item : items)
            if (item->type == type && !item->istaken) {
                item->TakeItem(false);
                Run("run 0.3");
                return;
            }
        // Marks the test as failed but lets it go on, so the text checks after it still report.
        ADD_FAILURE() << "no ripe " << EnumName(type);
    }
    int Money() { return MoneyManager::Instance()->moneycount; }
};

TEST(QuestManager, ATomatoTaskCountsDownOnTomatoesOnlyAndEndsStruckThroughOnItsTarget) {
    Quests q({QuestOf("q", {Task("tomatoes", TypeTask::Vegetables, SubTask::Tomato, 5, "Pick", "tomatoes")})});
    EXPECT_EQ(q.TextOf(Row(0)), "Pick 5 tomatoes");
    q.Pick(VegetablesType::Carrot);
    EXPECT_EQ(q.TextOf(Row(0)), "Pick 5 tomatoes");
    for (const char* left : {"Pick 4 tomatoes", "Pick 3 tomatoes", "Pick 2 tomatoes", "Pick 1 tomatoes"}) {
        q.Pick(VegetablesType::Tomato);
        EXPECT_EQ(q.TextOf(Row(0)), left);
        EXPECT_FALSE(q.Visible("QuestManager.questDescriptions[0].checkMark"));
    }
    q.Pick(VegetablesType::Tomato);
    // A finished row goes back to the full target of 5 instead of showing 0.
    EXPECT_EQ(q.TextOf(Row(0)), "<s>Pick 5 tomatoes</s>");
    EXPECT_TRUE(q.Visible("QuestManager.questDescriptions[0].checkMark"));
    EXPECT_EQ(q.State()["QuestManager"]["currentQuest"]["tasks"][0]["status"], "Finished");
}

TEST(QuestManager, ASaleWorthMoreThanTheTargetFinishesAnEarningTask) {
    Quests q({QuestOf("q", {Task("earn", TypeTask::EarnMoney, SubTask::Non, 1000, "Earn", "coins")})});
    // 1200 overshoots the target of 1000, so the task must finish on reaching or passing it, not
    // just on an exact match.
    MoneyManager::Instance()->AddMoney(1200);
    q.Run("frames 1");
    EXPECT_EQ(q.TextOf(Row(0)), "<s>Earn 1000 coins</s>");
}

TEST(QuestManager, RoundsBoughtInTheShopCountForTheirWeaponOnly) {
    Quests q({QuestOf("q", {Task("rounds", TypeTask::BuyAmmo, SubTask::Revolver, 2, "Buy revolver rounds", "times")})});
    // A round for another weapon must leave the count at 2.
    ShopManager::onBuyAmmo.Raise(WeaponName::Pistol);
    EXPECT_EQ(q.TextOf(Row(0)), "Buy revolver rounds 2 times");
    ShopManager::onBuyAmmo.Raise(WeaponName::Revolver);
    EXPECT_EQ(q.TextOf(Row(0)), "Buy revolver rounds 1 times");
    ShopManager::onBuyAmmo.Raise(WeaponName::Revolver);
    EXPECT_EQ(q.TextOf(Row(0)), "<s>Buy revolver rounds 2 times</s>");
}

TEST(QuestManager, ANewGameShowsTheFirstQuestFiveSecondsAfterTheShopLesson) {
    // The educationshop key is left unset here, unlike in Quests, so the chain waits for the shop
    // lesson to finish.
    gametest::Farm farm([](hf::MemoryPreferenceStore& s) { s.SetInt("educationFinish", 1); });
    farm.Run("run 3");
    EXPECT_TRUE(farm.State()["QuestManager"]["currentQuest"].is_null());
    EducationShopManager::onFinishShopEducation.Raise();
    farm.Run("run 4.9");
    EXPECT_TRUE(farm.State()["QuestManager"]["currentQuest"].is_null());
    // 4.9 s + 0.2 s = 5.1 s after the lesson, just past the five-second wait.
    farm.Run("run 0.2");
    EXPECT_EQ(farm.State()["QuestManager"]["currentQuest"]["id"], "quest_first_harvest");
    EXPECT_EQ(farm.TextOf(Row(0)), "Pick 3 tomatoes");
}

TEST(QuestManager, AWeaponAlreadyOwnedFinishesItsTaskAsSoonAsTheQuestShows) {
    // Only Revolver is set in the store, so the two tasks show an unowned and an owned weapon side
    // by side. Their rows carry no count, unlike those of the other kinds of task.
    Quests q({QuestOf("q", {Task("pistol", TypeTask::BuyWeapon, SubTask::Pistol, 1, "Get the pistol", ""),
                            Task("revolver", TypeTask::BuyWeapon, SubTask::Revolver, 1, "Get the revolver", "")})},
             [](hf::MemoryPreferenceStore& s) { s.SetInt("Revolver", 1); });
    EXPECT_EQ(q.TextOf(Row(0)), "Get the pistol");
    EXPECT_EQ(q.TextOf(Row(1)), "<s>Get the revolver</s>");
}

TEST(QuestManager, TheRewardComesOneAndAHalfSecondsAfterTheLastTaskAndTheNextQuestThreeSecondsLater) {
    Quests q({QuestOf("first", {Task("kills", TypeTask::Kills, SubTask::Zombie, 2, "Kill", "zombies")}, 75),
              QuestOf("second", {Task("carrots", TypeTask::Vegetables, SubTask::Carrot, 3, "Pick", "carrots")})});
    const int before = q.Money();
    // The task counts the event itself, so no zombie is needed and null will do.
    Enemy::onDeadZombie.Raise(nullptr);
    EXPECT_EQ(q.TextOf(Row(0)), "Kill 1 zombies");
    Enemy::onDeadZombie.Raise(nullptr);
    q.Run("run 1.4");
    EXPECT_EQ(q.Money(), before);
    // 1.4 s + 0.2 s = 1.6 s after the last kill, just past the 1.5 s at which the reward is due.
    q.Run("run 0.2");
    EXPECT_EQ(q.Money(), before + 75);
    EXPECT_TRUE(q.Visible("QuestManager.rewardObject"));
    EXPECT_EQ(q.TextOf("QuestManager.rewardText"), "+75");
    EXPECT_FALSE(q.Visible(Row(0)));
    q.Run("run 2.8");
    EXPECT_TRUE(q.State()["QuestManager"]["currentQuest"].is_null());
    // The next quest is due at 1.5 s + 3 s = 4.5 s; the checks stand at 4.4 s and 4.7 s.
    q.Run("run 0.3");
    EXPECT_FALSE(q.Visible("QuestManager.rewardObject"));
    EXPECT_EQ(q.State()["QuestManager"]["currentQuest"]["id"], "second");
    EXPECT_EQ(q.TextOf(Row(0)), "Pick 3 carrots");
    // The reward is paid once, and the chain's progress is what a save keeps.
    q.Run("run 5");
    EXPECT_EQ(q.Money(), before + 75);
    q.Manager().Save();
    EXPECT_EQ(q.store.GetString("kills", ""), "Finished");
    EXPECT_EQ(q.store.GetString("first", ""), "Active");
    EXPECT_EQ(q.store.GetString("carrots", ""), "Active");
    EXPECT_EQ(q.store.GetString("second", ""), "Active");
}

TEST(QuestManager, AReloadResumesAQuestWithTwoOfThreeTasksDoneAndTheThirdFromItsFullTarget) {
    const std::vector<QuestData> chain = {
        QuestOf("done", {Task("done_task", TypeTask::Kills, SubTask::Zombie, 1, "Kill", "zombies")}),
        QuestOf("three", {Task("a", TypeTask::Kills, SubTask::Zombie, 4, "Kill", "zombies"),
                          Task("b", TypeTask::Vegetables, SubTask::Tomato, 2, "Pick", "tomatoes"),
                          Task("c", TypeTask::Vegetables, SubTask::Carrot, 3, "Pick", "carrots")}),
        QuestOf("later", {Task("later_task", TypeTask::Kills, SubTask::Zombie, 9, "Kill", "zombies")})};
    // The first quest is stored as finished and gets skipped. In the second, a and c are finished
    // and b has no key, so b comes back Active with its whole target of 2.
    Quests q(chain, [](hf::MemoryPreferenceStore& s) {
        s.SetString("done", "Finished");
        s.SetString("done_task", "Finished");
        s.SetString("a", "Finished");
        s.SetString("c", "Finished");
    });
    // A copy of the state as it was after the set-up; later progress doesn't reach it, which is
    // why the last check asks for State again.
    const auto quest = q.State()["QuestManager"]["currentQuest"];
    EXPECT_EQ(quest["id"], "three");
    EXPECT_EQ(q.TextOf(Row(0)), "<s>Kill 4 zombies</s>");
    EXPECT_EQ(q.TextOf(Row(1)), "Pick 2 tomatoes");
    EXPECT_EQ(q.TextOf(Row(2)), "<s>Pick 3 carrots</s>");
    EXPECT_EQ(quest["tasks"][1]["status"], "Active");
    EXPECT_EQ(quest["tasks"][1]["taskCount"], 2);
    q.Pick(VegetablesType::Tomato);
    q.Pick(VegetablesType::Tomato);
    // Covers the 1.5 s to the reward and the 3 s to the next quest, 4.5 s in all.
    q.Run("run 5");
    EXPECT_EQ(q.State()["QuestManager"]["currentQuest"]["id"], "later");
}

TEST(QuestManager, AnEmptyChainShowsNothingAndSaysSo) {
    Quests q({});
    // The set-up's log is searched because an empty chain leaves no row to read.
    EXPECT_TRUE(GameHarness::HasLog(q.setUp, "quest=0"));
    EXPECT_FALSE(q.Visible(Row(0)));
    EXPECT_TRUE(q.State()["QuestManager"]["currentQuest"].is_null());
}

}  // namespace
