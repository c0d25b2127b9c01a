/*
 * Checks scenes and component lifecycles by having components write their hook calls to a log and
 * comparing it with the exact expected order. Most tests register a scene "A", load it and call
 * EndOfFrame to bring it in, then change objects and run single frames. Loads and destructions are
 * carried out at the end of a frame, which is why many checks come in pairs, before and after one.
 * Later tests change objects in the middle of a pass, or throw from the hooks, and require the
 * rest of the frame to go on as if nothing had happened.
 */
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace hf;

namespace {
// Shared by all components here that log without a pointer of their own. It outlives each test, so
// a test that compares it clears it first.
std::vector<std::string> g_calls;

struct Dependency {
    int value = 42;
};

// Writes each hook as "tag.Hook". The tag is read when the hook runs, so a log with the right tag
// also proves that the hook ran after the tag was set.
struct Hooks final : Component {
    std::string tag;
    int injected = 0;
    void Inject(Services& s) override {
        // Without a bound Dependency the value stays 0, so 42 shows that the injection took place.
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
    // The tag is set after AddComponent has returned. Awake still logs it, because components made
    // by a scene's builder wake only once the builder is done.
    rt.scenes().Register("A", {[](Scene& s) { s.CreateGameObject("a")->AddComponent<Hooks>()->tag = "a"; }});
    rt.scenes().LoadScene("A");
    rt.scenes().EndOfFrame();
    // Waking happens as part of the load; Start waits for the first frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    rt.Frame(1.f / 60.f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));

    g_calls.clear();
    auto* h = rt.scenes().ActiveScene()->FindObjectOfType<Hooks>();
    Handle<Hooks> handle(h);
    // Destroy only marks the object. It still gets the Update and LateUpdate of the coming frame
    // and is torn down after them.
    Destroy(&h->gameObject());
    EXPECT_TRUE(handle) << "destruction waits for the end of the frame";
    rt.Frame(1.f / 60.f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

// The two handles tell the objects apart after the load: one must still point to its object, the
// other must have become empty.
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
    // Has to come before the load takes effect, since the objects left in scene A are destroyed
    // with it.
    DontDestroyOnLoad(*kept);
    rt.scenes().LoadScene("B");
    rt.Frame(1.f / 60.f);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(rt.scenes().ActiveScene()->name(), "B");
    // The object was moved, not copied: its scene is now the persistent one, while the active
    // scene is B.
    EXPECT_EQ(&kept->scene(), &rt.scenes().Persistent());
}

TEST(Scene, AsyncLoadReportsProgressAndActivatesWhenDone) {
    Runtime rt;
    int built = 0;
    // A scene registered with three build steps. An asynchronous load runs one step per frame, so
    // three frames give three progress values.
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

    // The unload operation is not done when it is returned; it takes a frame to complete.
    auto unload = rt.scenes().UnloadUnusedAssets();
    EXPECT_FALSE(unload->isDone);
    rt.Frame(1.f / 60.f);
    EXPECT_TRUE(unload->isDone);
}

TEST(Scene, TemplatesAreInjectedAfterTheirFieldsAreWired) {
    g_calls.clear();
    Runtime rt;
    // Bound before the template is instantiated, since the injection looks the service up at that
    // time.
    rt.services().BindSingle(std::make_shared<Dependency>());
    rt.scenes().Register("A", {[](Scene&) {}});
    rt.scenes().LoadScene("A");
    rt.scenes().EndOfFrame();
    // The builder names its object "x", but the copy must carry the template's name. Its
    // components wake after the builder returns, so they log the tag set here.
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
    // The parent is inactive before the child is made, so the child is never active in the
    // hierarchy and its component does not wake.
    parent->SetActive(false);
    auto* child = s.CreateGameObject("child", &parent->transform());
    child->AddComponent<Hooks>()->tag = "child";
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(g_calls.empty());
    // Activating the parent wakes the child's component, which by now has its tag.
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));

    Handle<GameObject> old(child);
    // The object stays alive, but handles taken before this call no longer match it, while one
    // made afterwards does.
    child->NewAppearance();
    EXPECT_FALSE(old) << "a pooled object handed out again is a new appearance";
    EXPECT_TRUE(Handle<GameObject>(child));
}

namespace {
// Moves its own object to another scene in the middle of that object's waking.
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
    // Two frames but one round of hooks: the load is carried out at the end of the first frame,
    // and only the second runs Start, Update and LateUpdate.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"after.Awake", "after.OnEnable", "after.Start", "after.Update", "after.LateUpdate"}));
    EXPECT_NE(rt.scenes().Persistent().Find("hub"), nullptr);
}

namespace {
// Logs its Start and Update as "name.S" and "name.U"; a script may act once in either.
struct Probe final : Component {
    std::string name;
    std::vector<std::string>* log = nullptr;
    std::function<void()> onStart, onUpdate;
    void Start() override {
        log->push_back(name + ".S");
        // The script is taken out of the member before it runs. It therefore acts once, and it may
        // put a new script in the same member without destroying the one that is running.
        if (auto f = std::exchange(onStart, nullptr)) f();
    }
    void Update() override {
        log->push_back(name + ".U");
        if (auto f = std::exchange(onUpdate, nullptr)) f();
    }
};
// Overrides no hook. Placed between the probes, it gives the passes something to leave out.
struct NoHooks final : Component {};

// Joins the entries with spaces and empties the log, so the next call shows only the next frame.
std::string Joined(std::vector<std::string>& log) {
    std::string out;
    for (auto& entry : log) out += (out.empty() ? "" : " ") + entry;
    log.clear();
    return out;
}
}  // namespace

// The passes leave out components without the hook, yet every change made during a pass must land
// as a walk over all objects and components would have it.
TEST(Scene, ChangesDuringAPassLandAsInAWalkOverEveryComponent) {
    // What a script may touch: the scene, two of its objects, the probe on each and the log that
    // new probes must share.
    struct World {
        Scene& scene;
        GameObject& first;
        GameObject& second;
        Probe& a;  // on first
        Probe& b;  // on second
        std::vector<std::string>& log;
        // Name and log can be set after AddComponent because Start, the first hook to use them,
        // does not run inside that call.
        Probe& Add(GameObject& o, const char* name) {
            auto* p = o.AddComponent<Probe>();
            p->name = name;
            p->log = &log;
            return *p;
        }
    };
    // One change made by probe a, and the log expected from the frame in which it is made and from
    // the next one.
    struct Case {
        const char* what;
        bool inStart;  // a acts in its Start, else in its first Update
        bool bDisabled;
        std::function<void(World&)> act;
        const char* frame1;
        const char* frame2;
    };
    // In a frame every due Start comes before the first Update. Something added during a's Update
    // has missed the Start pass, so n.S waits for frame 2. Added during a's Start, it depends on
    // the place: on a's own object it waits for the next frame, on b's object, not yet reached, it
    // starts in the same pass. Destroyed objects finish the frame, while disabled ones drop out at
    // once. An object made persistent misses the rest of the pass and is then updated ahead of the
    // active scene.
    const Case cases[] = {
        {"nothing", false, false, [](World&) {}, "a.S b.S a.U b.U", "a.U b.U"},
        {"b disabled", false, false, [](World& w) { w.b.SetEnabled(false); }, "a.S b.S a.U", "a.U"},
        {"b disabled and enabled again", false, false,
         [](World& w) {
             w.b.SetEnabled(false);
             // Runs in a's Update of frame 2, before b's turn, so b is updated in that same frame.
             // It has started before, so there is no second b.S.
             w.a.onUpdate = [&w] { w.b.SetEnabled(true); };
         },
         "a.S b.S a.U", "a.U b.U"},
        {"b enabled late, before it ever started", false, true, [](World& w) { w.b.SetEnabled(true); }, "a.S a.U",
         "b.S a.U b.U"},
        {"b's object deactivated and activated again", false, false,
         [](World& w) {
             // Deactivating the whole object has to give the same log as disabling its one probe.
             w.second.SetActive(false);
             w.a.onUpdate = [&w] { w.second.SetActive(true); };
         },
         "a.S b.S a.U", "a.U b.U"},
        {"b's object destroyed", false, false, [](World& w) { w.scene.Destroy(&w.second); }, "a.S b.S a.U b.U",
         "a.U"},
        {"b's object made persistent", false, false, [](World& w) { DontDestroyOnLoad(w.second); }, "a.S b.S a.U",
         "b.U a.U"},
        {"a new object", false, false, [](World& w) { w.Add(*w.scene.CreateGameObject("third"), "n"); },
         "a.S b.S a.U b.U", "n.S a.U b.U n.U"},
        {"a component added to b's object", false, false, [](World& w) { w.Add(w.second, "n"); },
         "a.S b.S a.U b.U", "n.S a.U b.U n.U"},
        {"in Start, a component added to a's object", true, false, [](World& w) { w.Add(w.first, "n"); },
         "a.S b.S a.U b.U", "n.S a.U n.U b.U"},
        {"in Start, a component added to b's object", true, false, [](World& w) { w.Add(w.second, "n"); },
         "a.S b.S n.S a.U b.U n.U", "a.U b.U n.U"},
        {"in Start, b's object destroyed", true, false, [](World& w) { w.scene.Destroy(&w.second); },
         "a.S b.S a.U b.U", "a.U"},
    };
    // Each case gets a new Runtime, so nothing a script did can reach the next one.
    for (const Case& c : cases) {
        Runtime rt;
        rt.scenes().Register("A", {[](Scene&) {}});
        rt.scenes().LoadScene("A");
        rt.scenes().EndOfFrame();
        Scene& s = *rt.scenes().ActiveScene();
        std::vector<std::string> log;
        auto* first = s.CreateGameObject("first");
        first->AddComponent<NoHooks>();
        auto* a = first->AddComponent<Probe>();
        // An object without any hook between the two probes, so that a's and b's objects are not
        // neighbours.
        s.CreateGameObject("between")->AddComponent<NoHooks>();
        auto* second = s.CreateGameObject("second");
        second->AddComponent<NoHooks>();
        auto* b = second->AddComponent<Probe>();
        a->name = "a";
        b->name = "b";
        // Set before the first frame, since Start and Update use the pointer without checking it.
        a->log = b->log = &log;
        // Disabled before any frame has run, b has not started, so enabling it later must still
        // bring its Start.
        b->SetEnabled(!c.bDisabled);
        World w{s, *first, *second, *a, *b, log};
        (c.inStart ? a->onStart : a->onUpdate) = [&w, act = c.act] { act(w); };
        rt.Frame(1.f / 60.f);
        EXPECT_EQ(Joined(log), c.frame1) << c.what;
        rt.Frame(1.f / 60.f);
        EXPECT_EQ(Joined(log), c.frame2) << c.what;
    }
}

namespace {
// This component and the three after it override only some of the frame hooks, so each has to
// appear in its own passes and in no other. Their log pointer must be set before the first frame.
struct FixedOnly final : Component {
    std::vector<std::string>* log = nullptr;
    void FixedUpdate() override { log->push_back("F.fixed"); }
};
struct UpdateOnly final : Component {
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back("U.update"); }
};
struct LateOnly final : Component {
    std::vector<std::string>* log = nullptr;
    void LateUpdate() override { log->push_back("L.late"); }
};
struct UpdateAndLate final : Component {
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back("UL.update"); }
    void LateUpdate() override { log->push_back("UL.late"); }
};
}  // namespace

// A component leaves only the passes whose hook it lacks, and stays out of them on later frames.
TEST(Scene, EachPassCallsTheHooksThatAreOverridden) {
    Runtime rt;
    rt.scenes().Register("A", {[](Scene&) {}});
    rt.scenes().LoadScene("A");
    rt.scenes().EndOfFrame();
    Scene& s = *rt.scenes().ActiveScene();
    std::vector<std::string> log;
    // The components are added in an order unlike that of the passes, so the expected log can only
    // come from the passes themselves.
    auto* one = s.CreateGameObject("one");
    one->AddComponent<LateOnly>()->log = &log;
    one->AddComponent<FixedOnly>()->log = &log;
    one->AddComponent<UpdateOnly>()->log = &log;
    s.CreateGameObject("two")->AddComponent<UpdateAndLate>()->log = &log;
    rt.Frame(Time::Current().fixedDeltaTime);  // starts them: a fixed step only calls started components
    // The starting frame is dropped because it has no "F.fixed" and would not match the frames
    // after it.
    log.clear();
    for (int frame = 0; frame < 3; ++frame) {
        // A frame exactly as long as the fixed step gives one fixed step, hence one "F.fixed" per
        // frame.
        rt.Frame(Time::Current().fixedDeltaTime);
        // Passes come in the order fixed, update, late. Within one pass, the components of object
        // "one" come before those of "two".
        EXPECT_EQ(Joined(log), "F.fixed U.update UL.update L.late UL.late") << "frame " << frame;
    }
}

namespace {
// Every hook is logged as "name.Hook" in g_calls, then throws.
struct Faulty final : Component {
    // Logs before throwing, so the log shows that a hook was reached even though it failed. There
    // is no LateUpdate here, so no "f.LateUpdate" may be expected.
    [[noreturn]] void Fail(const char* hook) {
        g_calls.push_back(std::string("f.") + hook);
        throw std::runtime_error("boom");
    }
    void Awake() override { Fail("Awake"); }
    void OnEnable() override { Fail("OnEnable"); }
    void Start() override { Fail("Start"); }
    void Update() override { Fail("Update"); }
    void OnDisable() override { Fail("OnDisable"); }
    void OnDestroy() override { Fail("OnDestroy"); }
};

// A live scene "A"; `build` runs inside its load.
struct LiveScene {
    Runtime rt;
    // EndOfFrame carries out the load, so what `build` makes has already woken when the
    // constructor returns.
    explicit LiveScene(std::function<void(Scene&)> build = [](Scene&) {}) {
        rt.scenes().Register("A", {std::move(build)});
        rt.scenes().LoadScene("A");
        rt.scenes().EndOfFrame();
    }
    Scene& scene() { return *rt.scenes().ActiveScene(); }
};

// Its hooks are logged as "h.Hook"; it sits after a Faulty on the same object.
struct Neighbour final : Component {
    void Awake() override { g_calls.push_back("h.Awake"); }
    void OnEnable() override { g_calls.push_back("h.OnEnable"); }
    void Start() override { g_calls.push_back("h.Start"); }
    void Update() override { g_calls.push_back("h.Update"); }
    void LateUpdate() override { g_calls.push_back("h.LateUpdate"); }
    void OnDisable() override { g_calls.push_back("h.OnDisable"); }
    void OnDestroy() override { g_calls.push_back("h.OnDestroy"); }
};

// The faulty component comes first, so its exception is thrown before the neighbour's turn. If it
// stopped the walk, the neighbour's hooks would be missing from the log.
void AddPair(GameObject& o) {
    o.AddComponent<Faulty>();
    o.AddComponent<Neighbour>();
}
}  // namespace

// However a component wakes, a hook that throws is logged and the rest of the lifecycle goes on:
// its neighbour wakes, both take part in the frame, and the exception never reaches the loop.
TEST(Scene, HooksThatThrowWhileWakingAreLoggedAndTheFrameGoesOn) {
    // One way for a component to wake. The route's name appears in failures and also selects the
    // special handling in the loop.
    struct Case {
        const char* route;
        std::function<void(LiveScene&)> wake;
    };
    const Case cases[] = {
        {"scene load", [](LiveScene&) {}},
        {"AddComponent in a live scene", [](LiveScene& w) { AddPair(*w.scene().CreateGameObject("o")); }},
        {"template", [](LiveScene& w) {
             // The pair is added inside the builder, so both components wake when the template's
             // construction ends.
             Resources::RegisterTemplate("test/Faulty", {"o", [](Scene& s, Transform* parent) {
                                                             auto* o = s.CreateGameObject("o", parent);
                                                             AddPair(*o);
                                                             return o;
                                                         }});
             Resources::Instantiate(*Resources::FindTemplate("test/Faulty"), w.scene());
         }},
        {"SetActive", [](LiveScene& w) {
             auto* o = w.scene().CreateGameObject("o");
             // Deactivated before the pair is added, so that the waking is caused by SetActive and
             // not by AddComponent.
             o->SetActive(false);
             AddPair(*o);
             o->SetActive(true);
         }},
        {"SetEnabled", [](LiveScene& w) {
             auto* o = w.scene().CreateGameObject("o");
             o->SetActive(false);
             AddPair(*o);
             // Activating the object with the faulty component disabled runs its Awake but not its
             // OnEnable; the last call then brings OnEnable alone.
             o->GetComponent<Faulty>()->SetEnabled(false);
             o->SetActive(true);
             o->GetComponent<Faulty>()->SetEnabled(true);
         }},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        // Must be made before the scene: on the scene load route the hooks already throw inside
        // LiveScene's constructor.
        CaptureLogSink log;
        const bool atLoad = std::string(c.route) == "scene load";
        LiveScene w(atLoad ? std::function<void(Scene&)>([](Scene& s) { AddPair(*s.CreateGameObject("o")); })
                           : std::function<void(Scene&)>([](Scene&) {}));
        ASSERT_NO_THROW(c.wake(w)) << c.route;
        ASSERT_NO_THROW(w.rt.Frame(1.f / 60.f)) << c.route;
        // The pair wakes one component after the other, each with Awake and then OnEnable, while
        // Start and Update go through both before the next pass begins.
        std::vector<std::string> want{"f.Awake", "f.OnEnable", "h.Awake", "h.OnEnable", "f.Start", "h.Start",
                                      "f.Update", "h.Update", "h.LateUpdate"};
        if (std::string(c.route) == "SetEnabled")  // a disabled component wakes with its object, enables later
            want = {"f.Awake", "h.Awake", "h.OnEnable", "f.OnEnable", "f.Start", "h.Start", "f.Update", "h.Update",
                    "h.LateUpdate"};
        EXPECT_EQ(g_calls, want) << c.route;
        // Exactly one line per hook: a failure is neither lost nor reported twice, and a Start
        // that threw is not tried again within the frame.
        for (const char* hook : {"Awake", "OnEnable", "Start", "Update"})
            EXPECT_EQ(log.Count(std::string(hook) + " of o: boom"), 1) << c.route << " " << hook;
    }
}

// Going to sleep is guarded too: a throwing OnDisable or OnDestroy leaves the neighbours' hooks
// and the rest of the teardown to run.
TEST(Scene, HooksThatThrowWhileSleepingAreLoggedAndTeardownGoesOn) {
    // One way to put components to sleep, with the hooks it must call and the failing ones that
    // must be logged.
    struct Case {
        const char* route;
        std::function<void(LiveScene&, GameObject&)> sleep;
        std::vector<std::string> want;
        std::vector<const char*> logged;
    };
    // Teardown goes component by component: the faulty one gets OnDisable and OnDestroy before the
    // neighbour gets either. The first and third routes touch only the faulty component, so no
    // neighbour hook may appear there.
    const Case cases[] = {
        {"SetEnabled", [](LiveScene&, GameObject& o) { o.GetComponent<Faulty>()->SetEnabled(false); },
         {"f.OnDisable"}, {"OnDisable"}},
        {"SetActive", [](LiveScene&, GameObject& o) { o.SetActive(false); }, {"f.OnDisable", "h.OnDisable"},
         {"OnDisable"}},
        {"Destroy component", [](LiveScene& w, GameObject& o) { w.scene().Destroy(o.GetComponent<Faulty>()); },
         {"f.OnDisable", "f.OnDestroy"}, {"OnDisable", "OnDestroy"}},
        {"Destroy object", [](LiveScene& w, GameObject& o) { w.scene().Destroy(&o); },
         {"f.OnDisable", "f.OnDestroy", "h.OnDisable", "h.OnDestroy"}, {"OnDisable", "OnDestroy"}},
        {"scene unload", [](LiveScene& w, GameObject&) { w.rt.scenes().UnloadAll(); },
         {"f.OnDisable", "f.OnDestroy", "h.OnDisable", "h.OnDestroy"}, {"OnDisable", "OnDestroy"}},
    };
    for (const Case& c : cases) {
        CaptureLogSink log;
        LiveScene w;
        auto* o = w.scene().CreateGameObject("o");
        AddPair(*o);
        // Waking the pair has already logged calls and failures. Both logs are emptied so that
        // only the sleep is compared.
        g_calls.clear();
        log.lines.clear();
        ASSERT_NO_THROW(c.sleep(w, *o)) << c.route;
        // Carries out the waiting destructions without running a frame, so no Start or Update
        // mixes into the log.
        ASSERT_NO_THROW(w.rt.scenes().EndOfFrame()) << c.route;
        EXPECT_EQ(g_calls, c.want) << c.route;
        for (const char* hook : c.logged) EXPECT_EQ(log.Count(std::string(hook) + " of o: boom"), 1) << c.route << " " << hook;
    }
}

// Only the components a template is made of wait for its construction to end; an object that
// becomes active meanwhile (a pooled one handed out by the builder) wakes at once.
TEST(Scene, AnObjectActivatedWhileATemplateIsBuiltWakesAtOnce) {
    LiveScene w;
    Scene& s = w.scene();
    auto* pooled = s.CreateGameObject("pooled");
    pooled->AddComponent<Hooks>()->tag = "pooled";
    // This one has woken already, so activating it again later brings only OnEnable.
    pooled->SetActive(false);
    auto* fresh = s.CreateGameObject("fresh");
    // Deactivated before its component is added, so its first Awake is still to come.
    fresh->SetActive(false);
    fresh->AddComponent<Hooks>()->tag = "fresh";  // never woken yet
    g_calls.clear();
    // From here until EndConstruction new components do not wake, which also leaves time to set
    // the tag on "made".
    s.BeginConstruction();
    s.CreateGameObject("made")->AddComponent<Hooks>()->tag = "made";
    pooled->SetActive(true);
    fresh->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"pooled.OnEnable", "fresh.Awake", "fresh.OnEnable"}));
    // Ending the construction wakes what was held back: "made" gets its Awake and OnEnable only
    // now, after the two activated objects.
    s.EndConstruction();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"pooled.OnEnable", "fresh.Awake", "fresh.OnEnable", "made.Awake",
                                                 "made.OnEnable"}));
}
