#pragma once
// The quests' enums. Status member names are what the store keeps for each quest and task; the
// others are spelled as quests.json writes them.
#include <optional>
#include <string_view>

enum class TypeTask {
    Vegetables = 0,
    Kills = 1,
    HeadShots = 2,
    BuyWeapon = 3,
    BuyAmmo = 4,
    EnterPlace = 5,
    FindItem = 6,
    AliveDate = 7,
    UseItem = 8,
    KillBoss = 9,
    EarnMoney = 10,
    SpendMoney = 11,
};

// What a task is about: a crop, zombies, or a weapon or its rounds.
enum class SubTask {
    Carrot = 0,
    Onion = 1,
    Tomato = 2,
    Pumpkin = 3,
    Squash = 4,
    Zombie = 5,
    HeadShot = 6,
    Revolver = 7,
    Pistol = 8,
    AKM = 9,
    ammoRevolver = 10,
    Uzi = 11,
    Non = 12,
};

enum class Status { Active = 0, Finished = 1, NotStarted = 2 };
enum class TypeReward { MoneyReward = 0, ItemReward = 1 };

std::string_view EnumName(TypeTask t);
std::string_view EnumName(SubTask s);
std::string_view EnumName(Status s);
std::string_view EnumName(TypeReward r);
std::optional<TypeTask> ParseTypeTask(std::string_view text);
std::optional<SubTask> ParseSubTask(std::string_view text);
std::optional<TypeReward> ParseTypeReward(std::string_view text);

// Whether anything in the game counts toward a task of this kind; a task without one could never
// finish and would hold up every quest after it.
bool HasProgressSource(TypeTask t);

// A sub-kind names a crop or a weapon when the member names are equal ignoring letter case.
bool Matches(SubTask s, std::string_view name);
