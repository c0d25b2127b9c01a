/*
 * Loads a JSON file from the content root and looks fields up in it by dotted path. Open turns a
 * missing or unparsable file into a ContentError, and the typed readers hand over to ContentNode,
 * whose faults come back through Fail so that messages share one form. Pointers and references to
 * nodes lead into root_, so they hold only while the ContentFile lives.
 */
#include "game/content/ContentFile.h"

#include "engine/core/Resources.h"
#include "game/content/ContentNode.h"

#include <filesystem>

std::string ContentPath(const std::string& name) { return (std::filesystem::path(hf::Resources::ContentRoot()) / name).string(); }

ContentFile ContentFile::Open(const std::string& name) {
    const std::string path = ContentPath(name);
    auto text = hf::Resources::LoadText(name);
    if (!text) throw ContentError(path + ": the file is missing");
    try {
        return ContentFile(name, nlohmann::json::parse(*text), path);
    } catch (const nlohmann::json::exception& e) {
        // A number past a double's range is refused by the parser as out of range, not as a syntax error.
        throw ContentError(path + ": not valid JSON (" + e.what() + ")");
    }
}

void ContentFile::Fail(const std::string& field, const std::string& why) const {
    // An empty field means the fault concerns the file as a whole, and the reason then stands
    // alone.
    throw ContentError(path_ + ": " + (field.empty() ? why : field + " " + why));
}

const nlohmann::json* ContentFile::Find(const std::string& field) const {
    const nlohmann::json* node = &root_;
    std::size_t start = 0;
    // Walks one key per pass: "walker.runSpeed" finds "walker", then "runSpeed" inside it. The
    // test is <= so that a trailing dot looks up an empty key instead of passing for its parent. A
    // key that itself contains a dot can't be reached.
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

// A field present with the value null counts as there.
bool ContentFile::Has(const std::string& field) const { return Find(field) != nullptr; }

const nlohmann::json& ContentFile::Node(const std::string& field) const {
    const auto* n = Find(field);
    if (!n) Fail(field, "is missing");
    return *n;
}

// Read as nodes, so a field of the file and a field inside one of its lists are checked alike.
double ContentFile::Number(const std::string& field, double min, double max) const {
    return ContentNode(*this, field).AsNumber(min, max);
}

double ContentFile::Positive(const std::string& field, double max) const {
    return ContentNode(*this, field).AsPositive(max);
}

int ContentFile::Integer(const std::string& field, int min, int max) const {
    return ContentNode(*this, field).AsInteger(min, max);
}

bool ContentFile::Bool(const std::string& field) const { return ContentNode(*this, field).AsBool(); }

std::string ContentFile::Text(const std::string& field, bool allowEmpty) const {
    return ContentNode(*this, field).AsText(allowEmpty);
}
