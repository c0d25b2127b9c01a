#pragma once
// Creates windows on demand from templates named after their type and keeps one per type.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/IUiWindow.h"

#include <map>
#include <string>
#include <type_traits>

class IResourceProvider;

namespace hf {
class Transform;
}

class UiWindowsManager final : public hf::Component {
public:
    hf::Handle<hf::GameObject> canvas;  // parent of every created window

    void Inject(hf::Services& services) override;
    void Construct(IResourceProvider* resourceProvider) { _resourceProvider = resourceProvider; }

    // T names its template through `static constexpr const char* TypeName`.
    template <typename T>
    T* GetOrCreate() {
        static_assert(std::is_base_of_v<IUiWindow, T>, "only windows can be shown");
        return dynamic_cast<T*>(GetOrCreate(T::TypeName));
    }
    template <typename T>
    T* Get() const {
        return dynamic_cast<T*>(Get(T::TypeName));
    }
    template <typename T>
    bool IsActive() const {
        return IsActive(T::TypeName);
    }
    template <typename T>
    T* Show() {
        return dynamic_cast<T*>(Show(T::TypeName));
    }
    // An open window keeps its parameters unless `rewriteIfAlreadyShown`.
    template <typename T>
    T* Show(const typename T::Parameters& parameters, bool rewriteIfAlreadyShown) {
        T* w = GetOrCreate<T>();
        if (!w) return nullptr;
        if (w->gameObject().activeInHierarchy() && !rewriteIfAlreadyShown) return w;
        w->SetParameters(parameters);
        ShowBase(*w);
        return w;
    }
    template <typename T>
    void Hide() {
        Hide(Get<T>());
    }
    template <typename T>
    void HideAllExcept() {
        HideAllExcept(T::TypeName);
    }
    template <typename T>
    void Destroy() {
        Destroy(Get<T>());
    }

    IUiWindow* GetOrCreate(const std::string& type);
    IUiWindow* Get(const std::string& type) const;
    bool IsActive(const std::string& type) const;
    IUiWindow* Show(const std::string& type);
    void Hide(IUiWindow* window);
    void HideAll();
    // Every window but the one of `type` (all of them when it was never made).
    void HideAllExcept(const std::string& type);
    // Its object goes; the next request makes a new one.
    void Destroy(IUiWindow* window);
    // Open, and no other open window in the sibling order is drawn above it.
    bool IsLastActiveSibling(const IUiWindow* window) const;
    // The top window takes the back button: its own handler when it has one, else it closes.
    // False when no window is open, so the caller may give the button its other meaning.
    bool HandleButtonBack();

private:
    void ShowBase(IUiWindow& window);
    IResourceProvider* _resourceProvider = nullptr;
    std::map<std::string, hf::Handle<IUiWindow>> _views;
    std::vector<std::string> order_;  // registration order, for HideAll
};

namespace hf {
class Scene;
}
// The window manager's template: a canvas above the HUD that holds every window.
hf::GameObject* BuildUiWindowsManager(hf::Scene& scene, hf::Transform* parent);
