/*
 * Registers the tween system before the first frame, then hands out objects from the scene while
 * the caller decides how far time moves.
 */
#pragma once
// A run with a tween system and one empty scene, stepped by hand.
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenSystem.h"

#include <glm/glm.hpp>

struct TweenWorld {
    hf::Runtime rt;
    hf::TweenSystem tweens;
    hf::Scene* scene = nullptr;
    TweenWorld() {
        rt.AddSystem(&tweens);
        rt.scenes().Register("T", {[](hf::Scene&) {}});
        rt.scenes().LoadScene("T");
        // A frame of zero length comes before the active scene is fetched, and it uses up no tween
        // time.
        rt.Frame(0.f);
        scene = rt.scenes().ActiveScene();
    }
    hf::GameObject* Object(glm::vec3 at = glm::vec3(0.f)) {
        auto* o = scene->CreateGameObject("Target");
        o->transform().localPosition = at;
        return o;
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) rt.Frame(dt);
    }
};
