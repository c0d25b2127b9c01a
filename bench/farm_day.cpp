// The two day-time peaks of the farm, in the real game run headless on a memory store, each timed
// against a raw baseline in the same loop so both see the same machine load:
// - the morning regrowth of all seven beds (every vegetable back to the pool, then one up every
//   0.1 s) against the same second of the game with nothing growing;
// - laying out the shop's buy tab with 30 goods (8 rows of the real card) against 32 bare panels
//   of a card's size made and removed under the same hook.
// Figures are per frame and as a share of a 60 Hz frame.
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/ui/Panel.h"
#include "game/HarrowfieldGame.h"
#include "game/clock/DayNightManager.h"
#include "game/farm/GardenBed.h"
#include "game/farm/GardenManager.h"
#include "game/scenes/GameContent.h"
#include "game/shop/ShopManager.h"
#include "game/ui/UIManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr int kBeds = 7;
constexpr int kOfferGoods = 30;
constexpr int kCardsPerRow = 4;

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// A saved game on the morning of day 2 with every bed bought, its clock held so no night comes.
struct Day {
    hf::CaptureLogSink log;
    hf::MemoryPreferenceStore store;
    HarrowfieldGame game;
    std::unique_ptr<hf::Application> app;
    hf::Scene* scene = nullptr;

    Day() {
        hf::Resources::SetContentRoot(HF_SOURCE_DIR "/content");
        GameContent::Set(GameContent::Load());
        for (const char* key : {"PrivacyPolicyAccept", "progress", "educationFinish", "educationshop"}) store.SetInt(key, 1);
        store.SetInt("numberOfDay", 2);
        store.SetInt("numberOfNight", 1);
        for (int i = 0; i < kBeds; ++i) store.SetInt(GardenManager::Key(i), 1);
        app = std::make_unique<hf::Application>(game, store, 1u);
        Frames(120);
        scene = app->runtime().scenes().ActiveScene();
        if (auto* clock = scene->FindObjectOfType<DayNightManager>(true)) clock->isneedUpdate = false;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame(kFrame);
    }
    // The slowest and the total of n frames, in ms.
    void TimedFrames(int n, double& slowest, double& total) {
        for (int i = 0; i < n; ++i) {
            const auto start = Clock::now();
            app->Frame(kFrame);
            const double ms = MsSince(start);
            slowest = std::max(slowest, ms);
            total += ms;
        }
    }
};

int LargestYield() {
    int most = 0;
    for (auto& bed : GardenManager::Instance()->gardenBeds)
        if (bed) most = std::max(most, static_cast<int>(bed->_harvestPoints.size()));
    return most;
}

void MorningRegrowthOfSevenBeds(benchmark::State& state) {
    Day day;
    auto* garden = GardenManager::Instance();
    if (!garden || static_cast<int>(garden->gardenBeds.size()) != kBeds) {
        state.SkipWithError("the farm has not seven beds");
        return;
    }
    // One vegetable every 0.1 s: the longest row is up after this many frames.
    const int frames = static_cast<int>(static_cast<float>(LargestYield()) * 0.1f / kFrame) + 2;
    double morningSlowest = 0, morningTotal = 0, idleSlowest = 0, idleTotal = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        garden->Regenerate();
        morningTotal += MsSince(start);
        morningSlowest = std::max(morningSlowest, MsSince(start));
        double slowest = 0;
        day.TimedFrames(frames, slowest, morningTotal);
        morningSlowest = std::max(morningSlowest, slowest);
        day.TimedFrames(frames, idleSlowest, idleTotal);
    }
    int standing = 0;
    for (auto& bed : garden->gardenBeds)
        if (bed) standing += bed->VegetablesStanding();
    const double n = static_cast<double>(state.iterations()) * frames;
    state.counters["vegetables"] = standing;
    state.counters["frame_ms"] = morningTotal / n;
    state.counters["raw_frame_ms"] = idleTotal / n;
    state.counters["regrowth_ms"] = (morningTotal - idleTotal) / static_cast<double>(state.iterations());
    state.counters["slowest_frame_ms"] = morningSlowest;
    state.counters["raw_slowest_frame_ms"] = idleSlowest;
    state.counters["slowest_of_60Hz"] = morningSlowest / kFrameBudgetMs;
}
BENCHMARK(MorningRegrowthOfSevenBeds)->Unit(benchmark::kMillisecond)->UseRealTime();

// Bare panels of a card's size in rows of four under the shop's hook, as many as the buy tab places.
void BarePanels(hf::Scene& scene, hf::Transform& hook, int rows) {
    for (int r = 0; r < rows; ++r) {
        auto* row = scene.CreateGameObject("RawLine", &hook)->AddComponent<hf::Panel>();
        for (int c = 0; c < kCardsPerRow; ++c)
            scene.CreateGameObject("RawCard", &row->transform())->AddComponent<hf::Panel>()->Place({0.5f, 0.5f}, {0.f, 0.f}, {220.f, 230.f});
    }
}

void BuyTabLayoutOfThirtyGoods(benchmark::State& state) {
    Day day;
    auto* shop = ShopManager::Instance();
    auto* ui = day.scene->FindObjectOfType<UIManager>(true);
    auto* hook = shop ? shop->hookLine.Get() : nullptr;
    if (!shop || !ui || !hook || shop->randomOffer.empty()) {
        state.SkipWithError("the shop is not built");
        return;
    }
    // Thirty goods from the day's offer, its entries repeated.
    const auto offer = shop->randomOffer;
    shop->randomOffer.clear();
    for (int i = 0; i < kOfferGoods; ++i) shop->randomOffer.push_back(std::make_shared<Good>(*offer[static_cast<std::size_t>(i) % offer.size()]));
    ui->OpenShop();
    day.Frames(2);
    const int rows = (kOfferGoods + kCardsPerRow - 1) / kCardsPerRow;
    double layout = 0, layoutSlowest = 0, raw = 0, rawSlowest = 0;
    std::size_t cards = 0;
    for (auto _ : state) {
        // The tab and the frame that follows it; then back to the empty sell tab, whose rows go.
        auto start = Clock::now();
        shop->ShowBuyMenu();
        day.app->Frame(kFrame);
        double ms = MsSince(start);
        layout += ms;
        layoutSlowest = std::max(layoutSlowest, ms);
        cards = shop->currentCards.size();
        shop->ShowSellMenu();
        day.Frames(1);

        start = Clock::now();
        BarePanels(*day.scene, hook->transform(), rows);
        day.app->Frame(kFrame);
        ms = MsSince(start);
        raw += ms;
        rawSlowest = std::max(rawSlowest, ms);
        const auto made = hook->transform().children();
        for (auto* child : made) hf::Destroy(&child->gameObject());
        day.Frames(1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cards"] = static_cast<double>(cards);
    state.counters["layout_frame_ms"] = layout / n;
    state.counters["raw_frame_ms"] = raw / n;
    state.counters["slowest_frame_ms"] = layoutSlowest;
    state.counters["raw_slowest_frame_ms"] = rawSlowest;
    state.counters["slowest_of_60Hz"] = layoutSlowest / kFrameBudgetMs;
}
BENCHMARK(BuyTabLayoutOfThirtyGoods)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
