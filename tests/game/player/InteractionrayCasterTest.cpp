/*
 * Puts a recording crate in front of the camera, moves it away and back, and compares what it was
 * told with how often onNoInteractible was raised.
 */
#include "engine/physics/BoxCollider.h"
#include "game/player/IRaycastTarget.h"
#include "game/player/InteractionrayCaster.h"
#include "tests/game/player/PlayerWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Crate final : hf::Component, IRaycastTarget {
    std::vector<bool> told;
    void OnRaycastHit(bool isHit) override { told.push_back(isHit); }
};

TEST(InteractionrayCaster, TellsTheLookedAtObjectEveryFrameAndWhenTheLookLeaves) {
    playertest::PlayerWorld w;
    w.Frames(1);
    int nothing = 0;
    // Declared after the counter its callback captures, so it is destroyed first.
    hf::Subscription s = InteractionrayCaster::onNoInteractible.Subscribe([&] { ++nothing; });
    auto* o = w.scene->CreateGameObject("Crate");
    o->transform().localPosition = {0.f, 1.6f, 2.f};  // ahead of the camera, past the player's body
    o->AddComponent<hf::BoxCollider>();
    auto* crate = o->AddComponent<Crate>();
    // Repeated after each move made by hand, so that the next frame's ray meets the collider in
    // its new place.
    w.physics.SyncTransforms();
    w.Frames(3);
    EXPECT_EQ(crate->told, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(nothing, 0);

    o->transform().localPosition.x = 4.f;
    w.physics.SyncTransforms();
    w.Frames(2);
    // Three hits and two misses: the misses come as a pair, not one for each frame the crate stays
    // out of view.
    EXPECT_EQ(crate->told.size(), 5u);
    EXPECT_FALSE(crate->told[3]) << "told it is no longer looked at (as the last and the current object)";
    EXPECT_FALSE(crate->told[4]);
    EXPECT_EQ(nothing, 2);

    o->transform().localPosition.x = 0.f;
    w.physics.SyncTransforms();
    // The crate is back in view, so only the held object can explain that it hears nothing.
    w.Find<InteractionrayCaster>()->Taken(true);  // an object is held: the ray is off
    w.Frames(2);
    EXPECT_EQ(crate->told.size(), 5u);
    w.Find<InteractionrayCaster>()->Taken(false);
    w.Frames(1);
    EXPECT_EQ(crate->told.back(), true);
}

}  // namespace
