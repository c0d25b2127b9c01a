/*
 * Checks when mesh renderers and lights enter and leave the per-type lists returned by All(). One
 * scene is built before it goes live and activated later, while the runtime's persistent scene is
 * live from the start. Both feed the same lists, so the counts at the end cover the two scenes
 * together.
 */
#include "engine/core/Runtime.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace hf;

namespace {
// Compares addresses only and never dereferences the pointer.
template <typename T>
bool Listed(const T* c) {
    const auto& all = T::All();
    return std::find(all.begin(), all.end(), c) != all.end();
}
}  // namespace

// The renderer draws exactly what these lists hold, so they must follow the object lifecycle.
TEST(RenderComponents, ListedOnlyWhileEnabledInALiveScene) {
    Runtime runtime;
    // Declared after the runtime, whose services and lists it uses, so it is destroyed first.
    Scene loading("Loading", &runtime.services(), &runtime.lists());  // built ahead, not yet live
    GameObject* early = loading.CreateGameObject("early");
    auto* earlyMesh = early->AddComponent<MeshRenderer>();
    auto* earlyLight = early->AddComponent<Light>();
    EXPECT_FALSE(Listed(earlyMesh));
    EXPECT_FALSE(Listed(earlyLight));
    loading.Activate();
    EXPECT_TRUE(Listed(earlyMesh));
    EXPECT_TRUE(Listed(earlyLight));

    GameObject* parent = runtime.scenes().Persistent().CreateGameObject("parent");
    GameObject* child = runtime.scenes().Persistent().CreateGameObject("child", &parent->transform());
    auto* mesh = child->AddComponent<MeshRenderer>();
    EXPECT_TRUE(Listed(mesh));
    parent->SetActive(false);
    EXPECT_FALSE(Listed(mesh)) << "hidden with its parent";
    parent->SetActive(true);
    mesh->SetEnabled(false);
    EXPECT_FALSE(Listed(mesh));
    mesh->SetEnabled(true);
    EXPECT_TRUE(Listed(mesh));
    Destroy(parent);
    // The frame carries out the destruction requested above.
    runtime.Frame(0.f);
    // Only the other scene's mesh is left. ASSERT stops the test here, because front() on an empty
    // list would be undefined.
    ASSERT_EQ(MeshRenderer::All().size(), 1u) << "destroyed with its parent";
    EXPECT_EQ(MeshRenderer::All().front(), earlyMesh);

    loading.DestroyAll();
    EXPECT_TRUE(MeshRenderer::All().empty());
    EXPECT_TRUE(Light::All().empty());
}
