/*
 * Exercises ObjectPool inside a live scene: Get hands out an object for a template or an id,
 * Release parks it hidden and without a parent, and a later Get under the same name brings it
 * back. PoolScene sets up what this needs: a resource provider, the pool bound by PoolInstaller,
 * and two parents, A and B. Idle objects are kept in stacks by name, components apart from plain
 * objects. The later tests cover what can happen to idle objects behind the pool's back and how
 * long the pool listens for low memory.
 */
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/services/OperatingSystem.h"
#include "game/core/PoolInstaller.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/resources/ByResourcesResourceProvider.h"
#include "game/core/resources/CompositeResourceProvider.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Develop::Utils::Pool::ObjectPool;

namespace {
// Records what the pool does to it: injected tells whether the container it was given offers an
// IResourceProvider, and enables counts activations, so a reused copy can be told from a new one.
struct Walker final : hf::Component {
    bool injected = false;
    int enables = 0;
    void Inject(hf::Services& s) override { injected = s.Has<IResourceProvider>(); }
    void OnEnable() override { ++enables; }
};

hf::GameObject* BuildWalker(hf::Scene& scene, hf::Transform* parent) {
    // Deliberately not the template's name: a copy that is called "Walker" later must have been
    // renamed from its template.
    auto* o = scene.CreateGameObject("walker-built", parent);
    o->AddComponent<Walker>();
    scene.CreateGameObject("Head", &o->transform());
    return o;
}

// Templates as the content registers them: two kinds share the name "Walker", one starts hidden.
const hf::Template& Template(const char* path) {
    // A static initialiser runs once however many tests call this, so each path is registered a
    // single time.
    static bool registered = [] {
        hf::Resources::RegisterTemplate("test/pool/Walker", {"Walker", BuildWalker});
        hf::Resources::RegisterTemplate("test/pool/WalkerTall", {"Walker", [](hf::Scene& s, hf::Transform* p) {
                                             auto* o = BuildWalker(s, p);
                                             o->transform().localScale = {1.f, 2.f, 1.f};
                                             return o;
                                         }});
        hf::Resources::RegisterTemplate("test/pool/Hidden", {"Hidden", [](hf::Scene& s, hf::Transform* p) {
                                             auto* o = BuildWalker(s, p);
                                             o->SetActive(false);
                                             return o;
                                         }});
        return true;
    }();
    (void)registered;
    // The path must be one of the three registered above, since the result is dereferenced without
    // a check.
    return *hf::Resources::FindTemplate(path);
}

struct PoolScene {
    hf::Runtime rt;
    ObjectPool* pool = nullptr;
    hf::Transform* a = nullptr;
    hf::Transform* b = nullptr;
    PoolScene() {
        // Called for its side effect: the templates have to be registered before the provider is
        // asked for one by path.
        Template("test/pool/Walker");
        std::vector<std::unique_ptr<IResourceProvider>> providers;
        providers.push_back(std::make_unique<ByResourcesResourceProvider>(
            std::map<std::string, std::string>{{"Walker", "test/pool/Walker"}}));
        rt.services().BindSingle(std::make_shared<ResourceSystem::CompositeResourceProvider>(std::move(providers)));
        // The pool side asks for the interface, so the composite bound above is offered under
        // IResourceProvider as well.
        rt.services().BindAs<IResourceProvider, ResourceSystem::CompositeResourceProvider>();
        rt.scenes().Register("Farm", {[this](hf::Scene& s) {
                                 // The pool is bound in the scene's own container, not the
                                 // runtime's, which is why it is resolved from the active scene
                                 // below.
                                 PoolInstaller(s).InstallBindings(s.services());
                                 a = &s.CreateGameObject("A")->transform();
                                 b = &s.CreateGameObject("B")->transform();
                                 // B stands away from the origin so that local and world positions
                                 // differ: local 0 under B is world x = 10.
                                 b->localPosition = {10.f, 0.f, 0.f};
                             }});
        rt.scenes().LoadScene("Farm");
        Frame();
        pool = rt.scenes().ActiveScene()->services().Resolve<ObjectPool>();
    }
    void Frame() { rt.Frame(1.f / 60.f); }
};
}  // namespace

TEST(ObjectPool, InstallerPutsTheBoundPoolOnAnObjectNamedPool) {
    PoolScene f;
    ASSERT_NE(f.pool, nullptr);
    EXPECT_EQ(f.pool->gameObject().name, "Pool");
}

TEST(ObjectPool, ReleasedObjectComesBackUnderTheNewParentWithItsTransformReset) {
    PoolScene f;
    Walker* first = f.pool->Get<Walker>(Template("test/pool/Walker"), f.a);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->injected) << "copies are made through the scene's container";
    EXPECT_EQ(first->gameObject().name, "Walker");
    auto& t = first->transform();
    // Position, scale and rotation are all moved off their defaults, so that a part the pool
    // forgot to reset would show.
    t.localPosition = {3.f, 4.f, 5.f};
    t.localScale = {2.f, 2.f, 2.f};
    t.SetLocalEulerAngles({0.f, 90.f, 0.f});
    // Taken while the object is in use, on the component and on a child, to follow both through
    // the release and the next Get.
    hf::Handle<Walker> before(first);
    hf::Handle<hf::GameObject> head(first->gameObject().FindChild("Head"));

    f.pool->Release(first);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(t.parent(), nullptr);
    EXPECT_EQ(f.pool->IdleCount("Walker"), 1u);
    EXPECT_TRUE(before) << "an idle object is not gone";

    Walker* again = f.pool->Get<Walker>(Template("test/pool/Walker"), f.b);
    EXPECT_EQ(again, first);
    EXPECT_EQ(t.parent(), f.b);
    EXPECT_EQ(t.localPosition, glm::vec3(0.f));
    EXPECT_EQ(t.localScale, glm::vec3(1.f));
    EXPECT_EQ(t.localRotation, glm::quat(1.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(t.position(), glm::vec3(10.f, 0.f, 0.f));
    EXPECT_TRUE(again->gameObject().activeInHierarchy());
    // One activation when the copy was made and one when it came back.
    EXPECT_EQ(again->enables, 2);
    EXPECT_EQ(f.pool->IdleCount("Walker"), 0u);
    // The pointer is the same as before, so only the handle can tell code that remembered the
    // earlier walker that its target is no longer that one.
    EXPECT_FALSE(before) << "handles of the earlier appearance end";
    EXPECT_FALSE(head) << "down to the children";
}

TEST(ObjectPool, ActivateFalseHidesAReusedObjectButANewCopyKeepsItsTemplatesState) {
    PoolScene f;
    Walker* reused = f.pool->Get<Walker>(Template("test/pool/Walker"), f.a);
    f.pool->Release(reused);
    // The last argument decides the active state of a reused object, so false leaves it hidden
    // under its new parent.
    EXPECT_EQ(f.pool->Get<Walker>("Walker", f.a, &Template("test/pool/Walker"), false), reused);
    EXPECT_FALSE(reused->gameObject().activeSelf());

    Walker* fresh = f.pool->Get<Walker>("Walker", f.a, &Template("test/pool/Walker"), false);
    ASSERT_NE(fresh, reused);
    EXPECT_TRUE(fresh->gameObject().activeSelf()) << "a new copy is as active as its template";
    // Asking for an active object makes no difference here: the stack for "Hidden" is empty, so a
    // new copy is made and stays as its builder left it.
    Walker* hidden = f.pool->Get<Walker>(Template("test/pool/Hidden"), f.a, true);
    EXPECT_FALSE(hidden->gameObject().activeSelf());
}

TEST(ObjectPool, TemplatesWithTheSameNameShareOneStackAndTheLatestReleasedGoesFirst) {
    PoolScene f;
    Walker* older = f.pool->Get<Walker>(Template("test/pool/Walker"), f.a);
    Walker* newer = f.pool->Get<Walker>(Template("test/pool/Walker"), f.a);
    f.pool->Release(older);
    f.pool->Release(newer);
    // The stack is found by the name "Walker", not by the template, so asking for the tall kind
    // returns the plain ones already parked. The third request finds the stack empty and builds a
    // real tall one, with scale 2.
    EXPECT_EQ(f.pool->Get<Walker>(Template("test/pool/WalkerTall"), f.a), newer);
    EXPECT_EQ(f.pool->Get<Walker>(Template("test/pool/WalkerTall"), f.a), older);
    Walker* tall = f.pool->Get<Walker>(Template("test/pool/WalkerTall"), f.a);
    EXPECT_EQ(tall->transform().localScale.y, 2.f);
}

TEST(ObjectPool, WithoutATemplateTheIdIsLoadedThroughTheResourceSystem) {
    PoolScene f;
    // No template is passed, so the id goes to the provider, whose map leads from "Walker" to
    // test/pool/Walker.
    Walker* loaded = f.pool->Get<Walker>("Walker", f.a);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->transform().parent(), f.a);
    try {
        f.pool->Get<Walker>("Ghost", f.a);
        FAIL() << "an unknown id must fail";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Resource with name Ghost not exist in resource system");
    }
}

TEST(ObjectPool, PlainObjectsKeepTheirWorldPlaceWhenParkedAndComeBackActive) {
    PoolScene f;
    hf::GameObject* o = f.pool->Get(Template("test/pool/Walker"), f.b);
    o->transform().localPosition = {1.f, 2.f, 3.f};
    f.pool->Release(o);
    EXPECT_EQ(o->transform().parent(), nullptr);
    // Local (1, 2, 3) under B at (10, 0, 0) is world (11, 2, 3); without a parent the local
    // position is the world position.
    EXPECT_EQ(o->transform().localPosition, glm::vec3(11.f, 2.f, 3.f));
    EXPECT_FALSE(o->activeSelf());
    // The idle plain object has the same name, yet a request for the component must make a new
    // copy instead of taking it.
    EXPECT_NE(&f.pool->Get<Walker>(Template("test/pool/Walker"), f.a)->gameObject(), o)
        << "plain objects and components keep separate stacks";
    EXPECT_EQ(f.pool->Get(Template("test/pool/Walker"), f.a), o);
    EXPECT_TRUE(o->activeSelf());

    // The casts choose the overload, as a bare nullptr would fit both. Releasing null is ignored
    // and adds nothing to a stack.
    f.pool->Release(static_cast<hf::Component*>(nullptr));
    f.pool->Release(static_cast<hf::GameObject*>(nullptr));
    EXPECT_EQ(f.pool->IdleCount("Walker"), 0u);
}

TEST(ObjectPool, AnIdleObjectDestroyedMeanwhileIsReportedAndReplaced) {
    PoolScene f;
    Walker* w = f.pool->Get<Walker>(Template("test/pool/Walker"), f.a);
    f.pool->Release(w);
    hf::Destroy(&w->gameObject());
    // The frame completes the destruction, while the pool's stack still holds an entry for the
    // dead object.
    f.Frame();
    // Installed after the setup so that only lines logged by the next Get are counted.
    hf::CaptureLogSink log;
    Walker* replacement = f.pool->Get<Walker>(Template("test/pool/Walker"), f.a);
    ASSERT_NE(replacement, nullptr);
    EXPECT_TRUE(replacement->gameObject().activeSelf());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, hf::LogLevel::Error);
    EXPECT_EQ(log.lines[0].text, "try get empty from pool Walker");
}

TEST(ObjectPool, LowMemoryDestroysOnlyIdleObjectsAndReleasesUnusedAssets) {
    PoolScene f;
    int releases = 0;
    f.rt.scenes().AddAssetReleaser([&] { ++releases; });
    Walker* inUse = f.pool->Get<Walker>(Template("test/pool/Walker"), f.a);
    Walker* idle = f.pool->Get<Walker>(Template("test/pool/Walker"), f.a);
    hf::GameObject* idlePlain = f.pool->Get(Template("test/pool/Hidden"), f.a);
    // Handles instead of raw pointers, because two of these objects are about to be destroyed and
    // a raw pointer could not tell.
    hf::Handle<Walker> idleHandle(idle), inUseHandle(inUse);
    hf::Handle<hf::GameObject> plainHandle(idlePlain);
    f.pool->Release(idle);
    f.pool->Release(idlePlain);

    // Raised by hand in place of the system's warning; the frame after it lets the destruction
    // complete.
    hf::OperatingSystem::onLowMemory.Raise();
    f.Frame();
    EXPECT_FALSE(idleHandle);
    EXPECT_FALSE(plainHandle);
    // Asserted because the next line reads through inUse, which would dangle if the pool had
    // destroyed it.
    ASSERT_TRUE(inUseHandle);
    EXPECT_TRUE(inUse->gameObject().activeInHierarchy());
    EXPECT_EQ(releases, 1);

    f.pool->Release(inUse);
    EXPECT_EQ(f.pool->IdleCount("Walker"), 1u) << "an object in use starts a new stack";
    EXPECT_EQ(f.pool->Get<Walker>(Template("test/pool/Walker"), f.b), inUse);
}

TEST(ObjectPool, ThePoolStopsListeningForLowMemoryWithItsScene) {
    // The event outlives any one scene and may already have listeners, so the test compares
    // against the count at the start, not against zero.
    const std::size_t before = hf::OperatingSystem::onLowMemory.SubscriberCount();
    {
        // The runtime and its scene end with this block. A subscription left behind would call
        // into a pool that is gone.
        PoolScene f;
        EXPECT_EQ(hf::OperatingSystem::onLowMemory.SubscriberCount(), before + 1);
    }
    EXPECT_EQ(hf::OperatingSystem::onLowMemory.SubscriberCount(), before);
}
