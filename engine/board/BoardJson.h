#pragma once
// The JSON shapes of the board API, shared by the server and the client. The readers check every
// field's type: an answer that is not of this shape is refused, never half-read.
#include "engine/board/BoardTypes.h"

#include <nlohmann/json.hpp>

namespace hf {

nlohmann::json ToJson(const BoardEntry& entry);
nlohmann::json ToJson(const BoardPage& page);
nlohmann::json ToJson(const BoardSession& session);
nlohmann::json ToJson(const BoardPlayer& player);

// The same documents written straight to text, for the server's busy paths: no tree is built.
std::string JsonText(const BoardEntry& entry);
std::string JsonText(const BoardPage& page);

bool FromJson(const nlohmann::json& j, BoardEntry& entry);
bool FromJson(const nlohmann::json& j, BoardPage& page);
bool FromJson(const nlohmann::json& j, BoardSession& session);
bool FromJson(const nlohmann::json& j, BoardPlayer& player);

}  // namespace hf
