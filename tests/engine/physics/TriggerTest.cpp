/*
 * Checks which objects hear trigger enter, stay and exit calls, at which step and in which order.
 * A logging component on the objects appends one text line per call to a log owned by the fixture,
 * stamped with the fixture's step counter. The tests move, disable, deactivate or destroy objects
 * between steps, then take the log and compare it with the expected lines. Taking the log also
 * empties it, so a comparison covers what happened since the previous one.
 */
#include "PhysicsFixture.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace hf;

namespace {

// Writes "step object phase other" for every trigger call its object receives.
class TriggerLog final : public Component {
public:
    // Both arguments are kept by reference, so they must outlive the component; reading step at
    // the time of the call is what stamps the current number.
    TriggerLog(std::vector<std::string>& log, const int& step) : log_(log), step_(step) {}
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
    std::function<void(Collider&)> onEnter;

private:
    void Write(const char* phase, Collider& other) {
        log_.push_back(std::to_string(step_) + " " + gameObject().name + " " + phase + " " + other.gameObject().name);
        // The line is written before onEnter runs, so any exit the handler causes lands after its
        // own enter line.
        if (onEnter && std::string(phase) == "enter") onEnter(other);
    }
    std::vector<std::string>& log_;
    const int& step_;
};

class Triggers : public test::PhysicsFixture {
protected:
    template <typename T>
    T* Logged(const std::string& name, const glm::vec3& position) {
        GameObject* go = Object(name, position);
        go->AddComponent<TriggerLog>(log, step);
        return go->AddComponent<T>();
    }
    // Counts up before stepping, so the first step after SetUp is number 1 and calls made between
    // steps carry the number of the step already finished.
    void Run(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            ++step;
            Step();
        }
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    int step = 0;
};

using Log = std::vector<std::string>;

TEST_F(Triggers, EnterStayExitOncePerStepOnBothSides) {
    Logged<BoxCollider>("item", {0, 0, 0});  // static, never moves
    auto* sensor = Logged<SphereCollider>("sensor", {-3.1f, 0, 0});
    sensor->isTrigger = true;
    Run();
    // Touching while |x| < 1: steps 6 to 10.
    for (int k = 1; k <= 12; ++k) {
        // k = 5 gives x = -1.1, still apart; k = 6 gives -0.7 and k = 10 gives 0.9, both within
        // 0.5 + 0.5 = 1. The first Run() used number 1, so k is logged as step k + 1: enter at 7,
        // and exit at 12, where x = 1.3.
        sensor->transform().localPosition.x = -3.1f + 0.4f * float(k);
        Run();
    }
    Log want;
    for (int s = 7; s <= 12; ++s) {
        const char* phase = s == 7 ? "enter" : s == 12 ? "exit" : "stay";
        want.push_back(std::to_string(s) + " item " + phase + " sensor");
        want.push_back(std::to_string(s) + " sensor " + phase + " item");
    }
    EXPECT_EQ(Take(), want);
}

TEST_F(Triggers, OverlappingBoundsAreNotContact) {
    Logged<SphereCollider>("post", {0, 0, 0});
    auto* sensor = Logged<SphereCollider>("sensor", {5, 0, 0});
    sensor->isTrigger = true;
    Run();
    // Diagonally 3 cm apart: the bounding boxes overlap on every axis, the spheres do not touch.
    const float d = 1.03f / std::sqrt(2.f);
    // d is about 0.728: less than 1 on x and y, so the boxes overlap, while the centres are 1.03
    // apart against radii adding up to 1.
    sensor->transform().localPosition = {d, d, 0};
    Run(5);
    EXPECT_EQ(Take(), Log{});
    sensor->transform().localPosition = {0.6f, 0.6f, 0};
    Run();
    EXPECT_EQ(Take(), (Log{"7 post enter sensor", "7 sensor enter post"}));
    // Far away in one step: the broadphase pair may linger, the contact does not.
    sensor->transform().localPosition = {5, 0, 0};
    Run();
    EXPECT_EQ(Take(), (Log{"8 post exit sensor", "8 sensor exit post"}));
}

TEST_F(Triggers, ExitAtOnceWhenEitherSideGoesAway) {
    struct Case {
        const char* name;
        std::function<void(Collider& item, Collider& sensor)> leave;
        Log exits;  // right after leave() (and the end of that frame)
    };
    // An object that is deactivated or destroyed hears no exit of its own, while one that only
    // loses its collider still does, because its logger stays active.
    const Case cases[] = {
        {"item disabled",
         [](Collider& item, Collider&) { item.SetEnabled(false); },
         {"2 item exit sensor", "2 sensor exit item"}},
        {"item deactivated",
         [](Collider& item, Collider&) { item.gameObject().SetActive(false); },
         {"2 sensor exit item"}},
        {"sensor deactivated",
         [](Collider&, Collider& sensor) { sensor.gameObject().SetActive(false); },
         {"2 item exit sensor"}},
        {"item destroyed", [](Collider& item, Collider&) { Destroy(&item.gameObject()); }, {"2 sensor exit item"}},
        {"sensor collider destroyed",
         [](Collider&, Collider& sensor) { Destroy(&sensor); },
         {"2 item exit sensor", "2 sensor exit item"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        step = 0;
        GameObject* holder = Object("holder", {100, 0, 0});
        Transform* root = &holder->transform();
        auto* item = Object("item", {0, 0, 0}, root);
        item->AddComponent<TriggerLog>(log, step);
        auto* itemCollider = item->AddComponent<BoxCollider>();
        auto* sensorObject = Object("sensor", {0, 0, 0}, root);
        sensorObject->AddComponent<TriggerLog>(log, step);
        auto* sensor = sensorObject->AddComponent<SphereCollider>();
        sensor->isTrigger = true;
        sensorObject->AddComponent<Rigidbody>()->isKinematic = true;
        Run();
        ASSERT_EQ(Take(), (Log{"1 item enter sensor", "1 sensor enter item"}));
        // Raised by hand without a physics step, so an exit stamped 2 must come from leave() or
        // the zero-length frame.
        ++step;
        c.leave(*itemCollider, *sensor);
        rt.Frame(0.f);  // carries out a deferred Destroy
        EXPECT_EQ(Take(), c.exits);
        Run(3);
        EXPECT_EQ(Take(), Log{});
        Destroy(holder);
        rt.Frame(0.f);
    }
}

TEST_F(Triggers, ReenabledColliderEntersAgain) {
    auto* item = Logged<BoxCollider>("item", {0, 0, 0});
    auto* sensor = Logged<SphereCollider>("sensor", {0, 0, 0});
    sensor->isTrigger = true;
    sensor->gameObject().AddComponent<Rigidbody>()->isKinematic = true;
    Run();
    // The exits are written inside SetEnabled while step is still 1, and step 2 adds nothing.
    item->SetEnabled(false);
    Run();
    item->SetEnabled(true);
    Run(2);
    // Enabled again, the item is registered after the sensor, whose side now goes first.
    EXPECT_EQ(Take(), (Log{"1 item enter sensor", "1 sensor enter item", "1 item exit sensor", "1 sensor exit item",
                           "3 sensor enter item", "3 item enter sensor", "4 sensor stay item", "4 item stay sensor"}));
}

TEST_F(Triggers, CallbackThatDeactivatesItsObjectStillLetsTheOtherSideEnter) {
    auto* player = Logged<CharacterController>("player", {-3, 0, 0});
    auto* pickup = Logged<SphereCollider>("pickup", {0, 1, 0});
    pickup->isTrigger = true;
    // By the time the handler switches the pickup off, the player has already entered, being first
    // in order. Deactivation then gives the player its exit; the pickup, now inactive, hears none.
    pickup->gameObject().GetComponent<TriggerLog>()->onEnter = [&](Collider& other) {
        if (other.CompareTag("Player")) pickup->gameObject().SetActive(false);
    };
    player->center = {0, 1, 0};
    player->gameObject().tag = "Player";
    Run();
    player->Move({3, 0, 0});
    Run(3);
    EXPECT_EQ(Take(), (Log{"2 player enter pickup", "2 pickup enter player", "2 player exit pickup"}));
}

// A contact hook that throws is logged; the components after it still hear the contact, and the
// step goes on instead of the exception reaching the frame loop.
TEST_F(Triggers, AHookThatThrowsIsLoggedAndTheOthersStillHearTheContact) {
    struct Throws final : Component {
        void OnTriggerEnter(Collider&) override { throw std::runtime_error("enter"); }
        void OnTriggerStay(Collider&) override { throw std::runtime_error("stay"); }
        void OnTriggerExit(Collider&) override { throw std::runtime_error("exit"); }
    };
    CaptureLogSink captured;
    GameObject* item = Object("item", {0, 0, 0});
    // Goes on before the logger, so the throw comes first and the log shows that later components
    // are still called.
    item->AddComponent<Throws>();
    item->AddComponent<TriggerLog>(log, step);
    item->AddComponent<BoxCollider>();
    auto* sensor = Logged<SphereCollider>("sensor", {-5, 0, 0});
    sensor->isTrigger = true;
    Run();
    // Contact begins at 0, lasts at 0.1 and is over at 5, which takes one throw from each hook, in
    // steps 2 to 4.
    for (float x : {0.f, 0.1f, 5.f}) {
        sensor->transform().localPosition.x = x;
        ASSERT_NO_THROW(Run()) << x;
    }
    EXPECT_EQ(Take(), (Log{"2 item enter sensor", "2 sensor enter item", "3 item stay sensor", "3 sensor stay item",
                           "4 item exit sensor", "4 sensor exit item"}));
    for (const char* phase : {"OnTriggerEnter of item: enter", "OnTriggerStay of item: stay", "OnTriggerExit of item: exit"})
        EXPECT_EQ(captured.Count(phase), 1) << phase;
}

TEST_F(Triggers, SwitchingSolidAndTriggerAtRunTime) {
    auto* crate = Logged<BoxCollider>("crate", {0, 0, 0});
    // Unit boxes 0.9 apart overlap by 0.1 throughout, so changes in the log come from the flag
    // alone: enter when the crate becomes a trigger, exit when it turns solid, though nothing has
    // moved.
    auto* probe = Logged<BoxCollider>("probe", {0, 0.9f, 0});
    probe->gameObject().AddComponent<Rigidbody>()->isKinematic = true;
    Run(2);
    EXPECT_EQ(Take(), Log{});
    crate->isTrigger = true;
    Run(2);
    crate->isTrigger = false;
    Run();
    EXPECT_EQ(Take(), (Log{"3 crate enter probe", "3 probe enter crate", "4 crate stay probe", "4 probe stay crate",
                           "5 crate exit probe", "5 probe exit crate"}));
}

TEST_F(Triggers, OnlyPairsWhereSomethingMoves) {
    // A zone and the ground never move, so they never pair; a static item pairs with the
    // player's controller, a collider moved by its Transform and a kinematic body's child trigger.
    Logged<BoxCollider>("ground", {0, -0.5f, 0})->transform().localScale = {20, 1, 20};
    auto* zone = Logged<BoxCollider>("zone", {0, 0, 0});
    zone->isTrigger = true;
    // Spans -2 to 2 on each axis, so it reaches into the ground from the start, yet no call comes
    // from that.
    zone->transform().localScale = {4, 4, 4};
    auto* player = Logged<CharacterController>("player", {5, 0, 5});
    player->center = {0, 1, 0};
    auto* cart = Logged<BoxCollider>("cart", {-5, 0.5f, 5});
    // The carrier has a body and a logger but no collider: it hears the zone through its child's
    // trigger, while the zone is told of the hook.
    GameObject* carrier = Object("carrier", {5, 1, -5});
    carrier->AddComponent<TriggerLog>(log, step);
    carrier->AddComponent<Rigidbody>()->isKinematic = true;
    auto* hook = Object("hook", {0, 0, 0}, &carrier->transform());
    hook->AddComponent<TriggerLog>(log, step);
    hook->AddComponent<SphereCollider>()->isTrigger = true;
    Run(3);
    EXPECT_EQ(Take(), Log{});

    player->Move({-5, 0, -5});
    cart->transform().localPosition = {0, 0.5f, 0};
    carrier->transform().localPosition = {1.5f, 1, 0};
    Run();
    Log got = Take();
    // Sorted because the test is about which pairs form, not the order of calls.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (Log{"4 carrier enter zone", "4 cart enter zone", "4 hook enter zone", "4 player enter zone",
                        "4 zone enter cart", "4 zone enter hook", "4 zone enter player"}));
}

}  // namespace
