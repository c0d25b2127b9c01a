/*
 * Queues load and unload requests and carries them out in EndOfFrame, so a load doesn't rebuild
 * the scene list while a Run method is walking it. LoadScene and LoadSceneAsync check the name
 * against the recipes and leave a pending request. EndOfFrame runs the recipe's steps on a new
 * scene and hands it to Replace, which destroys the loaded scenes and activates the new one.
 * scenes_ holds bare pointers to scenes owned elsewhere in the manager, so RefreshScenes must
 * follow a change to loaded_.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"

namespace hf {

SceneManager::SceneManager(Services& appServices, ComponentLists& lists)
    : appServices_(appServices), lists_(lists), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", &appServices, &lists)) {
    persistent_->Activate();
    RefreshScenes();
}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::UnloadAll() {
    pendingAsync_.reset();
    for (auto& s : loaded_) s->DestroyAll();
    loaded_.clear();
    RefreshScenes();
    active_ = nullptr;
    if (persistent_) persistent_->DestroyAll();
}

void SceneManager::Register(const std::string& name, std::vector<BuildStep> steps) { recipes_[name] = std::move(steps); }

void SceneManager::RefreshScenes() {
    scenes_.clear();
    if (persistent_) scenes_.push_back(persistent_.get());
    for (auto& s : loaded_) scenes_.push_back(s.get());
}

void SceneManager::MarkPersistent(GameObject& object) {
    // Climbs to the topmost ancestor, so Adopt gets the root of the hierarchy even when the caller
    // passes a child.
    GameObject* root = &object;
    while (root->transform().parent()) root = &root->transform().parent()->gameObject();
    persistent_->Adopt(*root);
}

void SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    // A second call before the end of the frame overwrites the first, so the last name wins.
    pendingSync_ = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        // Done at once, so a caller polling isDone doesn't wait for a scene that can't load.
        op->isDone = true;
        return op;
    }
    pendingAsync_ = std::make_unique<AsyncLoad>();
    pendingAsync_->scene = std::make_unique<Scene>(name, &appServices_, &lists_);
    pendingAsync_->op = op;
    pendingAsync_->name = name;
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadUnusedAssets() {
    auto op = std::make_shared<AsyncOperation>();
    pendingUnload_.push_back(op);
    return op;
}

void SceneManager::Replace(std::unique_ptr<Scene> next) {
    for (auto& s : loaded_) s->DestroyAll();
    loaded_.clear();
    active_ = next.get();
    loaded_.push_back(std::move(next));
    RefreshScenes();
    active_->Activate();
    onActiveSceneChanged.Raise(active_->name());
}

void SceneManager::EndOfFrame() {
    for (auto& s : Scenes()) s->FlushDestroyed();

    if (!pendingUnload_.empty()) {
        for (auto& r : releasers_) r();
        for (auto& op : pendingUnload_) {
            op->progress = 1.f;
            op->isDone = true;
        }
        pendingUnload_.clear();
    }

    if (!pendingSync_.empty()) {
        // Taken out before the steps run, so a LoadScene call made inside a step is kept for the
        // next EndOfFrame.
        const std::string name = std::move(pendingSync_);
        pendingSync_.clear();
        // A direct load overrides one in progress.
        if (pendingAsync_) {
            pendingAsync_->op->isDone = true;
            pendingAsync_.reset();
        }
        auto scene = std::make_unique<Scene>(name, &appServices_, &lists_);
        for (auto& step : recipes_[name]) step(*scene);
        Replace(std::move(scene));
        return;
    }

    if (pendingAsync_) {
        auto& load = *pendingAsync_;
        const auto& steps = recipes_[load.name];
        if (load.step < steps.size()) {
            steps[load.step](*load.scene);
            ++load.step;
        }
        // An empty recipe counts as one step, which avoids dividing by zero. With three steps
        // progress is set to 0.3, 0.6 and 0.9, and the last becomes 1 in the same call.
        const float total = static_cast<float>(steps.empty() ? 1 : steps.size());
        // Like the platform's loader, progress stays below 1 until the scene is switched in.
        load.op->progress = 0.9f * static_cast<float>(load.step) / total;
        if (load.step >= steps.size()) {
            // Moved to a local first, so a load requested while Replace activates the scene or
            // raises its event gets its own pendingAsync_.
            auto done = std::move(pendingAsync_);
            Replace(std::move(done->scene));
            done->op->progress = 1.f;
            done->op->isDone = true;
        }
    }
}

void SceneManager::RunStart() {
    for (auto* s : Scenes()) s->RunStart();
}
void SceneManager::RunFixedUpdate() {
    for (auto* s : Scenes()) s->RunFixedUpdate();
}
void SceneManager::RunUpdate() {
    for (auto* s : Scenes()) s->RunUpdate();
}
void SceneManager::RunLateUpdate() {
    for (auto* s : Scenes()) s->RunLateUpdate();
}

}  // namespace hf
