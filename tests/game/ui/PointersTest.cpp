/*
 * Checks where pointer icons land on screen for targets in the world, how many are placed in one
 * frame, and how a pointer gives its icon up. The first two tests use a small hand-built scene, so
 * the expected places can be worked out by hand; the last two load the whole farm and use the real
 * enemy and item pointers. In the small scene the order matters: load, run one frame, hand the
 * manager its pool, add targets, run another frame to place the icons, and only then read them.
 */
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/pool/ObjectPool.h"
#include "game/ui/pointers/EnemyPointer.h"
#include "game/ui/pointers/PointerIcon.h"
#include "game/ui/pointers/PointerManager.h"
#include "game/ui/pointers/VegetableItemPointer.h"
#include "game/ui/pointers/WeaponItemPointer.h"
#include "game/player/VegetablesItem.h"
#include "game/weapons/WeaponItem.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/EnemyHealth.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Develop::Utils::Pool::ObjectPool;

// A pointer with nothing added, so that placing can be tested without a zombie or an item behind
// it.
class Marker final : public Pointer {};

// Icons at the edge are expected half their size in from it: 20 units for an icon of 40, which
// keeps a centred icon wholly on the canvas.
constexpr float kIcon = 40.f, kHalf = kIcon / 2.f;

// An eye 2 m up at the origin looking along +z, the player under it, and the icons on a canvas.
struct Field {
    // The raw pointers below are filled in while the scene is built and are null until then.
    hf::Runtime rt;
    PointerManager* manager = nullptr;
    hf::Scene* scene = nullptr;
    Field() {
        // The callback keeps `this`, so a Field has to stay where it was constructed; a copy would
        // not be the one the callback writes to.
        rt.scenes().Register("Field", {[this](hf::Scene& s) {
                                 scene = &s;
                                 s.CreateGameObject("ObjectPool")->AddComponent<ObjectPool>();
                                 auto* eye = s.CreateGameObject("MainCamera");
                                 eye->tag = "MainCamera";
                                 eye->transform().localPosition = {0.f, 2.f, 0.f};
                                 eye->AddComponent<hf::Camera>();
                                 auto* hud = s.CreateGameObject("HUD");
                                 hud->AddComponent<hf::Canvas>();
                                 manager = s.CreateGameObject("PointerManager")->AddComponent<PointerManager>();
                                 manager->enemyIcon = PointerIcon::MakeTemplate("EnemyIcon", {1.f, 0.f, 0.f, 1.f}, kIcon);
                                 manager->_pointerHook = hud;
                                 manager->_player = s.CreateGameObject("Player");
                             }});
        rt.scenes().LoadScene("Field");
        // A frame of zero length gives the scene its first update with no time passing, before the
        // manager gets its pool.
        rt.Frame(0.f);
        manager->Construct(scene->FindObjectOfType<ObjectPool>());
    }
    // The icon exists as soon as the target is added, but its place is only worked out in the next
    // frame, so run one before reading a position.
    Marker* Target(glm::vec3 at) {
        auto* o = scene->CreateGameObject("Target");
        o->transform().localPosition = at;
        auto* m = o->AddComponent<Marker>();
        manager->AddToEnemyList(m);
        return m;
    }
    // Searches the enemy list by identity and gives null for a pointer that is not in it. Item
    // pointers are kept in a separate list and are not found here.
    PointerIcon* IconOf(const Pointer* p) const {
        for (const auto& d : manager->enemyPointers())
            if (d.pointer.Get() == p) return d.pointerIcon.Get();
        return nullptr;
    }
};

// A missing image counts as hidden. Only the object's own switch is read, whatever its parents are
// set to.
bool Shown(const hf::Handle<hf::Image>& image) { return image && image->gameObject().activeSelf(); }

TEST(PointerManager, ArrowsAtTheEdgeTowardsTargetsOutOfViewMarksOnFarOnesInView) {
    // Canvas y grows downwards, so H - kHalf is the bottom edge and a clockwise quarter turn
    // points down.
    constexpr float W = hf::Canvas::kReferenceWidth, H = hf::Canvas::kReferenceHeight;
    const struct {
        const char* what;
        glm::vec3 at;
        // Which of the icon's two images is on; both are off for a near target that is already in
        // view.
        bool arrow, mark;
        float x, y;      // expected place; NAN where only the side matters
        float rotation;  // degrees, clockwise from pointing right; NAN when not checked
    } cases[] = {
        {"right behind, at eye height", {0.f, 2.f, -10.f}, true, false, W / 2.f, H - kHalf, 90.f},
        {"behind and above the eye", {0.f, 9.f, -10.f}, true, false, W / 2.f, kHalf, -90.f},
        {"in view within 20 m", {0.f, 2.f, 10.f}, false, false, W / 2.f, H / 2.f, NAN},
        {"in view beyond 20 m", {0.f, 2.f, 30.f}, false, true, W / 2.f, H / 2.f, NAN},
        {"far off to the right", {40.f, 2.f, 5.f}, true, false, W - kHalf, H / 2.f, 0.f},
        {"far off to the left", {-40.f, 2.f, 5.f}, true, false, kHalf, H / 2.f, 180.f},
    };
    // A new scene for each case leaves exactly one target and one icon. The target at {40, 2, 5}
    // is atan(40 / 5), about 83 degrees, off the view axis, hence the right edge; it is level with
    // the eye, hence half the height.
    for (const auto& c : cases) {
        Field f;
        Marker* m = f.Target(c.at);
        f.rt.Frame(1.f / 60.f);
        PointerIcon* icon = f.IconOf(m);
        ASSERT_NE(icon, nullptr) << c.what;
        EXPECT_EQ(Shown(icon->_imageArrow), c.arrow) << c.what;
        EXPECT_EQ(Shown(icon->_imageTarget), c.mark) << c.what;
        EXPECT_NEAR(icon->position().x, c.x, 0.5f) << c.what;
        EXPECT_NEAR(icon->position().y, c.y, 0.5f) << c.what;
        // NAN compares false with everything, so an unchecked rotation has to be skipped or
        // EXPECT_NEAR would fail on it.
        if (!std::isnan(c.rotation)) {
            // The remainder folds whole turns away: 270 against an expected -90 differs by 360,
            // which becomes 0.
            EXPECT_NEAR(std::remainder(icon->rotation() - c.rotation, 360.f), 0.f, 0.5f) << c.what;
        }
    }

    // Dividing by a negative depth mirrors x, so a target behind the eye could easily end up on
    // the wrong side. Only the side is asked for here, at least 50 units from the middle, with the
    // arrow between down (90) and left (180).
    Field f;
    PointerIcon* left = f.IconOf(f.Target({-5.f, 2.f, -10.f}));
    f.rt.Frame(1.f / 60.f);
    EXPECT_LT(left->position().x, W / 2.f - 50.f) << "behind on the left stays on the left";
    EXPECT_NEAR(left->position().y, H - kHalf, 0.5f);
    EXPECT_GT(left->rotation(), 90.f) << "down and to the left";
    EXPECT_LT(left->rotation(), 180.f);
}

TEST(PointerManager, OnlyTheThirtyNearestZombiesArePlacedEachFrame) {
    Field f;
    std::vector<Marker*> targets;
    // Target i stands i + 3 m ahead, so the index is also the rank by distance.
    for (int i = 0; i < 40; ++i) targets.push_back(f.Target({0.f, 2.f, 3.f + static_cast<float>(i)}));
    f.rt.Frame(1.f / 60.f);
    std::vector<glm::vec2> before;
    for (auto* t : targets) before.push_back(f.IconOf(t)->position());
    // A metre sideways changes where a target projects, so an icon that is placed again has to
    // move. The order by distance stays the same, since all of them shift alike.
    for (auto* t : targets) t->transform().localPosition.x += 1.f;
    f.rt.Frame(1.f / 60.f);
    for (int i = 0; i < 40; ++i) {
        // The exact comparison is intended: an icon left out of the frame keeps the very same
        // floats. Target 29, at 32 m, is the last to be placed and target 30, at 33 m, the first
        // to be left.
        const bool moved = f.IconOf(targets[i])->position() != before[i];
        EXPECT_EQ(moved, i < 30) << "target " << i << " m + 3 away";
    }
}

TEST(Pointers, APickedUpItemLetsGoOfItsIconAndSaysSoAKilledZombieOnlyLetsGo) {
    gametest::Farm farm;
    auto* manager = farm.Find<PointerManager>();
    ASSERT_NE(manager, nullptr);
    std::vector<Enemy*> zombies;
    farm.Scene().FindObjectsOfType(zombies);
    // Zombies that are switched off, or sit under something that is, are dropped, so that the
    // count below compares only those in the field.
    std::erase_if(zombies, [](Enemy* e) { return !e->gameObject().activeInHierarchy(); });
    ASSERT_FALSE(zombies.empty()) << "the first battle is out";
    EXPECT_EQ(manager->enemyPointers().size(), zombies.size()) << "every zombie out is pointed at";

    farm.Run("run 1.5");
    auto* pointer = zombies[0]->gameObject().GetComponent<EnemyPointer>();
    ASSERT_NE(pointer, nullptr);
    int zombieOff = 0;
    hf::Subscription a = pointer->onSwitchOff.Subscribe([&] { ++zombieOff; });
    // Counted afresh, since the list may have changed during the seconds just run.
    const std::size_t pointed = manager->enemyPointers().size();
    // Meant to kill in one blow. The assertion after it stops the test if it did not, as the
    // counts would then prove nothing.
    zombies[0]->health()->TakeDamage(100000);
    ASSERT_TRUE(zombies[0]->IsDead());
    EXPECT_EQ(manager->enemyPointers().size(), pointed - 1);
    EXPECT_EQ(zombieOff, 0);

    // A gun lying in the field, as the tutorial points at one.
    auto* lying = farm.Scene().CreateGameObject("Gun");
    lying->transform().localPosition = {30.f, 0.f, 30.f};
    auto* gun = lying->AddComponent<WeaponItem>();
    auto* itemPointer = lying->AddComponent<WeaponItemPointer>();
    EXPECT_TRUE(manager->itemPointers().empty()) << "until Init";
    itemPointer->Init();
    ASSERT_EQ(manager->itemPointers().size(), 1u);
    // Taken while the entry still exists: the list is empty after the take, and the icon is then
    // read through this pointer to see that it was switched off.
    PointerIcon* icon = manager->itemPointers()[0].pointerIcon.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->gameObject().activeInHierarchy());
    int itemOff = 0;
    hf::Subscription b = itemPointer->onSwitchOff.Subscribe([&] { ++itemOff; });
    gun->TakeItem(false);
    EXPECT_EQ(itemOff, 1);
    EXPECT_TRUE(manager->itemPointers().empty());
    EXPECT_FALSE(icon->gameObject().activeInHierarchy()) << "the icon is back in the pool";
}

// A vegetable pointed at: one icon however often it is started, gone with the take, which says so
// once, and the pooled vegetable's pointer idle until it is started again.
TEST(Pointers, APickedVegetableLetsGoOfItsIconOnceAndCanBePointedAtAgain) {
    gametest::Farm farm;
    auto* manager = farm.Find<PointerManager>();
    ASSERT_NE(manager, nullptr);
    auto* lying = farm.Scene().CreateGameObject("Tomato");
    lying->transform().localPosition = {20.f, 0.f, 20.f};
    auto* vegetable = lying->AddComponent<VegetablesItem>();
    auto* pointer = lying->AddComponent<VegetableItemPointer>();
    int off = 0;
    hf::Subscription sub = pointer->onSwitchOff.Subscribe([&] { ++off; });
    pointer->Init();
    pointer->Init();
    ASSERT_EQ(manager->itemPointers().size(), 1u);
    vegetable->TakeItem(false);
    EXPECT_EQ(off, 1);
    EXPECT_TRUE(manager->itemPointers().empty());
    // A direct call after the take finds nothing left to release, so the event is not raised a
    // second time.
    pointer->DestroyPointer();
    EXPECT_EQ(off, 1) << "already let go";

    // Plays the part of the pool handing the same object out again. The component is reused, so
    // the earlier take must not keep it from starting.
    lying->SetActive(true);
    pointer->Init();
    EXPECT_EQ(manager->itemPointers().size(), 1u) << "pointed at again";
}

}  // namespace
