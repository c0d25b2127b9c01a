#pragma once
// The classes of which one copy lives at a time. SingleInstance holds that copy for any class
// (held as a handle, so it reads empty once the copy is destroyed); what a second copy does is
// the class's own business. Singleton is the component that destroys a second copy's object
// with a warning. T is the deriving class.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/core/pool/TypeName.h"

template <typename T>
class SingleInstance {
public:
    static T* Instance() { return instance_.Get(); }
    static bool Exists() { return instance_.Get() != nullptr; }

protected:
    // Takes the place unless another copy holds it.
    static bool Claim(T* self) {
        if (Exists() && Instance() != self) return false;
        instance_.Reset(self);
        return true;
    }
    // Takes the place whoever held it: the newest copy wins.
    static void Take(T* self) { instance_.Reset(self); }
    static void Release(T* self) {
        if (Instance() == self) instance_.Reset();
    }

private:
    static inline hf::Handle<T> instance_;
};

template <typename T>
class Singleton : public hf::Component, public SingleInstance<T> {
public:
    static constexpr const char* DuplicatePattern = "[Singleton] Instance {0} already exists. Destroying {1}...";

    bool autoInitializeOnStart = false;
    bool dontDestroyOnLoad = false;

    virtual void Initialize() {}

protected:
    void Start() override {
        if (autoInitializeOnStart) Initialize();
    }

    void Awake() override {
        if (!SingleInstance<T>::Claim(static_cast<T*>(this))) {
            hf::Log::Warning(hf::Format(DuplicatePattern, ShortTypeName(typeid(T)), gameObject().name));
            hf::Destroy(&gameObject());
            return;
        }
        if (dontDestroyOnLoad) hf::DontDestroyOnLoad(gameObject());
    }
};
