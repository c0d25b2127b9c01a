#include "game/content/ContentFile.h"

#include "engine/core/Resources.h"

#include <cmath>
#include <sstream>

namespace {
std::string Show(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

ContentFile ContentFile::Open(const std::string& name) {
    auto text = hf::Resources::LoadText(name);
    if (!text) throw ContentError("content/" + name + ": the file is missing (content root " + hf::Resources::ContentRoot() + ")");
    try {
        return ContentFile(name, nlohmann::json::parse(*text));
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError("content/" + name + ": not valid JSON (" + e.what() + ")");
    }
}

void ContentFile::Fail(const std::string& field, const std::string& why) const {
    throw ContentError("content/" + name_ + ": " + field + " " + why);
}

const nlohmann::json* ContentFile::Find(const std::string& field) const {
    const nlohmann::json* node = &root_;
    std::size_t start = 0;
    while (start <= field.size()) {
        const std::size_t dot = field.find('.', start);
        const std::string part = field.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return node;
}

bool ContentFile::Has(const std::string& field) const { return Find(field) != nullptr; }

const nlohmann::json& ContentFile::Node(const std::string& field) const {
    const auto* n = Find(field);
    if (!n) Fail(field, "is missing");
    return *n;
}

double ContentFile::Number(const std::string& field, double min, double max) const {
    const auto& n = Node(field);
    if (!n.is_number()) Fail(field, "must be a number");
    const double v = n.get<double>();
    if (!std::isfinite(v) || v < min || v > max)
        Fail(field, "must be between " + Show(min) + " and " + Show(max) + " (got " + Show(v) + ")");
    return v;
}

double ContentFile::Positive(const std::string& field, double above) const {
    const auto& n = Node(field);
    if (!n.is_number()) Fail(field, "must be a number");
    const double v = n.get<double>();
    if (!std::isfinite(v) || v <= above) Fail(field, "must be > " + Show(above) + " (got " + Show(v) + ")");
    return v;
}

int ContentFile::Integer(const std::string& field, int min, int max) const {
    const auto& n = Node(field);
    if (!n.is_number_integer()) Fail(field, "must be a whole number");
    const auto v = n.get<long long>();
    if (v < min || v > max)
        Fail(field, "must be between " + std::to_string(min) + " and " + std::to_string(max) + " (got " + std::to_string(v) + ")");
    return static_cast<int>(v);
}

bool ContentFile::Bool(const std::string& field) const {
    const auto& n = Node(field);
    if (!n.is_boolean()) Fail(field, "must be true or false");
    return n.get<bool>();
}

std::string ContentFile::Text(const std::string& field, bool allowEmpty) const {
    const auto& n = Node(field);
    if (!n.is_string()) Fail(field, "must be a text");
    auto s = n.get<std::string>();
    if (s.empty() && !allowEmpty) Fail(field, "must not be empty");
    return s;
}
