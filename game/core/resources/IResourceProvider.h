#pragma once
// Loads templates and text resources by logical name.
#include <string>

namespace hf {
struct Template;
}

class IResourceProvider {
public:
    virtual ~IResourceProvider() = default;
    // Throws std::runtime_error naming the resource when it cannot be loaded.
    virtual const hf::Template& Load(const std::string& name) = 0;
    // The asynchronous form: templates live in memory, so it is ready at once; empty when missing.
    virtual const hf::Template* LoadAsync(const std::string& name) = 0;
    virtual bool Exist(const std::string& name) const = 0;
    virtual bool CanLoadSynchronously(const std::string& name) const = 0;
};
