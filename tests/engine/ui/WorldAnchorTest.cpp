// World anchors place widgets over projected points with no window: the simulator relies on it.
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldAnchor.h"

#include <gtest/gtest.h>

using namespace hf;

TEST(WorldAnchor, FollowsTheProjectedPointAndHidesBehindOrFarAway) {
    Runtime runtime;
    Scene& scene = runtime.scenes().Persistent();
    GameObject* camObject = scene.CreateGameObject("Main Camera");
    camObject->tag = "MainCamera";
    Camera* camera = camObject->AddComponent<Camera>();
    GameObject* zombie = scene.CreateGameObject("Zombie");
    zombie->transform().localPosition = {2.f, 0.f, 10.f};

    GameObject* canvasObject = scene.CreateGameObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    // Inside an offset panel, so the placement has to account for the parent's rectangle.
    auto* hud = scene.CreateGameObject("Hud", &canvasObject->transform())->AddComponent<Image>();
    hud->Place({0.f, 1.f}, {300.f, -200.f}, {400.f, 300.f});
    auto* bar = scene.CreateGameObject("HealthBar", &hud->transform())->AddComponent<Button>();
    bar->id = "Zombie.healthBar";
    bar->layout.sizeDelta = {80.f, 10.f};
    bar->layout.pivot = {0.5f, 0.f};  // sits on the point
    auto* fill = scene.CreateGameObject("Fill", &bar->transform())->AddComponent<Image>();
    fill->Stretch();
    auto* anchor = bar->gameObject().AddComponent<WorldAnchor>();
    anchor->target = zombie;
    anchor->offset = {0.f, 2.f, 0.f};
    anchor->screenOffset = {0.f, 6.f};
    anchor->maxDistance = 20.f;

    EXPECT_FALSE(bar->visible()) << "hidden until it has been placed";
    runtime.Frame(1.f / 60.f);
    const glm::vec3 head = camera->WorldToScreenPoint({2.f, 2.f, 10.f});
    ASSERT_TRUE(anchor->isShown());
    EXPECT_NEAR(anchor->screenPoint().x, head.x, 1e-3f);
    EXPECT_NEAR(anchor->screenPoint().y, head.y, 1e-3f);
    const UiRect r = bar->Rect();
    EXPECT_NEAR(r.x + r.w * 0.5f, head.x, 1e-3f);
    EXPECT_NEAR(r.y + r.h, head.y - 6.f, 1e-3f) << "bottom edge 6 units above the head";
    EXPECT_TRUE(bar->visible());
    EXPECT_TRUE(fill->visible());
    EXPECT_EQ(UiSystem::HitTest(runtime.scenes(), {head.x, head.y - 10.f}), bar);

    // Turned away: the zombie is behind the camera. Then facing it again but too far away.
    struct {
        glm::vec3 cameraEuler, zombieAt;
        bool shown;
    } cases[] = {
        {{0.f, 180.f, 0.f}, {2.f, 0.f, 10.f}, false},
        {{0.f, 0.f, 0.f}, {2.f, 0.f, 30.f}, false},
        {{0.f, 0.f, 0.f}, {-3.f, 1.f, 15.f}, true},
    };
    for (auto [euler, at, shown] : cases) {
        camObject->transform().SetEulerAngles(euler);
        zombie->transform().localPosition = at;
        runtime.Frame(1.f / 60.f);
        EXPECT_EQ(anchor->isShown(), shown) << at.z;
        EXPECT_EQ(bar->visible(), shown) << at.z;
        EXPECT_EQ(fill->visible(), shown) << "the subtree goes with it";
        EXPECT_EQ(bar->Click(), shown) << "a hidden bar takes no clicks";
    }
    const auto info = UiSystem::Describe(runtime.scenes());
    ASSERT_EQ(info.size(), 1u);
    EXPECT_TRUE(info[0].visible);

    // The target gone hides it: destruction lands at the end of a frame, the next frame sees it.
    scene.Destroy(zombie);
    runtime.Frame(1.f / 60.f);
    runtime.Frame(1.f / 60.f);
    EXPECT_FALSE(bar->visible());
    // A disabled anchor stops deciding.
    anchor->SetEnabled(false);
    EXPECT_TRUE(bar->visible());
}
