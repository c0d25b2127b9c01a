#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace hf;

namespace {
std::vector<std::string> g_calls;

struct Dependency {
    int value = 42;
};

struct Hooks final : Component {
    std::string tag;
    int injected = 0;
    void Inject(Services& s) override {
        if (auto* d = s.Resolve<Dependency>()) injected = d->value;
    }
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};
}  // namespace

TEST(Scene, LifecycleOrderAndDeferredDestroy) {
    g_calls.clear();
    Runtime rt;
    rt.scenes().Register("A", {[](Scene& s) { s.CreateGameObject("a")->AddComponent<Hooks>()->tag = "a"; }});
    rt.scenes().LoadScene("A");
    rt.scenes().EndOfFrame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    rt.Frame(1.f / 60.f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));

    g_calls.clear();
    auto* h = rt.scenes().ActiveScene()->FindObjectOfType<Hooks>();
    Handle<Hooks> handle(h);
    Destroy(&h->gameObject());
    EXPECT_TRUE(handle) << "destruction waits for the end of the frame";
    rt.Frame(1.f / 60.f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Scene, LoadReplacesScenesButKeepsPersistentObjects) {
    Runtime rt;
    rt.scenes().Register("A", {[](Scene& s) {
                               s.CreateGameObject("kept")->AddComponent<Hooks>()->tag = "kept";
                               s.CreateGameObject("dropped");
                           }});
    rt.scenes().Register("B", {[](Scene& s) { s.CreateGameObject("b"); }});
    rt.scenes().LoadScene("A");
    rt.scenes().EndOfFrame();
    Handle<GameObject> kept(rt.scenes().ActiveScene()->Find("kept"));
    Handle<GameObject> dropped(rt.scenes().ActiveScene()->Find("dropped"));
    DontDestroyOnLoad(*kept);
    rt.scenes().LoadScene("B");
    rt.Frame(1.f / 60.f);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(rt.scenes().ActiveScene()->name(), "B");
    EXPECT_EQ(&kept->scene(), &rt.scenes().Persistent());
}

TEST(Scene, AsyncLoadReportsProgressAndActivatesWhenDone) {
    Runtime rt;
    int built = 0;
    rt.scenes().Register("Big", {[&](Scene&) { ++built; }, [&](Scene&) { ++built; }, [&](Scene& s) {
                                     ++built;
                                     s.CreateGameObject("last");
                                 }});
    auto op = rt.scenes().LoadSceneAsync("Big");
    std::vector<float> progress;
    while (!op->isDone) {
        rt.Frame(1.f / 60.f);
        progress.push_back(op->progress);
    }
    EXPECT_EQ(built, 3);
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_LT(progress[0], progress[1]);
    EXPECT_FLOAT_EQ(progress.back(), 1.f);
    EXPECT_NE(rt.scenes().ActiveScene()->Find("last"), nullptr);

    auto unload = rt.scenes().UnloadUnusedAssets();
    EXPECT_FALSE(unload->isDone);
    rt.Frame(1.f / 60.f);
    EXPECT_TRUE(unload->isDone);
}

TEST(Scene, TemplatesAreInjectedAfterTheirFieldsAreWired) {
    g_calls.clear();
    Runtime rt;
    rt.services().BindSingle(std::make_shared<Dependency>());
    rt.scenes().Register("A", {[](Scene&) {}});
    rt.scenes().LoadScene("A");
    rt.scenes().EndOfFrame();
    Resources::RegisterTemplate("test/Hooks", {"HooksCopy", [](Scene& s, Transform* parent) {
                                                   auto* o = s.CreateGameObject("x", parent);
                                                   o->AddComponent<Hooks>()->tag = "wired";
                                                   return o;
                                               }});
    auto* copy = Resources::Instantiate(*Resources::FindTemplate("test/Hooks"), *rt.scenes().ActiveScene());
    EXPECT_EQ(copy->name, "HooksCopy");
    EXPECT_EQ(copy->GetComponent<Hooks>()->injected, 42);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"wired.Awake", "wired.OnEnable"}));
}

TEST(Scene, InactiveParentHoldsBackChildrenAndHandlesSeeNewAppearances) {
    g_calls.clear();
    Runtime rt;
    rt.scenes().Register("A", {[](Scene&) {}});
    rt.scenes().LoadScene("A");
    rt.scenes().EndOfFrame();
    Scene& s = *rt.scenes().ActiveScene();
    auto* parent = s.CreateGameObject("parent");
    parent->SetActive(false);
    auto* child = s.CreateGameObject("child", &parent->transform());
    child->AddComponent<Hooks>()->tag = "child";
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));

    Handle<GameObject> old(child);
    child->NewAppearance();
    EXPECT_FALSE(old) << "a pooled object handed out again is a new appearance";
    EXPECT_TRUE(Handle<GameObject>(child));
}

namespace {
struct GoesPersistent final : Component {
    void Awake() override { DontDestroyOnLoad(gameObject()); }
};
}  // namespace

TEST(Scene, ComponentsAfterOneThatMovesItsObjectToThePersistentSceneStillWake) {
    g_calls.clear();
    Runtime rt;
    rt.scenes().Register("A", {[](Scene& s) {
        auto* o = s.CreateGameObject("hub");
        o->AddComponent<GoesPersistent>();
        o->AddComponent<Hooks>()->tag = "after";
    }});
    rt.scenes().LoadScene("A");
    rt.Frame(1.f / 60.f);
    rt.Frame(1.f / 60.f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"after.Awake", "after.OnEnable", "after.Start", "after.Update", "after.LateUpdate"}));
    EXPECT_NE(rt.scenes().Persistent().Find("hub"), nullptr);
}
