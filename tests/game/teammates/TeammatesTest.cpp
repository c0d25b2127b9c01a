/*
 * Takes teammates through hiring, wages, daily turns, saving, picking and shooting on a full farm,
 * and checks money, roster, states and stock. Team reaches the managers through their Instance
 * calls, so only one Team may be alive at a time. Tests mix script lines given to Run, which let
 * game time pass, with direct calls and raised events, whose effects are often checked before
 * another frame. ActivateEmployee plays a morning: it brings the day's candidate, takes the wages
 * and sets a stopped farmer going again. State names are read a few frames after a hire or
 * dismissal.
 */
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/clock/DayNightManager.h"
#include "game/doors/Door.h"
#include "game/economy/MoneyManager.h"
#include "game/farm/GardenManager.h"
#include "game/farm/GardenBed.h"
#include "game/player/ItemManager.h"
#include "game/player/Vegetable.h"
#include "game/player/VegetablesItem.h"
#include "game/teammates/AttackState.h"
#include "game/teammates/Character.h"
#include "game/teammates/CharacterAttackRadius.h"
#include "game/teammates/CharacterCollectRadar.h"
#include "game/teammates/TeamButton.h"
#include "game/teammates/TeamMateMenu.h"
#include "game/teammates/TeamMatesManager.h"
#include "game/teammates/Teammate.h"
#include "game/ui/UIManager.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/EnemyHealth.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// The cast in content order: two farmers, then two bodyguards.
constexpr int kNell = 0, kAmos = 1, kDuke = 2, kMarta = 3;

struct Team : gametest::Farm {
    using gametest::Farm::Farm;

    TeamMatesManager& Manager() { return *TeamMatesManager::Instance(); }
    Teammate& Mate(int i) { return *Manager().team[static_cast<std::size_t>(i)]; }
    Character& Guy(int i) { return *Mate(i).gameObject().GetComponent<Character>(); }
    nlohmann::json MateState(int i) { return State()["TeamMatesManager"]["team"][i]; }
    // A reference to the live count, so tests can set the money as well as read it.
    int& Money() { return MoneyManager::Instance()->moneycount; }
    // Plays the morning of day 2 without touching DayNightManager::fullday; tests that depend on
    // the clock's day set it themselves.
    void Arrive() { Manager().ActivateEmployee(2); }
    // Hired through the card's event, as the hire button raises it.
    void Hire(int i) { TeamMateMenu::onRecuit.Raise(&Mate(i)); }
    void Place(int i, glm::vec3 at) { Mate(i).transform().SetPosition(at); }
    TeamMateMenu& Menu() { return *Find<TeamMateMenu>(); }
    void OpenCard(int i) {
        UIManager::onShowTeammateMenu.Raise(&Mate(i));
        Run("frames 1");
    }
    // Names in button order, which is the order of hiring. Empty entries are skipped, so the
    // result shows only buttons that still exist.
    std::vector<std::string> Roster() {
        std::vector<std::string> names;
        for (auto& b : Manager().teamButtons)
            if (b) names.push_back(b->teammate->mateData.employeeName);
        return names;
    }
    // Regrows the gardens, gives them 1.2 s, and returns what stands in the first bed in slot
    // order. The pointers are plain, so they are good only while those vegetables exist.
    std::vector<VegetablesItem*> Tomatoes() {
        GardenManager::Instance()->Regenerate();
        Run("run 1.2");
        std::vector<VegetablesItem*> out;
        for (auto& v : GardenManager::Instance()->gardenBeds[0]->_vegetables)
            if (v) out.push_back(v.Get());
        return out;
    }
    Enemy* Zombie(glm::vec3 at) {
        hf::GameObject* o = hf::Resources::Instantiate(*hf::Resources::FindTemplate("zombies/Walker"), Scene());
        o->transform().SetPosition(at);
        auto* e = o->GetComponent<Enemy>();
        e->Setup(1.f, 1.f, 100.f);
        return e;
    }
    // The collider the attack radius is given in Enter and Exit, found by its child name. Tests
    // use it to report a zombie without moving it into range.
    static hf::Collider& BodyOf(Enemy& e) { return *e.gameObject().FindChild("BodyCollider")->GetComponent<hf::Collider>(); }
};

}  // namespace

TEST(Teammates, TheCardLocksBeforeTheTeammatesDayAndRefusesToHireWithoutTheMoney) {
    Team team;
    // Set here so that the lock does not depend on the shipped day: days 1 to 3 are locked, and
    // day 4 itself is already open.
    team.Mate(kDuke).mateData.dayUnblock = 4;
    for (int day = 1; day <= 5; ++day) {
        DayNightManager::fullday = day;
        team.OpenCard(kDuke);
        const bool locked = day < 4;
        EXPECT_EQ(team.Visible("TeamMateMenu.statusDayUnBlock"), locked) << "day " << day;
        EXPECT_EQ(team.Visible("TeamMateMenu.recuitButton"), !locked) << "day " << day;
        EXPECT_FALSE(team.Visible("TeamMateMenu.fireButton")) << "day " << day;
        if (locked) {
            EXPECT_EQ(team.TextOf("TeamMateMenu.statusDayUnBlock"), "Recruiting unlocks on day 4");
        }
        // Closed before the day moves on, so the next pass opens the card afresh under the new
        // day.
        team.Run("click TeamMateMenu.closeButton\nframes 1");
    }

    team.OpenCard(kDuke);
    EXPECT_EQ(team.TextOf("TeamMateMenu.priceText"), "1500");
    EXPECT_EQ(team.TextOf("TeamMateMenu.salaryText"), "80");
    EXPECT_EQ(team.TextOf("TeamMateMenu.typeMate"), "bodyGuard");
    // One short of the price of 1500. The refusal must change neither the money nor isHired.
    team.Money() = 1499;
    team.Run("click TeamMateMenu.recuitButton\nframes 1");
    EXPECT_TRUE(team.Visible("TeamMateMenu.isNotEnoughMoney"));
    EXPECT_TRUE(team.Visible("TeamMateMenu.teamateMenu")) << "the card stays open";
    EXPECT_EQ(team.Money(), 1499);
    EXPECT_FALSE(team.Mate(kDuke).isHired);

    // Exactly the price is enough and leaves 0.
    team.Money() = 1500;
    team.Run("click TeamMateMenu.recuitButton\nframes 1");
    EXPECT_EQ(team.Money(), 0);
    EXPECT_TRUE(team.Mate(kDuke).isHired);
    EXPECT_FALSE(team.Visible("TeamMateMenu.teamateMenu"));
    EXPECT_TRUE(team.Reported("teammateRecuit"));
    EXPECT_EQ(team.Roster(), std::vector<std::string>{"Duke"});
    team.OpenCard(kDuke);
    EXPECT_TRUE(team.Visible("TeamMateMenu.fireButton")) << "a hired teammate's card offers only his dismissal";
    EXPECT_FALSE(team.Visible("TeamMateMenu.recuitButton"));
}

TEST(Teammates, WagesAreTakenEveryMorningEvenBelowZero) {
    Team team;
    team.Arrive();
    team.Mate(kNell).mateData.salaryPerDay = 20;
    team.Mate(kDuke).mateData.salaryPerDay = 30;
    team.Hire(kNell);
    team.Hire(kDuke);
    // Set after both hires, so only wages can move it: 10 - (20 + 30) = -40, and the next morning
    // takes 50 more to reach -90.
    team.Money() = 10;
    team.Manager().ActivateEmployee(3);
    EXPECT_EQ(team.Money(), -40);
    team.Run("frames 2");
    EXPECT_EQ(team.MateState(kNell)["state"], "ReadyToCollect");
    EXPECT_EQ(team.MateState(kDuke)["state"], "ReadyToFight");
    team.Manager().ActivateEmployee(4);
    EXPECT_EQ(team.Money(), -90);
}

TEST(Teammates, CandidatesComeInTurnAndAHiredTeammatesTurnPasses) {
    Team team;
    // Three teammates make the turns wrap round within the few days played.
    team.Manager().team.resize(3);
    std::vector<std::pair<int, int>> arrivals;  // (day, teammate)
    std::vector<hf::Subscription> subs;
    for (int i = 0; i < 3; ++i)
        subs.push_back(team.Mate(i).onDayNotHiredCome.Subscribe([&arrivals, i] { arrivals.push_back({DayNightManager::fullday, i}); }));
    for (int day = 2; day <= 5; ++day) {
        // The subscribers record this value, while ActivateEmployee goes by its argument, so the
        // two are kept equal.
        DayNightManager::fullday = day;
        team.Manager().ActivateEmployee(day);
    }
    // The turn is (day - 1) % 3: day 2 gives 1, day 3 gives 2, day 4 wraps to 0 and day 5 gives 1
    // again.
    EXPECT_EQ(arrivals, (std::vector<std::pair<int, int>>{{2, 1}, {3, 2}, {4, 0}, {5, 1}}));

    arrivals.clear();
    team.Mate(2).isHired = true;
    for (int day = 6; day <= 8; ++day) {
        DayNightManager::fullday = day;
        team.Manager().ActivateEmployee(day);
    }
    // Day 6 gives (6 - 1) % 3 = 2, who is hired. Nobody steps in for him, and the later days keep
    // their own turns instead of moving up.
    EXPECT_EQ(arrivals, (std::vector<std::pair<int, int>>{{7, 0}, {8, 1}})) << "day 6 was the hired teammate's turn";
}

TEST(Teammates, DismissalRemovesExactlyThatRosterButtonAndSendsHimOutThroughTheGate) {
    Team team;
    team.Arrive();
    team.Run("frames 1");
    // This order puts Duke between the other two, so taking away the first or the last button by
    // mistake would show.
    for (int i : {kNell, kDuke, kAmos}) team.Hire(i);
    EXPECT_EQ(team.Roster(), (std::vector<std::string>{"Nell", "Duke", "Amos"}));
    EXPECT_FALSE(team.Widget("TeamButton.Duke").is_null()) << "each hand's face has an id of its own";
    TeamMateMenu::onFire.Raise(&team.Mate(kDuke));
    EXPECT_EQ(team.Roster(), (std::vector<std::string>{"Nell", "Amos"}));
    EXPECT_FALSE(team.Mate(kDuke).isHired);
    // Nell and Amos are farmers, so with Duke gone no bodyguard is left.
    EXPECT_FALSE(team.Manager().IsHasBodyGuard());
    team.Run("frames 2");
    EXPECT_EQ(team.MateState(kDuke)["state"], "LeftZoneAtNightState");
    EXPECT_TRUE(team.Widget("TeamButton.Duke").is_null());
    EXPECT_FALSE(team.Widget("TeamButton.Amos").is_null());

    // Out through the gate to the hiding point, where he stays.
    const auto& route = team.Guy(kDuke);
    // Starts him 3 units from the gate's exit point, so the 30 s are spent on the way out and not
    // on crossing the farm.
    team.Place(kDuke, route.exitPoint + glm::vec3(3.f, 0.f, 0.f));
    team.Run("run 30");
    EXPECT_LT(team.Guy(kDuke).DistanceTo(route.exitPoint2), 1.f);
    EXPECT_EQ(team.MateState(kDuke)["state"], "LeftZoneAtNightState");
}

TEST(Teammates, TheRosterIsSavedUnderEachNameAndALoadPutsTheHiredToWorkAtTheStart) {
    {
        // One game at a time: the managers are one per scene.
        Team saving;
        saving.Arrive();
        saving.Hire(kDuke);
        saving.Manager().Save();
        // The whole cast is written, not only the hired: Duke as 1 and the others as 0.
        for (int i : {kNell, kAmos, kDuke, kMarta}) {
            const std::string& name = saving.Mate(i).mateData.employeeName;
            ASSERT_TRUE(saving.store.Has(name)) << name;
            // The default of -1 can be mistaken for neither hired nor not hired.
            EXPECT_EQ(saving.store.GetInt(name, -1), i == kDuke ? 1 : 0) << name;
        }
    }

    // Nell and Marta have no entry in this store, so the load also meets names that were never
    // saved; neither may appear on the roster.
    Team loaded([](hf::MemoryPreferenceStore& s) {
        s.SetInt("progress", 1);
        s.SetInt("Duke", 1);
        s.SetInt("Amos", 0);
    });
    loaded.Run("frames 3");
    EXPECT_EQ(loaded.Roster(), std::vector<std::string>{"Duke"});
    const auto duke = loaded.MateState(kDuke);
    EXPECT_TRUE(duke["isHired"]);
    EXPECT_EQ(duke["state"], "ReadyToFight");
    const glm::vec3 start = loaded.Manager().startHiredPos;
    EXPECT_NEAR(duke["position"][0].get<float>(), start.x, 0.5f);
    EXPECT_NEAR(duke["position"][2].get<float>(), start.z, 0.5f);
    EXPECT_EQ(loaded.MateState(kNell)["state"], "BackToZoneAtDay") << "the first candidate of a scene is index 0";
    for (int i : {kAmos, kMarta}) EXPECT_TRUE(loaded.MateState(i)["active"]) << "a load brings the whole cast into the world";
    EXPECT_TRUE(loaded.Manager().IsHasBodyGuard());

    loaded.Manager().DeleteSave();
    for (const char* name : {"Nell", "Amos", "Duke", "Marta"}) EXPECT_FALSE(loaded.store.Has(name)) << name;
}

TEST(Teammates, TheWaiterWaitsWholeSecondsBelowItsUpperBound) {
    Team team;
    team.Arrive();
    team.Run("frames 1");
    Character& guy = team.Guy(kNell);
    std::vector<double> ends;
    auto sub = guy.onAfterWait.Subscribe([&ends] { ends.push_back(hf::Time::Current().time); });
    double began = hf::Time::Current().time;
    // Equal bounds give exactly that many seconds, although the upper bound is otherwise left out.
    guy.Waiter(1, 1);
    team.Run("run 1.5");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0] - began, 1.0, 0.02);

    std::set<int> waits;
    for (int i = 0; i < 12; ++i) {
        ends.clear();
        began = hf::Time::Current().time;
        guy.Waiter(5, 10);
        // Longer than the longest wait, so a round has finished before the next one starts and
        // exactly one end is recorded.
        team.Run("run 10.1");
        ASSERT_EQ(ends.size(), 1u);
        const double waited = ends[0] - began;
        EXPECT_NEAR(waited, std::round(waited), 0.02);
        waits.insert(static_cast<int>(std::round(waited)));
    }
    EXPECT_GE(*waits.begin(), 5);
    EXPECT_LE(*waits.rbegin(), 9);
    // Waiter(5, 10) can give 5, 6, 7, 8 or 9. Twelve even, independent draws would show fewer than
    // three different values about once in six thousand tries.
    EXPECT_GE(waits.size(), 3u) << "the draws spread over the range";
}

TEST(Teammates, TheRadarPicksTheNearestVegetableAndTheEarliestFoundOnATie) {
    Team team;
    team.Arrive();
    team.Hire(kNell);
    auto crop = team.Tomatoes();
    ASSERT_GE(crop.size(), 3u);
    CharacterCollectRadar& radar = *team.Guy(kNell).characterCollectRadar;
    const glm::vec3 from{-40.f, 0.2f, 10.f};
    crop[0]->transform().SetPosition(from + glm::vec3(-2.f, 0.f, 0.f));
    crop[1]->transform().SetPosition(from + glm::vec3(2.f, 0.f, 0.f));
    crop[2]->transform().SetPosition(from + glm::vec3(0.f, 0.f, 3.f));
    // Vegetables 0 and 1 both lie 2 units away and vegetable 2 lies 3 away, so only the order of
    // finding decides. In 1, 0, 2 vegetable 1 was found first and wins; in 2, 0, 1 it is vegetable
    // 0, although the farther one heads the list.
    for (auto [order, expected] : {std::pair{std::vector<int>{1, 0, 2}, 1}, std::pair{std::vector<int>{2, 0, 1}, 0}}) {
        radar.vegetables.clear();
        for (int i : order) radar.Touch(*crop[static_cast<std::size_t>(i)]->coll);
        // Touches the first one again, as happens while it stays inside the radar; the list must
        // still hold three.
        radar.Touch(*crop[static_cast<std::size_t>(order[0])]->coll);
        EXPECT_EQ(radar.vegetables.size(), 3u) << "a vegetable staying in the radar is listed once";
        EXPECT_EQ(radar.Nearest(from), crop[static_cast<std::size_t>(expected)]);
    }
    crop[1]->TakeItem(false);
    EXPECT_EQ(radar.Nearest(from), crop[0]) << "a vegetable taken by anybody leaves the list";
}

TEST(Teammates, AFarmerPicksTheCropIntoTheStockAndGoesOnWhenThePlayerTakesHisVegetable) {
    Team team;
    team.Arrive();
    team.Hire(kNell);
    auto crop = team.Tomatoes();
    ASSERT_EQ(crop.size(), 8u);
    team.Run("teleport -45 0 -8\nframes 1");
    team.Place(kNell, {-44.f, 0.f, -7.f});
    Character& nell = team.Guy(kNell);
    VegetablesItem* first = nullptr;
    // Goes one frame at a time to catch him on his way, before he has picked the vegetable. The
    // item is read only in the collecting state.
    for (int i = 0; i < 60 && !first; ++i) {
        team.Run("frames 1");
        if (nell.IsIn(*nell.collectVegetables)) first = nell.item.Get();
    }
    ASSERT_NE(first, nullptr) << "the radar sends him to a vegetable";
    first->TakeItem(true);  // the player is quicker
    team.Run("run 0.25");
    EXPECT_NE(nell.item.Get(), first);
    EXPECT_TRUE(nell.IsIn(*nell.collectVegetables)) << "the next report sends him to the next nearest";
    team.Run("run 20");
    // The stock is shared: the one the player took and the seven left for Nell make the whole crop
    // of eight.
    EXPECT_EQ(ItemManager::Instance()->Find(VegetablesType::Tomato)->count, 8);
    EXPECT_EQ(team.MateState(kNell)["state"], "ReadyToCollect");
}

TEST(Teammates, AnUnreachableVegetableStopsTheRadarUntilTheNextMorning) {
    Team team;
    team.Arrive();
    team.Hire(kNell);
    auto crop = team.Tomatoes();
    team.Run("teleport -45 0 -8\nframes 1");
    team.Place(kNell, {-44.f, 0.f, -7.f});
    Character& nell = team.Guy(kNell);
    CharacterCollectRadar& radar = *nell.characterCollectRadar;
    crop[0]->transform().SetPosition({-45.f, 40.f, -7.f});  // far over the farm, off every walkable surface
    // Counts both kinds of report, a find and a rest, so zero later means that the radar said
    // nothing whatever.
    int reports = 0;
    auto findSub = radar.onFindVegetables.Subscribe([&reports](VegetablesItem*) { ++reports; });
    auto relaxSub = radar.onRelax.Subscribe([&reports] { ++reports; });
    // Sent straight to the unreachable one, since the radar would choose a nearer vegetable first.
    nell.GoToVegetable(crop[0]);
    team.Run("frames 3");
    EXPECT_EQ(team.MateState(kNell)["state"], "ReadyToCollect");
    // Reports made before he gave up do not matter; the silence is measured from here.
    reports = 0;
    team.Run("run 2");
    EXPECT_EQ(reports, 0) << "the radar is silent for the rest of the day";
    EXPECT_EQ(ItemManager::Instance()->Find(VegetablesType::Tomato)->count, 0);
    team.Manager().ActivateEmployee(3);
    team.Run("run 15");
    EXPECT_GT(reports, 0);
    // Seven of the eight, because the first still hangs out of reach.
    EXPECT_EQ(ItemManager::Instance()->Find(VegetablesType::Tomato)->count, 7) << "the morning starts him again";
}

TEST(Teammates, ABodyguardFiresOnlyOnceHeFacesHisTargetWithinFiveDegrees) {
    Team team;
    team.Arrive();
    team.Hire(kDuke);
    team.Run("teleport 0 0 -20\nframes 2");
    Character& duke = team.Guy(kDuke);
    duke.characterAttackRadius->Deactivate();  // nobody but the test picks his target
    // Duke faces -x and the zombie stands 12 units away on the +x side, so he has to turn a full
    // 180 degrees before the angle allows a shot.
    team.Place(kDuke, {0.f, 0.f, -10.f});
    duke.transform().SetRotation(glm::angleAxis(glm::radians(-90.f), glm::vec3(0.f, 1.f, 0.f)));  // facing -x
    Enemy* zombie = team.Zombie({12.f, 0.f, -10.f});
    duke.Attack(zombie);
    // A cast to a reference throws if Attack did not put him into the attack state, so the test
    // fails here and not on a wrong object.
    auto& attack = dynamic_cast<AttackState&>(*duke.currentState);
    std::vector<float> anglesAtShots;
    int frames = 0;
    // Measured inside the event, at the moment of the shot, because he may turn further by the end
    // of the frame. Height is left out: the angle is between directions on the ground.
    auto sub = attack.OnShoot.Subscribe([&] {
        const glm::vec3 to = zombie->transform().position() - duke.transform().position();
        const glm::vec3 f = duke.transform().forward();
        anglesAtShots.push_back(glm::degrees(std::acos(glm::dot(glm::normalize(glm::vec2(f.x, f.z)), glm::normalize(glm::vec2(to.x, to.z))))));
    });
    for (; frames < 120 && anglesAtShots.empty(); ++frames) team.Run("frames 1");
    ASSERT_FALSE(anglesAtShots.empty());
    EXPECT_GT(frames, 10) << "turning half round takes a while";
    for (float a : anglesAtShots) EXPECT_LT(a, AttackState::AimTolerance + 0.01f);
    // Read after the first shot, so the loss of health has to come within the 2 s that follow.
    const int health = static_cast<int>(zombie->health()->heath);
    team.Run("run 2");
    EXPECT_LT(static_cast<int>(zombie->health()->heath), health) << "the rifle pose's shot hurts the target";
}

TEST(Teammates, ADeadZombieLeavesEveryBodyguardsListAtOnce) {
    Team team;
    team.Arrive();
    team.Hire(kDuke);
    team.Hire(kMarta);
    Enemy* a = team.Zombie({30.f, 0.f, 30.f});
    Enemy* b = team.Zombie({32.f, 0.f, 30.f});
    // Both zombies are entered by hand into both bodyguards' lists, so one death has to reach two
    // separate lists.
    for (int i : {kDuke, kMarta})
        for (Enemy* e : {a, b}) team.Guy(i).characterAttackRadius->Enter(Team::BodyOf(*e));
    a->Dead();
    for (int i : {kDuke, kMarta}) {
        // A reference to the live list, so the later size checks see what Enter and Exit have just
        // done.
        const auto& list = team.Guy(i).characterAttackRadius->enemies;
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].Get(), b);
        team.Guy(i).characterAttackRadius->Enter(Team::BodyOf(*a));
        EXPECT_EQ(list.size(), 1u) << "a dead zombie is not taken in again";
        team.Guy(i).characterAttackRadius->Exit(Team::BodyOf(*b));
        EXPECT_TRUE(list.empty()) << "a zombie walking out of range is no target";
    }

    // Each look sweeps the sphere: the bodies in it now are listed, the ones gone out are dropped.
    CharacterAttackRadius& range = *team.Guy(kDuke).characterAttackRadius;
    // Zombie b goes back on the list by hand though it stands far off, while the new zombie is 6
    // units away and not listed by the test. After the sweep only the new one may remain, which
    // shows both the dropping and the adding.
    range.Enter(Team::BodyOf(*b));
    Enemy* near = team.Zombie(team.Mate(kDuke).transform().position() + glm::vec3(6.f, 0.f, 0.f));
    team.Run("run 1.2");  // a zombie's body can be touched from its first second on
    range.Sweep();
    ASSERT_EQ(range.enemies.size(), 1u);
    EXPECT_EQ(range.enemies[0].Get(), near);
}

TEST(Teammates, TheGateOpensForATeammateAndClosesItself6sLater) {
    Team team;
    Door* gate = team.Find<Door>();
    ASSERT_NE(gate, nullptr);
    hf::Animator& leaves = *gate->anim;
    gate->OpenDoorByBot();
    EXPECT_TRUE(leaves.GetBool(Door::OpenParameter));
    // The two checks close in on the 6 s from both sides: still open at 5.9 s, shut at 6.1 s.
    team.Run("run 5.9");
    EXPECT_TRUE(leaves.GetBool(Door::OpenParameter));
    team.Run("run 0.2");
    EXPECT_FALSE(leaves.GetBool(Door::OpenParameter));
    EXPECT_FALSE(gate->isOpen) << "a bot's passage leaves the player's open state alone";
}
