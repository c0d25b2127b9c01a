#pragma once
// Loads scenes by name from registered builders. A load replaces every open scene except the
// persistent one; it is carried out at the end of the frame (synchronous) or step by step over
// frames with progress (asynchronous).
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hf {

struct AsyncOperation {
    float progress = 0.f;  // 0 to 1
    bool isDone = false;
};

class SceneManager {
public:
    using BuildStep = std::function<void(Scene&)>;

    SceneManager(Services& appServices, ComponentLists& lists);
    ~SceneManager();

    // Each step runs in its own frame when the scene loads asynchronously.
    void Register(const std::string& name, std::vector<BuildStep> steps);
    bool IsRegistered(const std::string& name) const { return recipes_.count(name) != 0; }

    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Drops cached assets that nothing holds; completes on the next frame.
    std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    void AddAssetReleaser(std::function<void()> releaser) { releasers_.push_back(std::move(releaser)); }

    Scene* ActiveScene() const { return active_; }
    Scene& Persistent() { return *persistent_; }
    // The persistent scene first, then the loaded ones. Kept up to date as scenes change, as the
    // frame loop walks it several times a frame.
    const std::vector<Scene*>& Scenes() const { return scenes_; }
    void MarkPersistent(GameObject& object);

    // Frame loop side.
    void RunStart();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void EndOfFrame();
    void UnloadAll();

    // Raised with the new active scene's name.
    Event<const std::string&> onActiveSceneChanged;

private:
    void Replace(std::unique_ptr<Scene> next);
    void RefreshScenes();
    Services& appServices_;
    ComponentLists& lists_;
    std::map<std::string, std::vector<BuildStep>> recipes_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::vector<Scene*> scenes_;
    Scene* active_ = nullptr;
    std::string pendingSync_;
    struct AsyncLoad {
        std::unique_ptr<Scene> scene;
        std::size_t step = 0;
        std::shared_ptr<AsyncOperation> op;
        std::string name;
    };
    std::unique_ptr<AsyncLoad> pendingAsync_;
    std::vector<std::shared_ptr<AsyncOperation>> pendingUnload_;
    std::vector<std::function<void()>> releasers_;
};

}  // namespace hf
