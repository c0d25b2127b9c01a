#pragma once
// Dependency injection: an application-wide context and one per scene (whose lookups fall back
// to the application's). Bindings are single instances, owned or borrowed, made now or on first
// request.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace hf {

class Services {
public:
    explicit Services(Services* parent = nullptr) : parent_(parent) {}
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Borrowed: the instance outlives the context (a scene object, say).
    template <typename T>
    void BindInstance(T* instance) {
        bindings_[typeid(T)] = Binding{nullptr, instance, nullptr, nullptr};
    }
    // Owned by the context.
    template <typename T>
    T* BindSingle(std::shared_ptr<T> instance) {
        T* raw = instance.get();
        bindings_[typeid(T)] = Binding{std::move(instance), raw, nullptr, nullptr};
        return raw;
    }
    // Created on first request, then shared.
    template <typename T>
    void BindLazy(std::function<std::shared_ptr<T>(Services&)> factory) {
        bindings_[typeid(T)] = Binding{nullptr, nullptr,
                                       [factory = std::move(factory)](Services& s) {
                                           return std::static_pointer_cast<void>(factory(s));
                                       },
                                       nullptr};
    }
    // Binds an interface to what a concrete binding resolves to.
    template <typename Interface, typename Concrete>
    void BindAs() {
        bindings_[typeid(Interface)] = Binding{nullptr, nullptr, nullptr, [](Services& s) -> void* {
                                                   return static_cast<Interface*>(s.Resolve<Concrete>());
                                               }};
    }

    template <typename T>
    T* Resolve() {
        if (auto it = bindings_.find(typeid(T)); it != bindings_.end()) return static_cast<T*>(Get(it->second));
        return parent_ ? parent_->Resolve<T>() : nullptr;
    }
    template <typename T>
    T& Require() {
        if (T* t = Resolve<T>()) return *t;
        throw std::logic_error(std::string("no binding for ") + typeid(T).name());
    }
    template <typename T>
    bool Has() {
        return Resolve<T>() != nullptr;
    }
    Services* parent() const { return parent_; }
    void Clear() { bindings_.clear(); }

private:
    struct Binding {
        std::shared_ptr<void> owned;
        void* instance = nullptr;
        std::function<std::shared_ptr<void>(Services&)> lazy;
        std::function<void*(Services&)> alias;
    };
    void* Get(Binding& b) {
        if (b.instance) return b.instance;
        if (b.lazy) {
            b.owned = b.lazy(*this);
            b.instance = b.owned.get();
            b.lazy = nullptr;
            return b.instance;
        }
        if (b.alias) return b.alias(*this);
        return nullptr;
    }
    Services* parent_;
    std::unordered_map<std::type_index, Binding> bindings_;
};

// A set of bindings a scene (or the application) includes.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Services& services) = 0;
};

}  // namespace hf
