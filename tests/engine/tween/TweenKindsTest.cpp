/*
 * Checks the curves of the eases and the tweens that rotate, scale, fill, fade and move. Each
 * tween is started on an object in a small test world, frames are run, and the value is read from
 * the object at known moments and compared with one worked out from the ease. Rotations are
 * compared by the angle between them, since different numbers can mean the same rotation. The last
 * test destroys a component halfway to see which tweens end with it.
 */
#include "engine/core/Runtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/tween/TweenWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The dot product of two unit quaternions is the cosine of half the angle between them: for a
// quarter turn it is 0.7071, whose arc cosine is 45 degrees, doubled to 90. The absolute value
// makes q and -q count as the same rotation, and the limit of 1 keeps a rounding excess from
// turning acos into NaN.
float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    const float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return glm::degrees(2.f * std::acos(std::min(1.f, d)));
}

TEST(Ease, CurvesRunFromZeroToOneAndBendAsNamed) {
    // Goes through the enumerators by number up to OutElastic, so an ease added after that one
    // would not be visited.
    for (int e = 0; e <= static_cast<int>(hf::Ease::OutElastic); ++e) {
        EXPECT_NEAR(hf::Evaluate(static_cast<hf::Ease>(e), 0.f), 0.f, 1e-6f) << e;
        EXPECT_NEAR(hf::Evaluate(static_cast<hf::Ease>(e), 1.f), 1.f, 1e-6f) << e;
    }
    // InCubic at 0.5 is 0.5 cubed, 0.125, and OutCubic is its mirror, 0.875. InOutCubic at 0.25 is
    // 4 times 0.25 cubed, 0.0625. OutElastic passes 1 early and then swings below it, hence 1.25
    // at 0.1 and 0.91 at 0.25.
    struct {
        hf::Ease ease;
        float t, want;
    } cases[] = {{hf::Ease::InCubic, 0.5f, 0.125f},      {hf::Ease::OutCubic, 0.5f, 0.875f},
                 {hf::Ease::InOutCubic, 0.25f, 0.0625f}, {hf::Ease::InOutCubic, 0.75f, 0.9375f},
                 {hf::Ease::OutElastic, 0.1f, 1.25f},    {hf::Ease::OutElastic, 0.25f, 0.911612f}};
    for (auto [ease, t, want] : cases) EXPECT_NEAR(hf::Evaluate(ease, t), want, 1e-5f) << static_cast<int>(ease) << " at " << t;
}

TEST(TweenRotate, TakesTheShortWayRoundToItsGoal) {
    using hf::Transform;
    // One turn with its expected halfway and final rotation; halfway tells the short way from the
    // long one, since both end alike. From 10 to 350 the short way is back by 20, so halfway is 0
    // and not 180. In the world case the parent's 90 is the start, the goal of -60 lies 150 away,
    // and halfway is 15.
    struct Case {
        const char* name;
        glm::vec3 parent, start;  // Euler degrees: the parent's rotation, the target's local one
        std::function<hf::Tween(Transform&)> make;
        bool world;             // the goal and the checks are world rotations, else local ones
        glm::vec3 atHalf, atEnd;  // Euler degrees
    } cases[] = {
        {"local yaw across 0", {0, 0, 0}, {0, 10, 0},
         [](Transform& t) { return hf::Tweens::RotateLocal(t, glm::vec3(0, 350, 0), 1.f, {.ease = hf::Ease::Linear}); },
         false, {0, 0, 0}, {0, 350, 0}},
        {"local yaw across 180 in a turned parent", {0, 90, 0}, {0, 170, 0},
         [](Transform& t) { return hf::Tweens::RotateLocal(t, glm::vec3(0, -170, 0), 1.f, {.ease = hf::Ease::Linear}); },
         false, {0, 180, 0}, {0, 190, 0}},
        {"local roll of three quarters goes back a quarter", {0, 0, 0}, {0, 0, 0},
         [](Transform& t) { return hf::Tweens::RotateLocal(t, glm::vec3(0, 0, 270), 1.f, {.ease = hf::Ease::Linear}); },
         false, {0, 0, -45}, {0, 0, -90}},
        {"local goal given as the negated quaternion", {0, 0, 0}, {0, 0, 0},
         [](Transform& t) {
             // The negated quaternion is the same rotation, but blending straight towards it would
             // take the long way, through -135 degrees at halfway instead of 45.
             return hf::Tweens::RotateLocal(t, -Transform::FromEuler({0, 90, 0}), 1.f, {.ease = hf::Ease::Linear});
         },
         false, {0, 45, 0}, {0, 90, 0}},
        {"world yaw under a turned parent", {0, 90, 0}, {0, 0, 0},
         [](Transform& t) { return hf::Tweens::Rotate(t, glm::vec3(0, -60, 0), 1.f, {.ease = hf::Ease::Linear}); },
         true, {0, 15, 0}, {0, -60, 0}},
    };
    for (const Case& c : cases) {
        TweenWorld w;
        auto* parent = w.Object();
        parent->transform().SetLocalEulerAngles(c.parent);
        auto* o = w.scene->CreateGameObject("Turner", &parent->transform());
        o->transform().SetLocalEulerAngles(c.start);
        // Reads the rotation in the space the goal was given in; under a turned parent the two
        // differ.
        auto read = [&] { return c.world ? o->transform().rotation() : o->transform().localRotation; };
        c.make(o->transform());
        // Five frames of a tenth of a second each, half of the one-second tween.
        w.Frames(5);
        EXPECT_LT(DegreesBetween(read(), Transform::FromEuler(c.atHalf)), 0.01f) << c.name;
        w.Frames(5);
        EXPECT_LT(DegreesBetween(read(), Transform::FromEuler(c.atEnd)), 0.01f) << c.name;
        // DegreesBetween normalizes what it is given and would hide a quaternion whose length
        // drifted, so the length is checked apart.
        EXPECT_NEAR(glm::length(o->transform().localRotation), 1.f, 1e-5f) << c.name;
    }
}

TEST(TweenValues, ScaleFillAndFadeFollowTheirEases) {
    TweenWorld w;
    auto* o = w.Object();
    auto* image = o->AddComponent<hf::Image>();
    auto* group = o->AddComponent<hf::CanvasGroup>();
    group->alpha = 0.f;
    hf::Tweens::Scale(o->transform(), {3.f, 2.f, 1.f}, 1.f, {.ease = hf::Ease::InQuad});
    hf::Tweens::Fill(*image, 0.f, 1.f, {.ease = hf::Ease::OutQuad});
    hf::Tweens::Fade(*group, 1.f, 1.f, {.ease = hf::Ease::InOutCubic});
    // At 0.3 s InQuad gives 0.09, so scale x is 1 + 2 × 0.09 = 1.18. OutQuad gives 1 - 0.7 × 0.7 =
    // 0.51, which takes the fill from 1 down to 0.49. InOutCubic gives 4 × 0.027 = 0.108.
    struct {
        const char* what;
        std::function<float()> read;
        float at3, at5, atEnd;  // after 0.3 s, 0.5 s and the whole second
    } cases[] = {
        {"scale x", [&] { return o->transform().localScale.x; }, 1.18f, 1.5f, 3.f},
        {"scale y", [&] { return o->transform().localScale.y; }, 1.09f, 1.25f, 2.f},
        {"scale z", [&] { return o->transform().localScale.z; }, 1.f, 1.f, 1.f},
        {"fill", [&] { return image->fillAmount; }, 0.49f, 0.25f, 0.f},
        {"alpha", [&] { return group->alpha; }, 0.108f, 0.5f, 1.f},
    };
    w.Frames(3);
    for (auto& c : cases) EXPECT_NEAR(c.read(), c.at3, 1e-4f) << c.what;
    w.Frames(2);
    for (auto& c : cases) EXPECT_NEAR(c.read(), c.at5, 1e-4f) << c.what;
    w.Frames(5);
    for (auto& c : cases) EXPECT_NEAR(c.read(), c.atEnd, 1e-5f) << c.what;
}

TEST(TweenValues, FillAndFadeStayWithinZeroAndOneWhereScaleOvershoots) {
    TweenWorld w;
    auto* o = w.Object();
    auto* image = o->AddComponent<hf::Image>();
    auto* group = o->AddComponent<hf::CanvasGroup>();
    image->fillAmount = 0.f;
    group->alpha = 0.f;
    const hf::TweenOptions elastic{.ease = hf::Ease::OutElastic};
    hf::Tweens::Fill(*image, 1.f, 1.f, elastic);
    hf::Tweens::Fade(*group, 1.f, 1.f, elastic);
    hf::Tweens::Scale(o->transform(), 2.f, 1.f, elastic);
    // The highest value seen on the way is kept, because the final value alone would not show an
    // overshoot.
    float fill = 0.f, alpha = 0.f, scale = 0.f;
    // Twenty steps of 0.05 s cover the second and land on 0.1 s, where the ease is 1.25 and the
    // scale from 1 to 2 reaches 2.25, above the 2.2 asked for below.
    for (int i = 0; i < 20; ++i) {
        w.rt.Frame(0.05f);
        fill = std::max(fill, image->fillAmount);
        alpha = std::max(alpha, group->alpha);
        scale = std::max(scale, o->transform().localScale.x);
    }
    EXPECT_EQ(fill, 1.f);
    EXPECT_EQ(alpha, 1.f);
    EXPECT_GT(scale, 2.2f) << "the ease itself swings past the goal";
    // Despite the swing, the last step must set the goal itself, exactly and not nearly.
    EXPECT_EQ(o->transform().localScale, glm::vec3(2.f));
}

TEST(TweenValues, EndsSilentlyWithItsComponentWhileTheObjectLives) {
    TweenWorld w;
    auto* o = w.Object();
    auto* image = o->AddComponent<hf::Image>();
    int completed = 0;
    auto fill = hf::Tweens::Fill(*image, 0.f, 1.f, {.onComplete = [&] { ++completed; }});
    // Runs on the transform and not on the image, so it has to outlast the image's removal.
    auto move = hf::Tweens::MoveLocal(o->transform(), {1.f, 0.f, 0.f}, 1.f);
    w.Frames(2);
    // Removes just the component; the object and its transform stay.
    hf::Destroy(image);
    // With the two frames before, these make 1.2 s, past the end of both one-second tweens, so the
    // fill would have completed by now if it still ran.
    w.Frames(10);
    EXPECT_FALSE(fill.IsActive());
    // Killing a tween that has already ended must not bring its onComplete after all, even with
    // true passed.
    fill.Kill(true);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(o->transform().localPosition.x, 1.f) << "the object's own tweens go on";
}

}  // namespace
