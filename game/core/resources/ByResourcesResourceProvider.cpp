#include "game/core/resources/ByResourcesResourceProvider.h"

#include "engine/core/Resources.h"
#include "game/content/ContentFile.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

std::unique_ptr<ByResourcesResourceProvider> ByResourcesResourceProvider::CreateFromGennedResMap() {
    const std::string file = std::string(ResourcesMapName) + ".json";
    const std::string where = ContentPath(file);
    auto text = hf::Resources::LoadText(file);
    if (!text) throw std::runtime_error(where + ": file is missing");
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) throw std::runtime_error(where + ": must be one JSON object of name -> path");
    std::map<std::string, std::string> mapping;
    for (auto& [name, path] : j.items()) {
        if (!path.is_string()) throw std::runtime_error(where + ": " + name + " must be a text path");
        mapping[name] = path.get<std::string>();
    }
    return std::make_unique<ByResourcesResourceProvider>(std::move(mapping));
}

const hf::Template& ByResourcesResourceProvider::Load(const std::string& name) {
    auto it = _mapping.find(name);
    const hf::Template* t = it == _mapping.end() ? nullptr : hf::Resources::FindTemplate(it->second);
    if (!t) throw std::runtime_error("Resource with name " + name + " not exist in resource system");
    return *t;
}

const hf::Template* ByResourcesResourceProvider::LoadAsync(const std::string& name) {
    auto it = _mapping.find(name);
    return it == _mapping.end() ? nullptr : hf::Resources::FindTemplate(it->second);
}
