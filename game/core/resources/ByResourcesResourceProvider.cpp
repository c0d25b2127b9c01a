/*
 * Finds templates in two steps: logical name to path through the fixed map, then path to template
 * through the engine. Load and LoadAsync differ only in how they report a failure.
 */
#include "game/core/resources/ByResourcesResourceProvider.h"

#include "engine/core/Resources.h"
#include "game/content/ContentFile.h"
#include "game/content/ResourcesMapData.h"

#include <stdexcept>

std::unique_ptr<ByResourcesResourceProvider> ByResourcesResourceProvider::CreateFromGennedResMap() {
    return std::make_unique<ByResourcesResourceProvider>(ResourcesMapData::FromContent(ContentFile::Open(ResourcesMapData::FileName)).paths);
}

const hf::Template& ByResourcesResourceProvider::Load(const std::string& name) {
    auto it = _mapping.find(name);
    // An unmapped name and a mapped path without a template both end in the same exception. Exist
    // checks only the first step.
    const hf::Template* t = it == _mapping.end() ? nullptr : hf::Resources::FindTemplate(it->second);
    if (!t) throw std::runtime_error("Resource with name " + name + " not exist in resource system");
    return *t;
}

const hf::Template* ByResourcesResourceProvider::LoadAsync(const std::string& name) {
    auto it = _mapping.find(name);
    return it == _mapping.end() ? nullptr : hf::Resources::FindTemplate(it->second);
}
