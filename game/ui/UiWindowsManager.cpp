/*
 * Opens, closes and destroys windows, each found by a type string that is also the name of its
 * template. Opening goes through GetOrCreate, which reuses the live window or builds a closed one,
 * and then ShowBase, which brings it to the front. The map holds handles, so a window whose handle
 * has gone dead is replaced at the next request. The map and order_ must list the same types, so
 * an insertion or removal touches both. Stacking is read from sibling positions, not from order_.
 */
#include "game/ui/UiWindowsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "game/core/resources/IResourceProvider.h"
#include "game/ui/IBackButtonHandler.h"

#include <algorithm>
#include <stdexcept>

void UiWindowsManager::Inject(hf::Services& services) { Construct(services.Resolve<IResourceProvider>()); }

IUiWindow* UiWindowsManager::Get(const std::string& type) const {
    auto it = _views.find(type);
    return it == _views.end() ? nullptr : it->second.Get();
}

bool UiWindowsManager::IsActive(const std::string& type) const {
    auto* w = Get(type);
    return w && w->gameObject().activeInHierarchy();
}

IUiWindow* UiWindowsManager::GetOrCreate(const std::string& type) {
    if (auto it = _views.find(type); it != _views.end()) {
        if (auto* live = it->second.Get()) return live;
        // A dead handle still has its type in both containers; without clearing order_ too, the
        // push_back below would list the type twice.
        _views.erase(it);
        std::erase(order_, type);
    }
    if (!_resourceProvider) throw std::runtime_error("no resource provider to load the window template " + type);
    const std::string missing = "There is no window template " + type + " for the window type " + type;
    if (!_resourceProvider->Exist(type)) throw std::runtime_error(missing);
    const hf::Template& t = _resourceProvider->Load(type);
    hf::Transform* parent = canvas ? &canvas->transform() : &transform();
    hf::GameObject* o = hf::Resources::Instantiate(t, gameObject().scene(), parent);
    if (!o) throw std::runtime_error(missing);
    // A new window starts closed. The Show that takes parameters depends on it: a window already
    // active there is returned before SetParameters, unless a rewrite is asked for.
    o->SetActive(false);
    auto* window = o->GetComponent<IUiWindow>();
    if (!window) {
        hf::Log::Error("There is no component " + type + " on the window template " + type);
        return nullptr;
    }
    _views[type] = hf::Handle<IUiWindow>(window);
    order_.push_back(type);
    return window;
}

void UiWindowsManager::ShowBase(IUiWindow& window) {
    // Last sibling draws on top.
    window.transform().SetAsLastSibling();
    // OnShow comes last, once the window is switched on. It runs again when Show is called by type
    // on a window that is already open.
    window.gameObject().SetActive(true);
    window.OnShow();
}

IUiWindow* UiWindowsManager::Show(const std::string& type) {
    IUiWindow* w = GetOrCreate(type);
    if (w) ShowBase(*w);
    return w;
}

void UiWindowsManager::Hide(IUiWindow* window) {
    if (window && window->gameObject().activeInHierarchy()) window->gameObject().SetActive(false);
}

void UiWindowsManager::HideAll() {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) Hide(Get(*it));
}

void UiWindowsManager::HideAllExcept(const std::string& type) {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
        if (*it != type) Hide(Get(*it));
}

void UiWindowsManager::Destroy(IUiWindow* window) {
    if (!window) return;
    for (auto it = _views.begin(); it != _views.end(); ++it) {
        if (it->second.Get() != window) continue;
        // The key lives inside the map entry, so order_ is cleaned before the entry goes.
        std::erase(order_, it->first);
        _views.erase(it);
        break;
    }
    hf::Destroy(&window->gameObject());
}

namespace {
// Counts the place among the parent's children; a higher number draws later, so on top. An object
// without a parent gives 0.
int SiblingIndex(const hf::Transform& t) {
    const hf::Transform* parent = t.parent();
    if (!parent) return 0;
    const auto& siblings = parent->children();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), &t) - siblings.begin());
}

bool Open(const IUiWindow* w) { return w && w->gameObject().activeInHierarchy(); }
}  // namespace

bool UiWindowsManager::IsLastActiveSibling(const IUiWindow* window) const {
    if (!Open(window)) return false;
    const int index = SiblingIndex(window->transform());
    for (const auto& type : order_) {
        const IUiWindow* w = Get(type);
        // With siblings at 0, 1 and 2 all open, the one at 1 fails because of the one at 2, but
        // passes if that one sets IgnoreAsSibling.
        if (w != window && Open(w) && !w->IgnoreAsSibling() && SiblingIndex(w->transform()) > index) return false;
    }
    return true;
}

bool UiWindowsManager::HandleButtonBack() {
    IUiWindow* top = nullptr;
    // Starts below the -1 given to ignored windows, so such a window still gets the button when no
    // other is open, yet an ordinary one, at 0 or more, beats it.
    int topIndex = -2;
    for (const auto& type : order_) {
        IUiWindow* w = Get(type);
        if (!w || !w->gameObject().activeInHierarchy()) continue;
        const int index = w->IgnoreAsSibling() ? -1 : SiblingIndex(w->transform());
        if (index > topIndex) {
            top = w;
            topIndex = index;
        }
    }
    if (!top) return false;
    if (auto* handler = dynamic_cast<IBackButtonHandler*>(top)) handler->HandleBackButton();
    else Hide(top);
    return true;
}

#include "engine/ui/Canvas.h"

hf::GameObject* BuildUiWindowsManager(hf::Scene& scene, hf::Transform* parent) {
    auto* root = scene.CreateGameObject("UiWindowsManager", parent);
    auto* canvas = root->AddComponent<hf::Canvas>();
    canvas->sortOrder = 100;
    // The manager's own object serves as the canvas, so the windows become its children.
    root->AddComponent<UiWindowsManager>()->canvas = root;
    return root;
}
