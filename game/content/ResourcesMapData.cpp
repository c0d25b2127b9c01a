/*
 * Copies one flat JSON object into a map ordered by name, stopping at the first entry that is not
 * non-empty text.
 */
#include "game/content/ResourcesMapData.h"

#include "game/content/ContentFile.h"
#include "game/content/ContentNode.h"

ResourcesMapData ResourcesMapData::FromContent(const ContentFile& f) {
    const auto& root = f.Root();
    if (!root.is_object()) f.Fail("", "must be one JSON object of name -> path");
    // The root is walked as raw JSON, not through Items, so the shared limit is applied here.
    if (root.size() > ContentNode::kMaxItems) f.Fail("", "must hold at most " + std::to_string(ContentNode::kMaxItems) + " entries");
    ResourcesMapData d;
    for (const auto& [name, path] : root.items()) {
        if (!path.is_string()) f.Fail(name, "must be a text path");
        if (path.get<std::string>().empty()) f.Fail(name, "must not be empty");
        d.paths[name] = path.get<std::string>();
    }
    return d;
}
