#pragma once
// The resource map: logical names of templates and the paths they are registered under.
#include <map>
#include <string>

class ContentFile;

struct ResourcesMapData {
    static constexpr const char* FileName = "ResourcesMap.json";

    std::map<std::string, std::string> paths;

    // One object of name -> non-empty path; faults name the file and the entry.
    static ResourcesMapData FromContent(const ContentFile& f);
};
