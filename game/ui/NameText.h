#pragma once
// Public names as the boards' screens show them.
#include <string>

namespace NameText {

// The name without its discriminator: everything before its first "#".
std::string BeforeHash(const std::string& name);
// At most `count` UTF-8 characters, never a character cut in two.
std::string CutToCharacters(const std::string& text, std::size_t count);

}  // namespace NameText
