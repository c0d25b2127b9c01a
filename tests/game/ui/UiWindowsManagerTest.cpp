/*
 * Checks how the window manager opens, orders, closes and destroys windows, using four tiny window
 * types and templates held in memory. Show makes a window from the template of its name the first
 * time and later brings the same one back on top, so tests keep the returned pointers and read the
 * counters on them to see which window was reached. The fixture loads a scene with just the
 * manager in it and then hands it the templates.
 */
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/core/resources/IResourceProvider.h"
#include "game/ui/IBackButtonHandler.h"
#include "game/ui/UiWindowsManager.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Counts the back button and does not close, so a test can tell a window that handled it from one
// the manager closed.
class HandlingWindow final : public IUiWindow, public IBackButtonHandler {
public:
    static constexpr const char* TypeName = "HandlingWindow";
    int backs = 0;
    void HandleBackButton() override { ++backs; }
};
// Has no back handler, which leaves the closing to the manager.
class PlainWindow final : public IUiWindow {
public:
    static constexpr const char* TypeName = "PlainWindow";
};
// Can be open like the others but stays out of the order by which the top window is chosen.
class OverlayWindow final : public IUiWindow {
public:
    static constexpr const char* TypeName = "OverlayWindow";
    bool IgnoreAsSibling() const override { return true; }
};
// `text` holds the last parameters and `shows` counts OnShow, which together tell an untouched
// window from one shown afresh.
class NoticeWindow final : public IUiWindowWithParameters<std::string> {
public:
    static constexpr const char* TypeName = "NoticeWindow";
    std::string text;
    int shows = 0;
    void SetParameters(const std::string& p) override { text = p; }
    void OnShow() override { ++shows; }
};

// A template is a name and a function that builds the object under a given parent. The name is the
// window's TypeName, which is also its key in the map below.
template <typename T>
hf::Template WindowTemplate() {
    return {T::TypeName, [](hf::Scene& scene, hf::Transform* parent) {
                hf::GameObject* o = scene.CreateGameObject(T::TypeName, parent);
                o->AddComponent<T>();
                return o;
            }};
}

class Templates final : public IResourceProvider {
public:
    // "Bare" builds an object with no window component on it, for the case where a template loads
    // but yields no window.
    std::map<std::string, hf::Template> templates{{HandlingWindow::TypeName, WindowTemplate<HandlingWindow>()},
                                                  {PlainWindow::TypeName, WindowTemplate<PlainWindow>()},
                                                  {OverlayWindow::TypeName, WindowTemplate<OverlayWindow>()},
                                                  {NoticeWindow::TypeName, WindowTemplate<NoticeWindow>()},
                                                  {"Bare", {"Bare", [](hf::Scene& s, hf::Transform* p) { return s.CreateGameObject("Bare", p); }}}};
    const hf::Template& Load(const std::string& name) override { return templates.at(name); }
    // Everything is in memory, so the template is ready at the first call. The address stays good
    // because std::map does not move its entries.
    const hf::Template* LoadAsync(const std::string& name) override { return &templates.at(name); }
    bool Exist(const std::string& name) const override { return templates.count(name) != 0; }
    bool CanLoadSynchronously(const std::string& name) const override { return Exist(name); }
};

struct Windows {
    hf::Runtime rt;
    Templates templates;
    UiWindowsManager* manager = nullptr;
    Windows() {
        rt.scenes().Register("Menu", {[this](hf::Scene& s) {
                                 auto* o = s.CreateGameObject("UiWindowsManager");
                                 manager = o->AddComponent<UiWindowsManager>();
                                 // The manager's own object serves as the canvas, so the scene
                                 // needs nothing else.
                                 manager->canvas = o;
                             }});
        rt.scenes().LoadScene("Menu");
        rt.Frame(0.f);
        manager->Construct(&templates);
    }
};

TEST(UiWindowsManager, BackGoesToTheTopWindowWhichHandlesItOrCloses) {
    Windows w;
    EXPECT_FALSE(w.manager->HandleButtonBack()) << "nothing open";

    auto* handling = w.manager->Show<HandlingWindow>();
    w.manager->Show<PlainWindow>();
    EXPECT_TRUE(w.manager->HandleButtonBack());
    EXPECT_FALSE(w.manager->IsActive<PlainWindow>()) << "the top window, without a handler, closes";
    EXPECT_EQ(handling->backs, 0);
    // With the plain window closed, the same button now reaches the one below it.
    EXPECT_TRUE(w.manager->HandleButtonBack());
    EXPECT_EQ(handling->backs, 1);
    EXPECT_TRUE(w.manager->IsActive<HandlingWindow>()) << "a handler decides for itself";

    w.manager->Show<PlainWindow>();
    w.manager->Show<HandlingWindow>();  // shown again: on top once more
    w.manager->HandleButtonBack();
    EXPECT_EQ(handling->backs, 2);
    EXPECT_TRUE(w.manager->IsActive<PlainWindow>());

    // The overlay is the last one shown, yet the button goes past it to the handling window, which
    // is still above the plain one. The count goes from 2 to 3 and nothing closes.
    w.manager->Show<OverlayWindow>();
    w.manager->HandleButtonBack();
    EXPECT_EQ(handling->backs, 3) << "a window outside the sibling order is never the top one";
    EXPECT_TRUE(w.manager->IsActive<OverlayWindow>());
}

TEST(UiWindowsManager, AnOpenWindowKeepsItsParametersUnlessToldToRewriteThem) {
    Windows w;
    // The flag says whether a window that is already open takes the new parameters.
    auto* notice = w.manager->Show<NoticeWindow>(std::string("first"), false);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(w.manager->Show<NoticeWindow>(std::string("second"), false), notice);
    EXPECT_EQ(notice->text, "first");
    EXPECT_EQ(notice->shows, 1) << "the open window is handed back untouched";
    w.manager->Show<NoticeWindow>(std::string("third"), true);
    EXPECT_EQ(notice->text, "third");
    EXPECT_EQ(notice->shows, 2);
    w.manager->Hide<NoticeWindow>();
    // The flag is false again, but it only protects an open window; this one was hidden first.
    w.manager->Show<NoticeWindow>(std::string("fourth"), false);
    EXPECT_EQ(notice->text, "fourth") << "a closed window takes the new ones";
}

TEST(UiWindowsManager, HidingAllButOneAndTheTopWindowAmongThoseOpen) {
    Windows w;
    auto* handling = w.manager->Show<HandlingWindow>();
    auto* plain = w.manager->Show<PlainWindow>();
    auto* overlay = w.manager->Show<OverlayWindow>();
    EXPECT_TRUE(w.manager->IsLastActiveSibling(plain)) << "the overlay is outside the sibling order";
    EXPECT_FALSE(w.manager->IsLastActiveSibling(handling));
    // Showing an open window again lifts it over the plain one, so the answers for the two swap.
    w.manager->Show<HandlingWindow>();
    EXPECT_TRUE(w.manager->IsLastActiveSibling(handling));
    EXPECT_FALSE(w.manager->IsLastActiveSibling(plain));

    w.manager->HideAllExcept<PlainWindow>();
    EXPECT_TRUE(w.manager->IsActive<PlainWindow>());
    EXPECT_FALSE(w.manager->IsActive<HandlingWindow>());
    EXPECT_FALSE(w.manager->IsActive<OverlayWindow>());
    EXPECT_TRUE(w.manager->IsLastActiveSibling(plain)) << "the windows above it are closed";
    EXPECT_FALSE(w.manager->IsLastActiveSibling(overlay)) << "closed";

    // A window that does not exist spares none of the others, so the last open one closes too.
    w.manager->HideAllExcept<NoticeWindow>();  // never made
    EXPECT_FALSE(w.manager->IsActive<PlainWindow>());
}

TEST(UiWindowsManager, ADestroyedWindowIsMadeAnewAndATemplateWithoutItsWindowGivesNone) {
    Windows w;
    auto* first = w.manager->Show<PlainWindow>();
    w.manager->Destroy<PlainWindow>();
    // The manager forgets the window at once, before any frame has run.
    EXPECT_EQ(w.manager->Get<PlainWindow>(), nullptr);
    w.rt.Frame(0.f);
    auto* second = w.manager->Show<PlainWindow>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(w.manager->IsActive<PlainWindow>());

    // Made just before the call, so the single line expected is the one about this template.
    hf::CaptureLogSink log;
    EXPECT_EQ(w.manager->Show("Bare"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("Bare"), std::string::npos) << log.lines[0].text;
    // The two failures differ: a template that yields no window is logged and gives null, while a
    // name with no template throws. The text must name the template, which std::map::at would not
    // do, so a plain lookup error is not enough.
    try {
        w.manager->Show("Missing");
        ADD_FAILURE() << "a window without a template";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("template Missing"), std::string::npos) << e.what();
    }
    // Get only looks for a window already made, so an unknown name gives null here where Show
    // threw.
    EXPECT_EQ(w.manager->Get("Missing"), nullptr);
}

}  // namespace
