// Opens a real window (a display, Xvfb, or SDL's offscreen driver when there is no display),
// renders a small scene and looks at the saved picture.
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/Light.h"
#include "engine/render/Flash.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace hf;

namespace {
// Rows run from the top and hold three bytes per pixel without padding. The pixels come from stb's
// allocator, so the pointer carries stbi_image_free as its deleter.
struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};
    // Drops the fraction and clamps to the picture, so a point just outside reads the border
    // pixel. In a 1280 pixel wide picture (1279.6, 5.2) becomes x 1279, y 5 and byte offset (5 *
    // 1280 + 1279) * 3 = 23037. The picture must hold at least one pixel, or the clamp bounds
    // cross.
    glm::vec3 At(glm::vec2 p) const {
        const int x = std::clamp(static_cast<int>(p.x), 0, width - 1), y = std::clamp(static_cast<int>(p.y), 0, height - 1);
        const unsigned char* px = data.get() + (static_cast<std::size_t>(y) * width + x) * 3;
        return glm::vec3(px[0], px[1], px[2]) / 255.f;
    }
};

// Asking for 3 channels makes stb convert whatever the file holds, which At relies on; the file's
// own channel count is received and ignored. A file that cannot be decoded leaves the data pointer
// null.
Picture Load(const std::string& path) {
    Picture p;
    int channels = 0;
    p.data.reset(stbi_load(path.c_str(), &p.width, &p.height, &channels, 3));
    return p;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a display, SDL's EGL offscreen driver still gives a real GL context.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (!window.Open("render test", 1280, 720)) GTEST_SKIP() << "no OpenGL 3.3 window can be opened here";
    }
    void TearDown() override { window.Close(); }
    std::string TempPng(const char* name) const {
        return (std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()) + ".png")).string();
    }
    MeshRenderer* Add(Scene& scene, PrimitiveMesh mesh, glm::vec3 position, glm::vec3 scale, Color color) {
        GameObject* o = scene.CreateGameObject("mesh");
        o->transform().localPosition = position;
        o->transform().localScale = scale;
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = mesh;
        r->color = color;
        return r;
    }
    DesktopWindow window;
};
}  // namespace

TEST_F(RenderTest, LitSceneWithGroundBoxShadowAndWidgets) {
    Runtime runtime;
    Scene& scene = runtime.scenes().Persistent();
    GameObject* camObject = scene.CreateGameObject("Main Camera");
    camObject->tag = "MainCamera";
    camObject->transform().localPosition = {0.f, 4.f, -9.f};
    camObject->transform().LookAt({0.f, 0.5f, 0.f});
    Camera* camera = camObject->AddComponent<Camera>();
    GameObject* sun = scene.CreateGameObject("Sun");
    sun->transform().SetRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(-1.f, -1.2f, 0.6f)), glm::vec3(0.f, 1.f, 0.f)));
    sun->AddComponent<Light>()->color = {1.f, 1.f, 1.f, 1.f};

    Add(scene, PrimitiveMesh::Plane, {0.f, 0.f, 0.f}, {10.f, 1.f, 10.f}, {0.2f, 0.7f, 0.2f, 1.f});
    Add(scene, PrimitiveMesh::Box, {0.f, 1.f, 0.f}, {2.f, 2.f, 2.f}, {0.9f, 0.1f, 0.1f, 1.f});
    const glm::vec3 sphereAt{4.f, 0.6f, 0.f};
    Add(scene, PrimitiveMesh::Sphere, sphereAt, glm::vec3(1.2f), {0.95f, 0.9f, 0.1f, 1.f});
    const glm::vec3 cylinderAt{-4.f, 1.f, 3.f};
    MeshRenderer* outlined = Add(scene, PrimitiveMesh::Cylinder, cylinderAt, {0.8f, 1.f, 0.8f}, {0.3f, 0.3f, 0.8f, 1.f});
    outlined->outline = true;
    outlined->outlineColor = {1.f, 0.f, 1.f, 1.f};
    const glm::vec3 unlitAt{2.5f, 0.4f, -3.f};
    const Color unlitColor{0.75f, 0.1f, 0.1f, 1.f};
    Add(scene, PrimitiveMesh::Box, unlitAt, glm::vec3(0.6f), unlitColor)->unlit = true;

    GameObject* canvasObject = scene.CreateGameObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    auto* panel = scene.CreateGameObject("Panel", &canvasObject->transform())->AddComponent<Panel>();
    panel->color = {0.f, 0.f, 1.f, 1.f};
    panel->Place({0.f, 1.f}, {110.f, -60.f}, {200.f, 100.f});  // top-left corner, 10..210 x 10..110
    auto* bar = scene.CreateGameObject("Bar", &canvasObject->transform())->AddComponent<Image>();
    bar->color = {1.f, 1.f, 1.f, 1.f};
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0.25f;
    bar->Place({1.f, 1.f}, {-210.f, -30.f}, {400.f, 40.f});  // top-right, x 870..1270, y 10..50

    runtime.Frame(1.f / 60.f);
    ASSERT_TRUE(window.PumpEvents());
    const std::string path = TempPng("render-test");
    ASSERT_TRUE(window.RenderScreenshot(path));
    const Picture pic = Load(path);
    std::filesystem::remove(path);
    ASSERT_EQ(pic.width, 1280);
    ASSERT_EQ(pic.height, 720);

    const auto near = [](glm::vec3 got, glm::vec3 want) { return glm::all(glm::lessThan(glm::abs(got - want), glm::vec3(0.04f))); };
    const glm::vec3 sky{RenderSettings::Current().skyColor.r, RenderSettings::Current().skyColor.g, RenderSettings::Current().skyColor.b};
    EXPECT_TRUE(near(pic.At({640.f, 5.f}), sky)) << "top centre is sky";
    const auto isRed = [](glm::vec3 c) { return c.r > 0.4f && c.g < 0.2f && c.b < 0.2f; };
    const auto isGreen = [](glm::vec3 c) { return c.g > 0.3f && c.g > c.r * 1.5f && c.g > c.b * 1.5f; };
    const glm::vec3 boxOnScreen = camera->WorldToScreenPoint({0.f, 1.f, 0.f});
    EXPECT_TRUE(isRed(pic.At(boxOnScreen))) << "box at the centre";
    EXPECT_TRUE(isGreen(pic.At({640.f, 710.f}))) << "ground at the bottom";

    // +X lies to the right, and the renderer agrees with the camera's projection.
    const glm::vec3 sphere = camera->WorldToScreenPoint(sphereAt);
    EXPECT_GT(sphere.x, 700.f);
    const glm::vec3 yellow = pic.At(sphere);
    EXPECT_TRUE(yellow.r > 0.5f && yellow.g > 0.5f && yellow.b < 0.3f) << yellow.r << "," << yellow.g << "," << yellow.b;

    // The box's shadow falls the way the light travels, towards -X and +Z, and darkens the ground.
    const glm::vec3 shadowed = pic.At(camera->WorldToScreenPoint({-2.f, 0.f, 1.f}));
    const glm::vec3 lit = pic.At(camera->WorldToScreenPoint({-2.f, 0.f, -2.5f}));
    EXPECT_TRUE(isGreen(lit));
    EXPECT_LT(shadowed.g, lit.g * 0.75f);

    // An unlit object keeps its colour where the sun and the ambient light would change it.
    EXPECT_TRUE(near(pic.At(camera->WorldToScreenPoint(unlitAt)), {unlitColor.r, unlitColor.g, unlitColor.b}));

    // A rim of the outline colour surrounds the highlighted cylinder.
    const glm::vec3 c = camera->WorldToScreenPoint(cylinderAt);
    int magenta = 0;
    for (int y = -80; y <= 80; ++y)
        for (int x = -60; x <= 60; ++x) {
            const glm::vec3 px = pic.At({c.x + x, c.y + y});
            magenta += px.r > 0.8f && px.b > 0.8f && px.g < 0.2f;
        }
    EXPECT_GT(magenta, 100);

    EXPECT_TRUE(near(pic.At({20.f, 20.f}), {0.f, 0.f, 1.f})) << "panel in the top-left corner";
    EXPECT_TRUE(near(pic.At({880.f, 30.f}), {1.f, 1.f, 1.f})) << "filled quarter of the bar";
    EXPECT_FALSE(near(pic.At({1100.f, 30.f}), {1.f, 1.f, 1.f})) << "unfilled rest of the bar";
}

TEST_F(RenderTest, NoCameraClearsToSky) {
    Runtime runtime;
    RenderSettings::Current().skyColor = {0.9f, 0.5f, 0.1f, 1.f};
    Add(runtime.scenes().Persistent(), PrimitiveMesh::Box, {0.f, 0.f, 5.f}, glm::vec3(3.f), {0.f, 0.f, 0.f, 1.f});
    ASSERT_TRUE(window.PumpEvents());
    const std::string path = TempPng("render-sky");
    ASSERT_TRUE(window.RenderScreenshot(path));
    const Picture pic = Load(path);
    std::filesystem::remove(path);
    for (glm::vec2 p : {glm::vec2{0.f, 0.f}, glm::vec2{640.f, 360.f}, glm::vec2{1279.f, 719.f}}) {
        const glm::vec3 got = pic.At(p);
        EXPECT_NEAR(got.r, 0.9f, 0.01f);
        EXPECT_NEAR(got.g, 0.5f, 0.01f);
        EXPECT_NEAR(got.b, 0.1f, 0.01f);
    }
}

TEST_F(RenderTest, ParticlesFlashAndTracerDrawOverTheSceneBehindNearerObjects) {
    Runtime runtime;
    Scene& scene = runtime.scenes().Persistent();
    GameObject* camObject = scene.CreateGameObject("Main Camera");
    camObject->tag = "MainCamera";
    Camera* camera = camObject->AddComponent<Camera>();
    // Still and long-lived, so the picture does not depend on the frame time.
    GameObject* hit = scene.CreateGameObject("Hit");
    hit->transform().localPosition = {-1.5f, 1.f, 8.f};
    auto* burst = hit->AddComponent<ParticleBurst>();
    burst->count = 3;
    burst->minSpeed = burst->maxSpeed = 0.f;
    burst->gravityModifier = 0.f;
    burst->minLifetime = burst->maxLifetime = 30.f;
    burst->minSize = burst->maxSize = 0.8f;
    burst->startColor = {0.9f, 0.f, 0.f, 1.f};
    burst->Play();
    GameObject* muzzle = scene.CreateGameObject("Muzzle");
    muzzle->transform().localPosition = {1.5f, 1.f, 8.f};
    auto* flash = muzzle->AddComponent<Flash>();
    flash->color = {1.f, 1.f, 0.f, 1.f};
    flash->size = 0.8f;
    flash->duration = 30.f;
    flash->Play();
    auto* tracer = scene.CreateGameObject("Tracer")->AddComponent<TrailRenderer>();
    tracer->startColor = tracer->endColor = {0.f, 1.f, 0.f, 1.f};
    tracer->startWidth = tracer->endWidth = 0.3f;
    tracer->fadeTime = 30.f;
    tracer->Show({-3.f, -1.f, 8.f}, {3.f, -1.f, 8.f});
    // A box between the camera and the tracer's right end.
    Add(scene, PrimitiveMesh::Box, glm::vec3(2.f, -1.f, 8.f) * 0.75f, glm::vec3(0.6f), {0.f, 0.f, 1.f, 1.f});
    GameObject* sun = scene.CreateGameObject("Sun");
    sun->transform().SetEulerAngles({30.f, 0.f, 0.f});  // forward and down, lighting the box's near face
    sun->AddComponent<Light>()->color = {1.f, 1.f, 1.f, 1.f};

    runtime.Frame(1.f / 60.f);
    ASSERT_TRUE(window.PumpEvents());
    const std::string path = TempPng("render-effects");
    ASSERT_TRUE(window.RenderScreenshot(path));
    const Picture pic = Load(path);
    std::filesystem::remove(path);
    const auto at = [&](glm::vec3 world) { return pic.At(camera->WorldToScreenPoint(world)); };

    const glm::vec3 particle = at({-1.5f, 1.f, 8.f});
    EXPECT_TRUE(particle.r > 0.8f && particle.g < 0.1f && particle.b < 0.1f) << particle.r << "," << particle.g;
    const glm::vec3 flashed = at({1.5f, 1.f, 8.f});
    EXPECT_TRUE(flashed.r > 0.9f && flashed.g > 0.9f && flashed.b < 0.1f);
    const glm::vec3 line = at({-1.f, -1.f, 8.f});
    EXPECT_TRUE(line.g > 0.9f && line.r < 0.1f && line.b < 0.1f) << "tracer";
    const glm::vec3 hidden = at({2.f, -1.f, 8.f});
    EXPECT_TRUE(hidden.b > 0.5f && hidden.g < 0.2f) << "the box in front hides the tracer " << hidden.g << "," << hidden.b;
    // Particles are round: the corner of the quad is cut away, sky shows there.
    const glm::vec3 sky{RenderSettings::Current().skyColor.r, RenderSettings::Current().skyColor.g, RenderSettings::Current().skyColor.b};
    const glm::vec3 corner = at({-1.5f - 0.38f, 1.f + 0.38f, 8.f});
    EXPECT_LT(glm::length(corner - sky), 0.05f);
    EXPECT_LT(glm::length(at({0.f, 0.f, 8.f}) - sky), 0.05f) << "between the effects";
    // Above and below the strip's width, the sky.
    EXPECT_LT(glm::length(at({-1.f, -1.3f, 8.f}) - sky), 0.05f);
}

// Shadows on the ground follow what moves: a box that stood for its first frames and then goes
// from place to place leaves no shadow behind, and throws one where it is now.
TEST_F(RenderTest, AShadowOnTheGroundMovesWithItsCaster) {
    Runtime runtime;
    Scene& scene = runtime.scenes().Persistent();
    GameObject* camObject = scene.CreateGameObject("Main Camera");
    camObject->tag = "MainCamera";
    camObject->transform().localPosition = {0.f, 9.f, -12.f};
    camObject->transform().LookAt({0.f, 0.f, 0.f});
    Camera* camera = camObject->AddComponent<Camera>();
    GameObject* sun = scene.CreateGameObject("Sun");
    sun->transform().SetRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(-1.f, -1.2f, 0.6f)), glm::vec3(0.f, 1.f, 0.f)));
    sun->AddComponent<Light>()->color = {1.f, 1.f, 1.f, 1.f};
    Add(scene, PrimitiveMesh::Plane, {0.f, 0.f, 0.f}, {10.f, 1.f, 10.f}, {0.2f, 0.7f, 0.2f, 1.f})->castShadows = false;
    MeshRenderer* box = Add(scene, PrimitiveMesh::Box, {-3.f, 1.f, 0.f}, {2.f, 2.f, 2.f}, {0.9f, 0.1f, 0.1f, 1.f});
    const auto frame = [&] {
        runtime.Frame(1.f / 60.f);
        return window.PumpEvents();
    };
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(frame());
        window.Render();
    }
    // The first move takes a box that stood; the second one that is moving already.
    const glm::vec3 places[] = {{-3.f, 1.f, 0.f}, {4.f, 1.f, 0.f}, {-4.f, 1.f, -5.f}};
    for (std::size_t i = 1; i < std::size(places); ++i) {
        box->transform().localPosition = places[i];
        ASSERT_TRUE(frame());
        const std::string path = TempPng("render-moved");
        ASSERT_TRUE(window.RenderScreenshot(path));
        const Picture pic = Load(path);
        std::filesystem::remove(path);
        // Just beyond the box's foot on the side away from the light.
        const auto shade = [&](glm::vec3 at) { return pic.At(camera->WorldToScreenPoint(at + glm::vec3(-2.f, -1.f, 1.f))); };
        const glm::vec3 open = pic.At(camera->WorldToScreenPoint({0.f, 0.f, -3.f}));
        EXPECT_GT(shade(places[i - 1]).g, open.g * 0.95f) << "no shadow where the box stood, move " << i;
        EXPECT_LT(shade(places[i]).g, open.g * 0.75f) << "a shadow where the box is, move " << i;
    }
}

// A slanted black box on white sky: smoothed edges take in-between greys along the silhouette,
// while the flat areas keep their exact colours, in the saved picture as on screen.
TEST_F(RenderTest, EdgesAreSmoothedAndFlatAreasKeepTheirColour) {
    // Software GL draws without smoothing unless asked.
    window.SetSmoothEdges(true);
    Runtime runtime;
    RenderSettings::Current().skyColor = {1.f, 1.f, 1.f, 1.f};
    Scene& scene = runtime.scenes().Persistent();
    GameObject* camObject = scene.CreateGameObject("Main Camera");
    camObject->tag = "MainCamera";
    camObject->AddComponent<Camera>();
    MeshRenderer* box = Add(scene, PrimitiveMesh::Box, {0.f, 0.f, 6.f}, glm::vec3(2.f), {0.f, 0.f, 0.f, 1.f});
    box->unlit = true;
    box->transform().SetEulerAngles({0.f, 0.f, 20.f});

    runtime.Frame(1.f / 60.f);
    ASSERT_TRUE(window.PumpEvents());
    const std::string path = TempPng("render-edges");
    ASSERT_TRUE(window.RenderScreenshot(path));
    const Picture pic = Load(path);
    std::filesystem::remove(path);
    int grey = 0, other = 0;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const glm::vec3 c = pic.At({x, y});
            const bool neutral = std::abs(c.r - c.g) < 0.02f && std::abs(c.g - c.b) < 0.02f;
            if (!neutral) ++other;
            else if (c.r > 0.02f && c.r < 0.98f) ++grey;
        }
    EXPECT_EQ(other, 0);
    // The box's outline is some 1,400 pixels long; smoothing greys one or two along it.
    EXPECT_GT(grey, 700);
    EXPECT_LT(grey, 6000);
    EXPECT_LT(glm::length(pic.At({640.f, 360.f})), 0.01f) << "the box's middle stays black";
    EXPECT_GT(pic.At({20.f, 20.f}).r, 0.99f) << "the sky stays white";
}
