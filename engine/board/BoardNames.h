#pragma once
// Public names as the boards accept them: valid UTF-8, 1 to 24 characters once the spaces around
// them are trimmed, and nothing that hides or reorders text (control, direction-override) or
// the "#" that separates a discriminator.
#include <optional>
#include <string>
#include <string_view>

namespace hf {

constexpr std::size_t MaxBoardNameLength = 24;

// The trimmed name, or nothing with `why` set.
std::optional<std::string> CheckBoardName(std::string_view raw, std::string& why);

}  // namespace hf
