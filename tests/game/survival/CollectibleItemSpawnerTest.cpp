#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenSystem.h"
#include "game/survival/CollectibleItemSpawner.h"
#include "game/survival/RotatingItem.h"
#include "tests/game/zombies/ZombieWorld.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace {

using zombietest::ZombieWorld;

// A body that stays where it comes out and then floats, as the run's reward items do.
hf::Template Crate() {
    return {"Crate", [](hf::Scene& scene, hf::Transform* parent) {
                auto* o = scene.CreateGameObject("Crate", parent);
                auto* body = o->AddComponent<hf::Rigidbody>();
                body->useGravity = false;
                o->AddComponent<Utility::RotatingItem>()->_rigidbody = body;
                return o;
            }};
}

struct Clearing {
    // Set while the world below is built, so they come first.
    Managers::CollectibleItemSpawner* spawner = nullptr;
    hf::GameObject* point = nullptr;
    hf::TweenSystem tweens;
    ZombieWorld w;
    Clearing()
        : w([this](hf::Scene& s) {
              spawner = s.CreateGameObject("Spawner")->AddComponent<Managers::CollectibleItemSpawner>();
              point = s.CreateGameObject("ForestRewardPoint");
              point->transform().localPosition = {4.f, 0.f, -6.f};
          }) {
        w.rt.AddSystem(&tweens);
    }
    std::vector<Utility::RotatingItem*> Items() const {
        std::vector<Utility::RotatingItem*> all;
        w.scene->FindObjectsOfType(all);
        return all;
    }
};

// How far the item has turned about the vertical, in degrees [0, 360).
float Yaw(const hf::Transform& t) { return t.eulerAngles().y; }

TEST(CollectibleItemSpawner, FiveItemsComeOverOnePointTwoSecondsThenSettleAndSpin) {
    Clearing c;
    c.spawner->Initialize({Crate(), 5}, c.point->transform());
    const double start = hf::Time::Current().time;
    std::vector<double> comeAt;
    // Each where it comes out: round the point within the radius, at the point's height.
    const auto look = [&] {
        const auto items = c.Items();
        if (items.size() <= comeAt.size()) return;
        comeAt.push_back(hf::Time::Current().time - start);
        const glm::vec3 p = items.back()->transform().position();
        EXPECT_LE(glm::distance(glm::vec2(p.x, p.z), glm::vec2(4.f, -6.f)), 2.f + 1e-4f);
        EXPECT_FLOAT_EQ(p.y, 0.f);
    };
    for (look(); comeAt.size() < 5 && hf::Time::Current().time - start < 3.0; look()) c.w.Frames(1);
    ASSERT_EQ(comeAt.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(comeAt[i], 0.3 * static_cast<double>(i), 1.5 * zombietest::kFrame) << i;

    // The last one has been out 0.5 s on the ground and 1.5 s rising.
    c.w.Run(2.05f);
    for (auto* item : c.Items()) {
        EXPECT_NEAR(item->transform().position().y, 0.7f, 1e-4f);
        EXPECT_TRUE(item->_rigidbody->isKinematic);
    }
    // One full turn every 2 s: a quarter turn in half a second, back where it was after 2 s.
    Utility::RotatingItem& last = *c.Items().back();
    const float before = Yaw(last.transform());
    c.w.Run(0.5f);
    EXPECT_NEAR(std::fmod(Yaw(last.transform()) - before + 360.f, 360.f), 90.f, 2.f);
    c.w.Run(1.5f);
    const float full = std::fmod(Yaw(last.transform()) - before + 360.f, 360.f);
    EXPECT_TRUE(full < 2.f || full > 358.f) << full;
    EXPECT_NEAR(last.transform().position().y, 0.7f, 0.02f) << "it keeps its height while it spins";
}

TEST(CollectibleItemSpawner, RewardsHandedOverTogetherComeOneAfterAnotherInFull) {
    Clearing c;
    c.spawner->Initialize({Crate(), 2}, c.point->transform());
    c.spawner->Initialize({Crate(), 3}, c.point->transform());
    c.spawner->Initialize({Crate(), 0}, c.point->transform());
    c.w.Run(1.25f);
    EXPECT_EQ(c.Items().size(), 5u);
    c.w.Run(1.f);
    EXPECT_EQ(c.Items().size(), 5u);
}

TEST(RotatingItem, ATakenItemStopsWithoutAFuss) {
    Clearing c;
    c.spawner->Initialize({Crate(), 1}, c.point->transform());
    c.w.Run(0.2f);
    ASSERT_EQ(c.Items().size(), 1u);
    hf::Destroy(&c.Items().front()->gameObject());
    c.w.Run(3.f);
    EXPECT_TRUE(c.Items().empty());
}

}  // namespace
