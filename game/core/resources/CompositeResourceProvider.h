/*
 * Declares a provider that owns a list of others and answers for them through the same interface,
 * so callers needn't know which one holds a resource.
 */
#pragma once
// Asks its providers in order.
#include "game/core/resources/IResourceProvider.h"

#include <memory>
#include <vector>

namespace ResourceSystem {

class CompositeResourceProvider final : public IResourceProvider {
public:
    static constexpr const char* CanNotLoadSynchronouslyExceptionPattern =
        "Resource with name {0} exist in resource system, but can not load synchronously!";
    static constexpr const char* ResourceDoesNotExistExceptionPattern = "Resource with name {0} not exist in resource system";

    explicit CompositeResourceProvider(std::vector<std::unique_ptr<IResourceProvider>> providers)
        : _resourcesProviders(std::move(providers)) {}

    const hf::Template& Load(const std::string& name) override;
    // Throws when no provider has the name, and otherwise passes on the chosen provider's result.
    const hf::Template* LoadAsync(const std::string& name) override;
    bool Exist(const std::string& name) const override;
    bool CanLoadSynchronously(const std::string& name) const override;

private:
    // Fixed after construction; the order matters when two providers have the same name.
    const std::vector<std::unique_ptr<IResourceProvider>> _resourcesProviders;
};

}  // namespace ResourceSystem
