#pragma once
// Maps logical names to resource paths through the resource map made with the build.
#include "game/core/resources/IResourceProvider.h"

#include <map>
#include <memory>
#include <string>

class ByResourcesResourceProvider final : public IResourceProvider {
public:
    explicit ByResourcesResourceProvider(std::map<std::string, std::string> mapping) : _mapping(std::move(mapping)) {}
    // Reads "ResourcesMap.json" from the content; a malformed map throws naming the file.
    static std::unique_ptr<ByResourcesResourceProvider> CreateFromGennedResMap();

    const hf::Template& Load(const std::string& name) override;
    const hf::Template* LoadAsync(const std::string& name) override;
    bool Exist(const std::string& name) const override { return _mapping.count(name) != 0; }
    bool CanLoadSynchronously(const std::string& name) const override { return Exist(name); }
    const std::map<std::string, std::string>& mapping() const { return _mapping; }

private:
    const std::map<std::string, std::string> _mapping;
};
