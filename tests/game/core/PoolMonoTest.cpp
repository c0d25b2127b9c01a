/*
 * Covers two helpers for scene components: PoolMono, a list of elements that are lent out by
 * switching them active, and Singleton, which keeps one copy of a component. An element counts as
 * free while its object is inactive, so the pool needs no call to return one. Live hosts both in a
 * runtime with a scene "S", whose builder can place objects during the load.
 */
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "game/core/pool/PoolMono.h"
#include "game/core/pool/Singleton.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
struct ShootHitPoolElement final : PoolElement {};

hf::Template HitTemplate(const char* name) {
    return {name, [](hf::Scene& s, hf::Transform* parent) {
                auto* o = s.CreateGameObject("hit", parent);
                o->AddComponent<ShootHitPoolElement>();
                return o;
            }};
}

struct Live {
    hf::Runtime rt;
    hf::Scene* scene = nullptr;
    // The default builder leaves the scene empty. The scene pointer is that of the first load, so
    // a test that loads again has to ask for ActiveScene().
    explicit Live(std::function<void(hf::Scene&)> build = [](hf::Scene&) {}) {
        rt.scenes().Register("S", {std::move(build)});
        rt.scenes().LoadScene("S");
        Frame();
        scene = rt.scenes().ActiveScene();
    }
    void Frame() { rt.Frame(1.f / 60.f); }
};
}  // namespace

TEST(PoolMono, HandsOutInactiveElementsInListOrderAndFailsWhenFull) {
    Live live;
    auto* container = &live.scene->CreateGameObject("Hits")->transform();
    // The pool is given the addresses of the templates, so they are locals declared before it and
    // outlive it.
    const hf::Template red = HitTemplate("Red"), blue = HitTemplate("Blue");
    PoolMono<ShootHitPoolElement> hits(*live.scene, {&red, &blue}, 2, container);
    ASSERT_EQ(hits.pool.size(), 2u);
    for (auto& h : hits.pool) {
        EXPECT_FALSE(h->gameObject().activeSelf());
        EXPECT_EQ(h->poolParent, container);
        EXPECT_EQ(h->transform().parent(), container);
        EXPECT_EQ(h->lifetime, 2.f);
    }

    ShootHitPoolElement* first = hits.GetFreeElement();
    EXPECT_EQ(first, hits.pool[0].Get());
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(hits.GetFreeElement(), hits.pool[1].Get());
    try {
        hits.GetFreeElement();
        FAIL() << "a full pool without autoExpand must fail";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "There is no free element in pool of type ShootHitPoolElement");
    }

    first->gameObject().SetActive(false);  // the user gives it back
    ShootHitPoolElement* back = nullptr;
    EXPECT_TRUE(hits.HasFreeElement(back));
    EXPECT_EQ(back, first);
    // With nothing free the out parameter is set to null, so the element found a moment ago does
    // not linger in it.
    EXPECT_FALSE(hits.HasFreeElement(back));
    EXPECT_EQ(back, nullptr);
}

TEST(PoolMono, AutoExpandAddsAnActiveElementToTheList) {
    Live live;
    const hf::Template hit = HitTemplate("Hit");
    PoolMono<ShootHitPoolElement> hits(*live.scene, {&hit}, 1);
    hits.autoExpand = true;
    // Takes the only element, so that the next call has to grow the list.
    hits.GetFreeElement();
    ShootHitPoolElement* grown = hits.GetFreeElement();
    ASSERT_EQ(hits.pool.size(), 2u);
    EXPECT_EQ(hits.pool[1].Get(), grown);
    EXPECT_TRUE(grown->gameObject().activeSelf());
    // No container was passed to this pool, so the added element has no parent.
    EXPECT_EQ(grown->transform().parent(), nullptr);
}

namespace {
struct Solo final : Singleton<Solo> {
    int initialized = 0;
    void Initialize() override { ++initialized; }
};
}  // namespace

TEST(Singleton, ASecondCopyDestroysItsOwnObjectAndTheFirstStays) {
    // Declared before Live because the warning is already logged while Live loads its scene.
    hf::CaptureLogSink log;
    Solo* first = nullptr;
    Live live([&](hf::Scene& s) {
        // The order matters: the copy added first becomes the instance, and the later one gives
        // way.
        first = s.CreateGameObject("First")->AddComponent<Solo>();
        first->autoInitializeOnStart = true;
        s.CreateGameObject("Second")->AddComponent<Solo>();
    });
    live.Frame();
    EXPECT_EQ(Solo::Instance(), first);
    EXPECT_EQ(first->initialized, 1);
    EXPECT_EQ(live.scene->Find("Second", true), nullptr);
    EXPECT_TRUE(log.Contains("[Singleton] Instance Solo already exists. Destroying Second..."));
    EXPECT_EQ(log.lines.at(0).level, hf::LogLevel::Warning);
}

TEST(Singleton, PersistsAcrossLoadsOnlyWhenAsked) {
    for (bool persist : {false, true}) {
        Live live([persist](hf::Scene& s) {
            auto* solo = s.CreateGameObject("Solo")->AddComponent<Solo>();
            solo->dontDestroyOnLoad = persist;
        });
        // A handle to the first load's copy, to tell after the reload whether Instance() is still
        // that one.
        hf::Handle<Solo> before(Solo::Instance());
        ASSERT_TRUE(before);
        live.rt.scenes().LoadScene("S");
        live.Frame();
        live.Frame();
        ASSERT_TRUE(Solo::Exists());
        // With persist the old copy stays the instance and the one built by the reload removes
        // itself, so Find returns null. Without it the old copy goes with its scene and the new
        // one takes over.
        EXPECT_EQ(before == Solo::Instance(), persist) << persist;
        EXPECT_EQ(live.rt.scenes().ActiveScene()->Find("Solo") == nullptr, persist) << "the reloaded scene's copy went";
    }
    // Each Live ended with its turn of the loop and took its runtime along, including the copy
    // that had outlived a load.
    EXPECT_FALSE(Solo::Exists()) << "gone with its object";
}
