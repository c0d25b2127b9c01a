/*
 * Keeps the template registry and the content root as function-local statics, and builds objects
 * or reads files on request. Lookups that fail return null or an empty optional.
 */
#include "engine/core/Resources.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <fstream>
#include <sstream>

namespace hf {
namespace {
std::string& Root() {
    static std::string root = "content";
    return root;
}
}  // namespace

std::map<std::string, Template>& Resources::Templates() {
    static std::map<std::string, Template> templates;
    return templates;
}

void Resources::RegisterTemplate(const std::string& path, Template t) { Templates()[path] = std::move(t); }

// The pointer outlives later registrations, as map nodes do not move; registering the same path
// again changes the template it points to.
const Template* Resources::FindTemplate(const std::string& path) {
    auto it = Templates().find(path);
    return it == Templates().end() ? nullptr : &it->second;
}

GameObject* Resources::Instantiate(const Template& t, Scene& scene, Transform* parent) {
    // The scene collects new components until the outermost EndConstruction, which wakes them if
    // the scene is live.
    scene.BeginConstruction();
    GameObject* o = t.build(scene, parent);
    scene.EndConstruction();
    if (o && !t.name.empty()) o->name = t.name;
    return o;
}

void Resources::SetContentRoot(std::string dir) { Root() = std::move(dir); }
const std::string& Resources::ContentRoot() { return Root(); }

// An empty file gives an empty string, not nullopt. Binary mode keeps line endings as stored.
std::optional<std::string> Resources::LoadText(const std::string& relativePath) {
    std::ifstream in(Root() + "/" + relativePath, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace hf
