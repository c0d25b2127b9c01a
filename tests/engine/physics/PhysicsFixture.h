/*
 * Gives physics tests a loaded scene and short ways to fill it. SetUp loads the scene and runs a
 * frame of zero length before it takes the scene pointer, so tests can create objects at once and
 * call Step when time has to pass.
 */
#pragma once
// A live, empty scene in a runtime with a physics world; Step() runs exactly one fixed step.
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace hf::test {

class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rt.AddSystem(&world);
        rt.scenes().Register("Physics", {[](Scene&) {}});
        rt.scenes().LoadScene("Physics");
        rt.Frame(0.f);
        scene = rt.scenes().ActiveScene();
    }

    void Step(int steps = 1) {
        // A frame exactly as long as the fixed step.
        for (int i = 0; i < steps; ++i) rt.Frame(Time::Current().fixedDeltaTime);
    }

    GameObject* Object(const std::string& name, const glm::vec3& position, Transform* parent = nullptr) {
        GameObject* go = scene->CreateGameObject(name, parent);
        go->transform().localPosition = position;
        return go;
    }

    template <typename T>
    T* Make(const std::string& name, const glm::vec3& position) {
        // The object is placed before the component is added, so the component starts out at its
        // final position.
        return Object(name, position)->AddComponent<T>();
    }

    Runtime rt;
    PhysicsWorld world;
    Scene* scene = nullptr;
};

}  // namespace hf::test
