/*
 * Presents several providers as one, searched in list order. Load looks for the first that both
 * has the name and can load it synchronously, while the other lookups stop at the first provider
 * that answers yes.
 */
#include "game/core/resources/CompositeResourceProvider.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace ResourceSystem {

const hf::Template& CompositeResourceProvider::Load(const std::string& name) {
    // Remembers whether some provider had the name, which selects the error message below.
    bool exists = false;
    for (auto& p : _resourcesProviders) {
        if (!p->Exist(name)) continue;
        exists = true;
        if (p->CanLoadSynchronously(name)) return p->Load(name);
    }
    throw std::runtime_error(hf::Format(exists ? CanNotLoadSynchronouslyExceptionPattern : ResourceDoesNotExistExceptionPattern, name));
}

const hf::Template* CompositeResourceProvider::LoadAsync(const std::string& name) {
    for (auto& p : _resourcesProviders)
        if (p->Exist(name)) return p->LoadAsync(name);
    throw std::runtime_error(hf::Format(ResourceDoesNotExistExceptionPattern, name));
}

bool CompositeResourceProvider::Exist(const std::string& name) const {
    for (auto& p : _resourcesProviders)
        if (p->Exist(name)) return true;
    return false;
}

bool CompositeResourceProvider::CanLoadSynchronously(const std::string& name) const {
    for (auto& p : _resourcesProviders)
        if (p->CanLoadSynchronously(name)) return true;
    return false;
}

}  // namespace ResourceSystem
