/*
 * Checks which window answers the back button in UiWindowsManager: the top one handles it if it
 * can and closes if it cannot, and windows outside the sibling order are passed over. Three small
 * window types cover these cases, and Templates builds them by TypeName in place of real
 * resources. Windows sets up a runtime with one scene and gives the manager its canvas and
 * provider, both before a window is shown.
 */
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/core/resources/IResourceProvider.h"
#include "game/ui/IBackButtonHandler.h"
#include "game/ui/UiWindowsManager.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Counts the calls and does not close itself, so a test can see that the manager leaves a handling
// window open.
class HandlingWindow final : public IUiWindow, public IBackButtonHandler {
public:
    static constexpr const char* TypeName = "HandlingWindow";
    int backs = 0;
    void HandleBackButton() override { ++backs; }
};
class PlainWindow final : public IUiWindow {
public:
    static constexpr const char* TypeName = "PlainWindow";
};
class OverlayWindow final : public IUiWindow {
public:
    static constexpr const char* TypeName = "OverlayWindow";
    // Keeps the window out of the search for the top one, even when it was shown last.
    bool IgnoreAsSibling() const override { return true; }
};

// The template and the object it builds both carry T::TypeName, which is also the key in the map
// below.
template <typename T>
hf::Template WindowTemplate() {
    return {T::TypeName, [](hf::Scene& scene, hf::Transform* parent) {
                hf::GameObject* o = scene.CreateGameObject(T::TypeName, parent);
                o->AddComponent<T>();
                return o;
            }};
}

// Map entries stay put, so the references and pointers handed out hold while this object lives and
// the map is not changed. An unknown name throws from at() and never gives null.
class Templates final : public IResourceProvider {
public:
    std::map<std::string, hf::Template> templates{{HandlingWindow::TypeName, WindowTemplate<HandlingWindow>()},
                                                  {PlainWindow::TypeName, WindowTemplate<PlainWindow>()},
                                                  {OverlayWindow::TypeName, WindowTemplate<OverlayWindow>()}};
    const hf::Template& Load(const std::string& name) override { return templates.at(name); }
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
                                 manager->canvas = o;
                             }});
        rt.scenes().LoadScene("Menu");
        // By the end of this zero-length frame the scene callback has set manager; Construct
        // called before that would go through a null pointer.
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
    EXPECT_TRUE(w.manager->HandleButtonBack());
    EXPECT_EQ(handling->backs, 1);
    EXPECT_TRUE(w.manager->IsActive<HandlingWindow>()) << "a handler decides for itself";

    w.manager->Show<PlainWindow>();
    w.manager->Show<HandlingWindow>();  // shown again: on top once more
    // The pointer from the first Show still does the counting, so showing an open window again
    // reuses it and moves it up.
    w.manager->HandleButtonBack();
    EXPECT_EQ(handling->backs, 2);
    EXPECT_TRUE(w.manager->IsActive<PlainWindow>());

    w.manager->Show<OverlayWindow>();
    w.manager->HandleButtonBack();
    EXPECT_EQ(handling->backs, 3) << "a window outside the sibling order is never the top one";
    EXPECT_TRUE(w.manager->IsActive<OverlayWindow>());
}

}  // namespace
