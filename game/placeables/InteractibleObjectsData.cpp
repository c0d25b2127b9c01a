/*
 * Turns placed objects into XML text and back. A record is built from a transform with rounded
 * numbers, WriteObjectList lays the records out under one root, and ReadObjectList checks and
 * rebuilds them. kFields gives both directions the same element names and order, so a change there
 * changes the format of existing saves.
 */
#include "game/placeables/InteractibleObjectsData.h"

#include "engine/core/Transform.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

namespace {

constexpr const char* kRoot = "ArrayOfInteractibleObjectsData";
constexpr const char* kItem = "InteractibleObjectsData";
// Entry 0 is the kind; entries 1 to 7 match the float arrays in the writer and the reader, which
// use index i + 1. The three orders must stay alike.
constexpr const char* kFields[] = {"typeInteractible", "posX", "posY", "posZ", "rotX", "rotY", "rotZ", "rotW"};

std::string Shortest(float v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

// from_chars skips no white space and ignores the locale, so blanks are cut off first and the rest
// must be used up entirely: " 1.5 " gives 1.5, while "1.5x", an empty text, "inf" and "nan" are
// refused.
bool ParseFloat(const char* text, float& out) {
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r') ++text;
    const char* end = text + std::strlen(text);
    while (end > text && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\n' || end[-1] == '\r')) --end;
    const auto [p, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && p == end && p != text && std::isfinite(out);
}

std::string Trimmed(const char* text) {
    std::string s(text);
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// Works in double so the scaling adds no float error: 1.23456 becomes 1234.56, then 1235, then
// 1.235. With the default rounding mode a half goes to the even side, so 0.0625 becomes 62.5, then
// 62, then 0.062.
float InteractibleObjectsData::Round3(float v) { return static_cast<float>(std::nearbyint(static_cast<double>(v) * 1000.0) / 1000.0); }

InteractibleObjectsData::InteractibleObjectsData(const hf::Transform& t, TypeInteractible kind) : typeInteractible(EnumName(kind)) {
    const glm::vec3 p = t.position();
    const glm::quat q = t.rotation();
    posX = Round3(p.x), posY = Round3(p.y), posZ = Round3(p.z);
    rotX = Round3(q.x), rotY = Round3(q.y), rotZ = Round3(q.z), rotW = Round3(q.w);
}

std::string WriteObjectList(const std::vector<InteractibleObjectsData>& list) {
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-16";
    auto root = doc.append_child(kRoot);
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    for (const auto& d : list) {
        auto item = root.append_child(kItem);
        const float values[] = {d.posX, d.posY, d.posZ, d.rotX, d.rotY, d.rotZ, d.rotW};
        item.append_child(kFields[0]).text() = d.typeInteractible.c_str();
        for (int i = 0; i < 7; ++i) item.append_child(kFields[i + 1]).text() = Shortest(values[i]).c_str();
    }
    std::ostringstream out;
    // The declaration is already a node of the document; the flag only keeps pugixml from adding
    // its own.
    doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration);
    return out.str();
}

bool ReadObjectList(const std::string& text, std::vector<InteractibleObjectsData>& out, std::string& error) {
    pugi::xml_document doc;
    // The text says UTF-16 in its declaration but is held as the store's UTF-8; a real UTF-16
    // buffer announces itself with its byte order mark.
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration,
                                                          pugi::encoding_auto);
    if (!parsed) {
        error = std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset);
        return false;
    }
    const pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), kRoot) != 0) {
        error = std::string("the root element is <") + root.name() + ">, not <" + kRoot + ">";
        return false;
    }
    // Records gather in a local list, so a failure leaves the caller's list untouched. A root
    // without records succeeds with an empty list.
    std::vector<InteractibleObjectsData> list;
    for (pugi::xml_node item = root.child(kItem); item; item = item.next_sibling(kItem)) {
        InteractibleObjectsData d;
        d.typeInteractible = Trimmed(item.child_value(kFields[0]));
        float* values[] = {&d.posX, &d.posY, &d.posZ, &d.rotX, &d.rotY, &d.rotZ, &d.rotW};
        for (int i = 0; i < 7; ++i) {
            const pugi::xml_node field = item.child(kFields[i + 1]);
            if (!field || !ParseFloat(field.child_value(), *values[i])) {
                // The record number counts from 0, being the number of records read before it.
                error = std::string("record ") + std::to_string(list.size()) + " has no number in <" + kFields[i + 1] + ">";
                return false;
            }
        }
        list.push_back(std::move(d));
    }
    out = std::move(list);
    return true;
}
