#pragma once
// One task of the quest on show: what is left of its target, its row text, and a step for each
// kind of game event that can count toward it.
#include "engine/core/Event.h"
#include "game/core/VegetablesType.h"
#include "game/quests/QuestData.h"
#include "game/weapons/WeaponTypes.h"

#include <string>

class TaskQ {
public:
    explicit TaskQ(const TaskData& data);
    TaskQ(const TaskQ&) = delete;
    TaskQ& operator=(const TaskQ&) = delete;

    std::string id;
    TypeTask typeTask;
    SubTask subTypeTask;
    Status status = Status::Active;
    int startTaskCount = 1;
    int taskCount = 1;  // what is left, never below 0
    std::string description1, description2;
    std::string formatedDescription;  // the row text

    hf::Event<const std::string&> onChangeCount{"TaskQ.onChangeCount"};  // the new row text
    hf::Event<TaskQ*> onFinishTask{"TaskQ.onFinishTask"};

    // The steps, one per progress source; each is for the kinds it names and checks the sub-kind.
    void TakeVegetable(VegetablesType type);  // Vegetables
    void Kill();                              // Kills
    void TakeWeapon(WeaponName weapon);       // BuyWeapon
    void BuyAmmo(WeaponName weapon);          // BuyAmmo
    void EarnMoney(int amount);               // EarnMoney

    const std::string& TraceName() const { return id; }

private:
    void Step(bool matches, int amount);
    void FormatDescription();
};
