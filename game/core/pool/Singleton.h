#pragma once
// A component of which one exists at a time: a second copy destroys its own object and leaves
// the first in place. T is the deriving class.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/core/pool/TypeName.h"

template <typename T>
class Singleton : public hf::Component {
public:
    static constexpr const char* DuplicatePattern = "[Singleton] Instance {0} already exists. Destroying {1}...";

    bool autoInitializeOnStart = false;
    bool dontDestroyOnLoad = false;

    static T* Instance() { return instance_.Get(); }
    static bool Exists() { return instance_.Get() != nullptr; }

    virtual void Initialize() {}

protected:
    void Start() override {
        if (autoInitializeOnStart) Initialize();
    }

    void Awake() override {
        if (Exists()) {
            hf::Log::Warning(hf::Format(DuplicatePattern, ShortTypeName(typeid(T)), gameObject().name));
            hf::Destroy(&gameObject());
            return;
        }
        instance_.Reset(static_cast<T*>(this));
        if (dontDestroyOnLoad) hf::DontDestroyOnLoad(gameObject());
    }

private:
    static inline hf::Handle<T> instance_;
};
