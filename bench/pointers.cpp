// The HUD's pointer update with 200 zombies and 20 items lying about, all moving, against a 60 Hz
// frame budget and against a bare loop doing the same sums for the same 220 points (project them
// through the view, sort the zombies by distance, clamp to the screen's edge and take the angle)
// into a plain array. The two run interleaved in each iteration, so both see the same machine.
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "game/core/pool/ObjectPool.h"
#include "game/ui/pointers/Pointer.h"
#include "game/ui/pointers/PointerIcon.h"
#include "game/ui/pointers/PointerManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Develop::Utils::Pool::ObjectPool;
constexpr int kZombies = 200, kItems = 20;
constexpr float kFrame = 1.f / 60.f;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// Adds nothing to Pointer. It gives a plain object something to register with the manager.
class Target final : public Pointer {};

// A zombie or an item on a circle about the player, some in view, some behind, some above.
glm::vec3 Spot(int i, float t) {
    const float angle = static_cast<float>(i) * 2.399963f + t * 0.3f;  // golden-angle spread, turning
    // Distances run from 4 to 67.7 units and heights from 0 to 4.8. Spot 53 has 53 % 50 = 3 and 53
    // % 7 = 4, so it lies 7.9 units out and 3.2 up.
    const float reach = 4.f + static_cast<float>(i % 50) * 1.3f;
    return {std::cos(angle) * reach, static_cast<float>(i % 7) * 0.8f, std::sin(angle) * reach};
}

struct Field {
    hf::Runtime rt;
    hf::TweenSystem tweens;
    PointerManager* manager = nullptr;
    hf::Scene* scene = nullptr;
    std::vector<hf::Transform*> zombies, items;
    // Builds in a fixed order: register the scene, load it, give the manager its pool, then add
    // the targets. The scene's builder captures this, so a Field must stay where it was made.
    Field() {
        rt.AddSystem(&tweens);
        rt.scenes().Register("Field", {[this](hf::Scene& s) {
                                 scene = &s;
                                 s.CreateGameObject("ObjectPool")->AddComponent<ObjectPool>();
                                 auto* eye = s.CreateGameObject("MainCamera");
                                 eye->tag = "MainCamera";
                                 // Two units up and three back from the player at the origin, so
                                 // some of the spots lie behind the eye and some above it.
                                 eye->transform().localPosition = {0.f, 2.f, -3.f};
                                 eye->AddComponent<hf::Camera>();
                                 auto* hud = s.CreateGameObject("HUD");
                                 hud->AddComponent<hf::Canvas>();
                                 manager = s.CreateGameObject("PointerManager")->AddComponent<PointerManager>();
                                 manager->enemyIcon = PointerIcon::MakeTemplate("EnemyIcon", {1.f, 0.f, 0.f, 1.f}, 44.f);
                                 manager->itemIcon = PointerIcon::MakeTemplate("ItemIcon", {1.f, 0.8f, 0.2f, 1.f}, 44.f);
                                 manager->_pointerHook = hud;
                                 manager->_player = s.CreateGameObject("Player");
                             }});
        rt.scenes().LoadScene("Field");
        // A frame of no length. The scene and manager pointers are set by the builder registered
        // above and used on the next line, so the builder must have run by the end of this call.
        rt.Frame(0.f);
        manager->Construct(scene->FindObjectOfType<ObjectPool>());
        // Indices below 200 are zombies and the rest are items. RawPointers uses the same split,
        // which keeps the two sides on the same points.
        for (int i = 0; i < kZombies + kItems; ++i) {
            auto* o = scene->CreateGameObject("Target");
            o->transform().localPosition = Spot(i, 0.f);
            auto* pointer = o->AddComponent<Target>();
            if (i < kZombies) {
                manager->AddToEnemyList(pointer);
                zombies.push_back(&o->transform());
            } else {
                manager->AddToWeaponItemList(pointer);
                items.push_back(&o->transform());
            }
        }
    }
    // Moves the zombies only. The items stay at their places for time 0, and the raw points are
    // filled to match.
    void Move(float t) {
        for (std::size_t i = 0; i < zombies.size(); ++i) zombies[i]->localPosition = Spot(static_cast<int>(i), t);
    }
};

// The bare sums: what any pointer update has to do for these points, with nothing else around.
struct RawPointers {
    struct Icon {
        float x, y, angle;
    };
    std::array<glm::vec3, kZombies + kItems> points{};
    std::array<float, kZombies> distance{};
    // Indices into points, sorted in place of the points themselves.
    std::array<int, kZombies> order{};
    std::array<Icon, kZombies + kItems> icons{};

    void Update(const hf::Camera& camera, glm::vec3 player) {
        // The margin h is half the 44 unit icon size, so a clamped icon stays wholly on the
        // screen.
        constexpr float W = hf::Canvas::kReferenceWidth, H = hf::Canvas::kReferenceHeight, h = 22.f;
        const glm::mat3 toLocal = glm::mat3_cast(glm::inverse(camera.transform().rotation()));
        const glm::vec3 eye = camera.transform().position();
        const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
        // The field of view is vertical, so the horizontal scale also takes in the aspect ratio W
        // / H.
        const float sx = 1.f / (tanHalf * W / H), sy = 1.f / tanHalf;
        for (int i = 0; i < kZombies; ++i) {
            distance[i] = glm::distance(player, points[i]);
            order[i] = i;
        }
        std::sort(order.begin(), order.end(), [&](int a, int b) { return distance[a] < distance[b]; });
        const auto place = [&](int i) {
            const glm::vec3 local = toLocal * (points[i] - eye);
            // Keeps the divisions below finite for a point level with the eye.
            const float depth = std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
            float x = (local.x * sx / depth + 1.f) * 0.5f * W, y = (1.f - local.y * sy / depth) * 0.5f * H;
            // Behind the eye the negative depth mirrors the projection. Flipping x puts the point
            // back on its own side, and y goes to the top edge if the point is higher than the
            // eye, otherwise to the bottom.
            if (local.z < 0.f) {
                x = W - x;
                y = points[i].y > eye.y ? 0.f : H;
            }
            const float cx = std::clamp(x, h, W - h), cy = std::clamp(y, h, H - h);
            // The angle runs from the clamped place towards the true one, with y growing
            // downwards. A point straight above the screen at y = -78 is held at 22, so the offset
            // is -100 and the angle is -90 degrees. A point inside the margins has no offset and
            // gets 0.
            icons[i] = {cx, cy, std::atan2(y - cy, x - cx)};
        };
        // All zombies are sorted but only the nearest EnemiesPlaced get an icon, so that count
        // must not exceed kZombies.
        for (int k = 0; k < static_cast<int>(PointerManager::EnemiesPlaced); ++k) place(order[k]);
        for (int i = kZombies; i < kZombies + kItems; ++i) place(i);
    }
};

void PointerUpdate(benchmark::State& state) {
    Field field;
    RawPointers raw;
    const hf::Camera* camera = hf::Camera::main();
    if (!camera) {
        state.SkipWithError("no camera");
        return;
    }
    float t = 0.f;
    for (int i = 0; i < 30; ++i) field.rt.Frame(kFrame);  // icons taken and their tweens settled
    double gameSeconds = 0.0, rawSeconds = 0.0;
    for (auto _ : state) {
        t += kFrame;
        field.Move(t);
        // Filled before the clock starts, so neither side pays for working out the positions.
        for (int i = 0; i < kZombies + kItems; ++i) raw.points[static_cast<std::size_t>(i)] = Spot(i, i < kZombies ? t : 0.f);
        const Clock::time_point start = Clock::now();
        // The game's side is a whole runtime frame, so it includes the tweens and everything else
        // the scene updates, not the pointer manager alone.
        field.rt.Frame(kFrame);
        const Clock::time_point mid = Clock::now();
        // The Player object is given no position of its own, so the origin stands for it here.
        raw.Update(*camera, glm::vec3(0.f));
        benchmark::DoNotOptimize(raw.icons);
        const Clock::time_point end = Clock::now();
        const double game = std::chrono::duration<double>(mid - start).count();
        gameSeconds += game;
        rawSeconds += std::chrono::duration<double>(end - mid).count();
        // Only the game's part is reported as the iteration's time. The moving and the raw sums
        // stay out of it.
        state.SetIterationTime(game);
    }
    const auto n = static_cast<double>(state.iterations());
    if (n > 0) {
        state.counters["of_60Hz_frame"] = gameSeconds * 1000.0 / n / kFrameBudgetMs;
        state.counters["raw_us"] = rawSeconds * 1e6 / n;
        state.counters["vs_raw"] = gameSeconds / rawSeconds;
    }
    // The number of icons in use at the end, which tells whether both lists were really being
    // served.
    state.counters["icons"] = static_cast<double>(field.manager->enemyPointers().size() + field.manager->itemPointers().size());
}
BENCHMARK(PointerUpdate)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(2.0);

}  // namespace
