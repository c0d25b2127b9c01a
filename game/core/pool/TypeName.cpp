#include "game/core/pool/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Only the namespace in front of the class goes; template arguments keep theirs.
    const auto open = name.find('<');
    const auto cut = name.rfind("::", open);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}
