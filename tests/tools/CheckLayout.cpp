// check_layout LAYOUT.json UI.jsonl: the last `dump ui` of a run must show no two of the HUD's
// parts over each other, unless the layout says one may cover the other. Prints each pair that
// overlaps and exits 1; exits 2 when a file cannot be read.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {
struct Rect {
    long x, y, w, h;
};

// Length shared by two spans, each given as start and size. Spans 0+100 and 80+50 give min(100,
// 130) - max(0, 80) = 20; spans that only touch give 0, and the clamp turns a gap's negative
// result into 0.
long Overlap(long a, long aw, long b, long bw) { return std::max(0L, std::min(a + aw, b + bw) - std::max(a, b)); }
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: check_layout LAYOUT.json UI.jsonl\n");
        return 2;
    }
    std::ifstream layoutFile(argv[1]), dumpFile(argv[2]);
    if (!layoutFile || !dumpFile) {
        std::fprintf(stderr, "check_layout: cannot read %s\n", layoutFile ? argv[2] : argv[1]);
        return 2;
    }
    std::set<std::string> placed;
    std::set<std::pair<std::string, std::string>> allowed;
    // at() throws on a missing key, so a layout without "places", or a place without "id", exits 2
    // just as malformed JSON does.
    try {
        const auto layout = nlohmann::json::parse(layoutFile);
        for (const auto& p : layout.at("places")) {
            const std::string id = p.at("id");
            placed.insert(id);
            if (p.contains("over"))
                for (const std::string other : p["over"]) {
                    // Stored in both orders because the lookup below uses whichever order the
                    // widgets have in the dump.
                    allowed.insert({id, other});
                    allowed.insert({other, id});
                }
        }
    } catch (const nlohmann::json::exception& e) {
        std::fprintf(stderr, "check_layout: %s: %s\n", argv[1], e.what());
        return 2;
    }
    nlohmann::json ui;
    for (std::string line; std::getline(dumpFile, line);) {
        // With exceptions off, a line that is not JSON comes back discarded and is skipped. Each
        // later match overwrites ui, which leaves the last dump.
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("type", "") == "ui") ui = j;
    }
    if (ui.is_null()) {
        std::fprintf(stderr, "check_layout: %s holds no dump ui\n", argv[2]);
        return 2;
    }
    std::vector<std::pair<std::string, Rect>> shown;
    for (const auto& w : ui["widgets"]) {
        const std::string id = w.value("id", "");
        // Only widgets named in the layout are compared; one with no "visible" field counts as
        // hidden.
        if (!placed.count(id) || !w.value("visible", false) || !w.contains("rect")) continue;
        const auto& r = w["rect"];
        shown.push_back({id, {r[0].get<long>(), r[1].get<long>(), r[2].get<long>(), r[3].get<long>()}});
    }
    int faults = 0;
    // Starting k after i tests each pair once and never a widget against itself.
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t k = i + 1; k < shown.size(); ++k) {
            const auto& [a, ra] = shown[i];
            const auto& [b, rb] = shown[k];
            const long w = Overlap(ra.x, ra.w, rb.x, rb.w), h = Overlap(ra.y, ra.h, rb.y, rb.h);
            // Parts collide only if they share length on both axes, so side-by-side parts with a
            // common edge pass.
            if (w <= 0 || h <= 0 || allowed.count({a, b})) continue;
            std::printf("%s overlaps %s by %ldx%ld px\n", a.c_str(), b.c_str(), w, h);
            ++faults;
        }
    std::printf("%zu parts of the HUD shown, %d overlapping\n", shown.size(), faults);
    return faults ? 1 : 0;
}
