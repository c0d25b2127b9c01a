/*
 * Checks that the CrosshairProbe's view matches the ray through the middle of the camera's screen
 * whenever it is asked. Turner, on the same object as the probe, moves the camera in the fixed and
 * late updates and records pairs of rays in Update. The test compares those pairs after each frame
 * and also asks for the view between frames, when the late update has just turned the camera.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/CrosshairProbe.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

hf::Ray CentreOf(const hf::Camera& camera) {
    return camera.ScreenPointToRay({hf::Canvas::kReferenceWidth * 0.5f, hf::Canvas::kReferenceHeight * 0.5f});
}

// Aims twice in every update, as the trigger and the body's turn do, noting what the camera's
// centre is then; the camera drops a little in the fixed update, as it falls at death, and turns
// in the late update, as the camera rig turns it.
struct Turner final : hf::Component {
    CrosshairProbe* probe = nullptr;
    hf::Camera* camera = nullptr;
    float yaw = 0.f;
    std::vector<std::pair<hf::Ray, hf::Ray>> seen;  // the probe's, the camera's
    // When a fixed step runs it comes before Update, so a view kept from before it would start
    // 0.01 too high.
    void FixedUpdate() override { camera->transform().localPosition.y -= 0.01f; }
    void Update() override {
        // A null view records nothing, which the count of two per frame in the test then catches.
        for (int i = 0; i < 2; ++i)
            if (const CrosshairView* view = probe->View()) seen.emplace_back(view->ray, CentreOf(*camera));
    }
    void LateUpdate() override {
        yaw += 10.f;
        camera->transform().SetEulerAngles({5.f, yaw, 0.f});
    }
};

// Exact equality is meant: both rays come from the same camera pose, so any difference shows a
// stale view.
void ExpectSame(const hf::Ray& a, const hf::Ray& b, const char* when) {
    EXPECT_EQ(a.origin, b.origin) << when;
    EXPECT_EQ(a.direction, b.direction) << when;
}

TEST(CrosshairProbe, EveryAimOfAFrameSharesTheViewTheCameraHasThenAndFollowsItAfterward) {
    hf::Runtime rt;
    Turner* turner = nullptr;
    rt.scenes().Register("S", {[&](hf::Scene& s) {
        auto* view = s.CreateGameObject("MainCamera");
        view->tag = "MainCamera";
        view->transform().localPosition = {1.f, 1.7f, -3.f};
        auto* aimer = s.CreateGameObject("Player");
        auto* probe = aimer->AddComponent<CrosshairProbe>();
        turner = aimer->AddComponent<Turner>();
        // Wired by hand inside the scene callback, before the first frame calls Turner's updates.
        turner->probe = probe;
        turner->camera = view->AddComponent<hf::Camera>();
    }});
    rt.scenes().LoadScene("S");
    rt.Frame(1.f / 60.f);
    CrosshairProbe& probe = *turner->probe;
    hf::Camera& camera = *turner->camera;
    for (int frame = 0; frame < 3; ++frame) {
        // The camera has turned 10 degrees since the last Update, so the view used there would
        // already be wrong here.
        ExpectSame(probe.View()->ray, CentreOf(camera), "between frames, after the late update turned the camera");
        turner->seen.clear();
        rt.Frame(1.f / 60.f);
        ASSERT_EQ(turner->seen.size(), 2u);
        for (const auto& [shared, now] : turner->seen) ExpectSame(shared, now, "within the frame");
    }

    camera.transform().SetPosition({4.f, 2.f, 0.f});
    // Take reads the camera again after a move made outside the frame's own updates.
    probe.Take();
    ExpectSame(probe.View()->ray, CentreOf(camera), "moved by hand and taken again");
    EXPECT_EQ(probe.View()->eye, camera.transform().position());

    camera.gameObject().SetActive(false);
    rt.Frame(1.f / 60.f);
    EXPECT_EQ(probe.View(), nullptr) << "no camera, no crosshair";
}

}  // namespace
