#pragma once
// Templates are builder functions registered under a resource path; text resources are files
// under the content root. Both are what "load a resource by path" means for the game.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace hf {

class GameObject;
class Scene;
class Transform;

struct Template {
    std::string name;  // the object name a copy gets
    std::function<GameObject*(Scene& scene, Transform* parent)> build;
};

class Resources {
public:
    static void RegisterTemplate(const std::string& path, Template t);
    static const Template* FindTemplate(const std::string& path);
    // Builds a copy in `scene` under `parent`; in a live scene its components are injected and
    // awoken as they are added.
    static GameObject* Instantiate(const Template& t, Scene& scene, Transform* parent = nullptr);

    static void SetContentRoot(std::string dir);
    static const std::string& ContentRoot();
    // The text of a content file, path relative to the content root ("ResourcesMap.json").
    static std::optional<std::string> LoadText(const std::string& relativePath);

private:
    static std::map<std::string, Template>& Templates();
};

}  // namespace hf
