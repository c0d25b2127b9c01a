// The placeable objects' costs, each against a baseline in the same run:
// - saving and loading 500 placed objects: the XML list written, stored and read back from a
//   memory store, against a raw pugixml parse of the same document, iteration by iteration;
// - carving 50 obstacles into the farm's nav mesh: the navigation update of the frames that cut
//   them in, against the same number of frames with nothing to cut;
// - a headless frame of the farm with 200 zombies pursuing the player and 50 placed barrels in
//   their way, in alternating blocks with the barrels there and taken away.
#include "bench/ZombieFarm.h"
#include "engine/core/Resources.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "game/placeables/InteractibleObjectsData.h"
#include "game/scenes/PlaceablesBuilder.h"
#include "game/zombies/Enemy.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace zombiebench;
using Clock = std::chrono::steady_clock;
// Reads the steady clock, which never steps back when the system time is adjusted, so a measured
// span cannot come out negative.
double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

constexpr int kPlaced = 500;
constexpr int kObstacles = 50;
// About 16.67 ms. The counters divide milliseconds by it, so a reading of 1.0 means the work would
// fill a whole 60 Hz frame.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// The list comes from the index alone, with no random numbers, so every run writes the same
// document. The last entry, i = 499, is a woodBarrel near x = 56.64, z = -38.39.
std::vector<InteractibleObjectsData> PlacedList() {
    std::vector<InteractibleObjectsData> list(kPlaced);
    for (int i = 0; i < kPlaced; ++i) {
        auto& d = list[static_cast<std::size_t>(i)];
        d.typeInteractible = i % 2 ? "woodBarrel" : "hay";
        d.posX = InteractibleObjectsData::Round3(-50.f + 0.2137f * static_cast<float>(i));
        d.posZ = InteractibleObjectsData::Round3(40.f - 0.1571f * static_cast<float>(i));
        // Y and W hold the sine and cosine of one angle, which makes a unit quaternion turning
        // about the vertical axis by twice that angle. For i = 100 the angle is 1 radian, so the
        // object is turned 2 radians.
        d.rotY = InteractibleObjectsData::Round3(std::sin(0.01f * static_cast<float>(i)));
        d.rotW = InteractibleObjectsData::Round3(std::cos(0.01f * static_cast<float>(i)));
    }
    return list;
}

void BM_SaveAndLoad500Objects(benchmark::State& state) {
    const auto list = PlacedList();
    hf::MemoryPreferenceStore store;
    // Written once before the loop, so the raw side parses the same text without paying for the
    // writing of it.
    const std::string reference = WriteObjectList(list);
    double ours = 0.0, raw = 0.0;
    for (auto _ : state) {
        auto start = Clock::now();
        // The same key must be used here and in the read below, or the list would not come back
        // from the store.
        store.SetString("interactibleObjectsDataList", WriteObjectList(list));
        std::vector<InteractibleObjectsData> back;
        std::string error;
        const bool read = ReadObjectList(store.GetString("interactibleObjectsDataList"), back, error);
        ours += Seconds(start);
        // Checked after the clock is read, so the comparison costs the measured path nothing. It
        // compares the count of objects, not their fields.
        if (!read || back.size() != list.size()) state.SkipWithError("the list did not read back");

        start = Clock::now();
        pugi::xml_document doc;
        const bool parsed = static_cast<bool>(doc.load_buffer(reference.data(), reference.size()));
        raw += Seconds(start);
        benchmark::DoNotOptimize(parsed);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["save_load_ms"] = ours / n * 1e3;
    state.counters["raw_parse_ms"] = raw / n * 1e3;
    // A ratio of the two totals: 5 ms of saving and loading against 2 ms of parsing gives 2.5.
    state.counters["per_raw_parse"] = ours / raw;
    state.counters["of_60Hz_frame"] = ours / n * 1e3 / kFrameBudgetMs;
    state.counters["document_kB"] = static_cast<double>(reference.size()) / 1024.0;
}
BENCHMARK(BM_SaveAndLoad500Objects)->Unit(benchmark::kMillisecond);

// Where the obstacles stand: rings round the player's start, across the roads from the gates.
glm::vec3 ObstacleAt(int i) {
    const glm::vec3 centre = gametest::Content().farm.playerStart;
    // The step is close to the golden angle, 137.5 degrees, so successive obstacles land far apart
    // round the circle and do not line up in spokes.
    const float angle = 2.39996f * static_cast<float>(i);
    // Six rings, at 10, 13, 16, 19, 22 and 25 units. Obstacle 7 has 7 % 6 = 1, so it stands on the
    // ring at 13.
    const float r = 10.f + 3.f * static_cast<float>(i % 6);
    return centre + glm::vec3(r * std::cos(angle), 0.f, r * std::sin(angle));
}

std::vector<hf::GameObject*> PlaceObstacles(hf::Scene& scene) {
    const hf::Template& barrel = PlaceablesBuilder::ObjectTemplate(TypeInteractible::woodBarrel, gametest::Content());
    std::vector<hf::GameObject*> out;
    for (int i = 0; i < kObstacles; ++i) {
        hf::GameObject* o = hf::Resources::Instantiate(barrel, scene);
        o->transform().localPosition = ObstacleAt(i);
        // Handed back switched off, so the caller decides from which frame the obstacles count.
        o->SetActive(false);
        out.push_back(o);
    }
    return out;
}

void SetAll(const std::vector<hf::GameObject*>& objects, bool on) {
    for (auto* o : objects) o->SetActive(on);
}

// Each iteration has three stretches of equal length: obstacles switched on, obstacles left
// standing, obstacles switched off. The navigation time of the first two is kept.
void BM_Carve50Obstacles(benchmark::State& state) {
    constexpr int kSettleFrames = 10;  // the tile cache cuts within these
    Farm farm(true);
    const auto obstacles = PlaceObstacles(*farm.scene);
    for (int i = 0; i < 30; ++i) farm.rt.Frame(kFrame);
    double carving = 0.0, idle = 0.0;
    for (auto _ : state) {
        // The navigation timer adds up over frames, so it is set back to zero before each stretch
        // that is read.
        farm.timedNav.seconds = 0.0;
        SetAll(obstacles, true);
        for (int i = 0; i < kSettleFrames; ++i) farm.rt.Frame(kFrame);
        carving += farm.timedNav.seconds;
        farm.timedNav.seconds = 0.0;
        for (int i = 0; i < kSettleFrames; ++i) farm.rt.Frame(kFrame);
        idle += farm.timedNav.seconds;
        SetAll(obstacles, false);
        // These frames are not counted. They let the mesh take the obstacles out again, so the
        // next iteration starts from uncut ground.
        for (int i = 0; i < kSettleFrames; ++i) farm.rt.Frame(kFrame);
    }
    const double n = static_cast<double>(state.iterations());
    // The navigation time of all ten frames of the stretch together, not of one frame.
    state.counters["carve_nav_ms"] = carving / n * 1e3;
    state.counters["idle_nav_ms"] = idle / n * 1e3;
    // The idle stretch is taken off first, leaving the cost of the cutting alone: 6 ms against 1
    // ms leaves 5 ms, or 0.3 of a frame.
    state.counters["carve_of_60Hz_frame"] = (carving - idle) / n * 1e3 / kFrameBudgetMs;
}
BENCHMARK(BM_Carve50Obstacles)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_ZombieFrameWithObstacles(benchmark::State& state) {
    constexpr int kBlock = 40, kSettle = 10;
    Farm farm(true);
    const auto obstacles = PlaceObstacles(*farm.scene);
    const auto& data = gametest::Content().zombies;
    for (int i = 0; i < kZombies; ++i) {
        // Goes round the enemy templates in turn, so the kinds are mixed as evenly as the count
        // allows.
        const ZombieKind& kind = *data.Kind(data.enemyTemplates[static_cast<std::size_t>(i) % data.enemyTemplates.size()]);
        Enemy* e = farm.pool->Get<Enemy>(*hf::Resources::FindTemplate(ZombieTemplates::PathOf(kind)), nullptr, true);
        e->transform().SetPosition(farm.Start(i));
        e->Setup(1.f, 1.f, 1000.f);
    }
    for (int i = 0; i < kWarmFrames; ++i) farm.rt.Frame(kFrame);
    double with = 0.0, without = 0.0;
    for (auto _ : state) {
        SetAll(obstacles, true);
        // Untimed frames after each switch, which keep the work of switching the barrels out of
        // the block that follows.
        for (int i = 0; i < kSettle; ++i) farm.rt.Frame(kFrame);
        auto start = Clock::now();
        for (int i = 0; i < kBlock; ++i) farm.rt.Frame(kFrame);
        with += Seconds(start);
        SetAll(obstacles, false);
        for (int i = 0; i < kSettle; ++i) farm.rt.Frame(kFrame);
        start = Clock::now();
        for (int i = 0; i < kBlock; ++i) farm.rt.Frame(kFrame);
        without += Seconds(start);
    }
    // Frames timed on each side: 4 iterations of 40 frames make 160.
    const double frames = static_cast<double>(state.iterations()) * kBlock;
    state.counters["frame_with_ms"] = with / frames * 1e3;
    state.counters["frame_without_ms"] = without / frames * 1e3;
    // Can come out below zero when the barrels cost less than the noise between blocks.
    state.counters["difference_of_60Hz_frame"] = (with - without) / frames * 1e3 / kFrameBudgetMs;
}
BENCHMARK(BM_ZombieFrameWithObstacles)->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace
