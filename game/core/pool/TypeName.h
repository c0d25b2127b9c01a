#pragma once
// Readable class names for messages: "ShootHitPoolElement", not a mangled or qualified name.
#include <string>
#include <typeinfo>

std::string ShortTypeName(const std::type_info& type);
