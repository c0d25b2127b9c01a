/*
 * Turns the quest enums into their names and back, and answers two questions about them: whether a
 * kind of task can progress at all, and whether a sub-kind stands for a given crop or weapon. Task
 * kinds and sub-kinds share one pair of lookups over constant tables, so a name is spelled once
 * for both directions. Parsing is exact and case-sensitive and gives nullopt for an unknown name,
 * while the comparison with crops and weapons ignores case. No state changes here, so the
 * functions can be called in any order.
 */
#include "game/quests/QuestTypes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace {

// The array size must equal the number of rows. With fewer rows the rest would be
// value-initialized to an empty name paired with the enumerator 0, and parsing an empty text would
// then give Vegetables.
constexpr std::array<std::pair<TypeTask, std::string_view>, 12> kTasks{{{TypeTask::Vegetables, "Vegetables"},
                                                                      {TypeTask::Kills, "Kills"},
                                                                      {TypeTask::HeadShots, "HeadShots"},
                                                                      {TypeTask::BuyWeapon, "BuyWeapon"},
                                                                      {TypeTask::BuyAmmo, "BuyAmmo"},
                                                                      {TypeTask::EnterPlace, "EnterPlace"},
                                                                      {TypeTask::FindItem, "FindItem"},
                                                                      {TypeTask::AliveDate, "AliveDate"},
                                                                      {TypeTask::UseItem, "UseItem"},
                                                                      {TypeTask::KillBoss, "KillBoss"},
                                                                      {TypeTask::EarnMoney, "EarnMoney"},
                                                                      {TypeTask::SpendMoney, "SpendMoney"}}};

constexpr std::array<std::pair<SubTask, std::string_view>, 13> kSubTasks{{{SubTask::Carrot, "Carrot"},
                                                                        {SubTask::Onion, "Onion"},
                                                                        {SubTask::Tomato, "Tomato"},
                                                                        {SubTask::Pumpkin, "Pumpkin"},
                                                                        {SubTask::Squash, "Squash"},
                                                                        {SubTask::Zombie, "Zombie"},
                                                                        {SubTask::HeadShot, "HeadShot"},
                                                                        {SubTask::Revolver, "Revolver"},
                                                                        {SubTask::Pistol, "Pistol"},
                                                                        {SubTask::AKM, "AKM"},
                                                                        {SubTask::ammoRevolver, "ammoRevolver"},
                                                                        {SubTask::Uzi, "Uzi"},
                                                                        {SubTask::Non, "Non"}}};

// A linear search by value. A value without a row gives an empty view; a found name points at a
// string literal, so the view stays valid for the whole run.
template <typename E, std::size_t N>
std::string_view NameIn(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
    for (const auto& [e, name] : table)
        if (e == value) return name;
    return {};
}

// The reverse search compares whole names with their case: "Kills" is found, "kills" is not.
template <typename E, std::size_t N>
std::optional<E> ParseIn(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view text) {
    for (const auto& [e, name] : table)
        if (name == text) return e;
    return std::nullopt;
}

}  // namespace

std::string_view EnumName(TypeTask t) { return NameIn(kTasks, t); }
std::string_view EnumName(SubTask s) { return NameIn(kSubTasks, s); }

std::string_view EnumName(Status s) {
    switch (s) {
        case Status::Active: return "Active";
        case Status::Finished: return "Finished";
        case Status::NotStarted: return "NotStarted";
    }
    // Reached only by a number outside the enum, for example one cast from an integer. The switch
    // has no default, so a compiler can warn when a new status lacks a case.
    return "Active";
}

std::string_view EnumName(TypeReward r) { return r == TypeReward::MoneyReward ? "MoneyReward" : "ItemReward"; }

std::optional<TypeTask> ParseTypeTask(std::string_view text) { return ParseIn(kTasks, text); }
std::optional<SubTask> ParseSubTask(std::string_view text) { return ParseIn(kSubTasks, text); }

std::optional<TypeReward> ParseTypeReward(std::string_view text) {
    if (text == "MoneyReward") return TypeReward::MoneyReward;
    if (text == "ItemReward") return TypeReward::ItemReward;
    return std::nullopt;
}

// The kinds listed are those TaskQ has a step for. A new kind answers false until it is added
// here, and ReadTask then refuses it in the content.
bool HasProgressSource(TypeTask t) {
    switch (t) {
        case TypeTask::Vegetables:
        case TypeTask::Kills:
        case TypeTask::BuyWeapon:
        case TypeTask::BuyAmmo:
        case TypeTask::EarnMoney: return true;
        default: return false;
    }
}

bool Matches(SubTask s, std::string_view name) {
    const std::string_view own = EnumName(s);
    // The form of std::equal with both ends also compares lengths, so "Pistol" does not match
    // "Pistols", while "AKM" matches "Akm". The casts are needed because std::tolower is undefined
    // for negative char values.
    return std::equal(own.begin(), own.end(), name.begin(), name.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}
