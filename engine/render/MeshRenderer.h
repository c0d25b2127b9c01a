#pragma once
// Draws one of the built-in unit primitives, sized by its object's transform scale.
//   Box       1 x 1 x 1 m cube
//   Sphere    1 m diameter
//   Capsule   1 m wide, 2 m tall (hemispheres of radius 0.5 on a 1 m cylinder), along Y
//   Cylinder  1 m diameter, 2 m tall, along Y
//   Cone      1 m base diameter at y = -0.5, apex at y = +0.5
//   Plane     10 x 10 m in XZ, facing +Y, single sided
//   Wedge     1 x 1 x 1 m triangular prism: a 1 m wide base at y = -0.5, its ridge at y = +0.5
//             along Z; a gable roof with straight eaves and a closed underside
// All are centred on the object's origin.
#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace hf {

enum class PrimitiveMesh { Box, Sphere, Capsule, Cylinder, Cone, Plane, Wedge };

// Extent of the unit primitive along each axis, m.
glm::vec3 PrimitiveSize(PrimitiveMesh mesh);

// Per-renderer overrides of the shared material. An empty block changes nothing; renderers are
// drawn instanced either way, so a block never splits a batch.
struct MaterialPropertyBlock {
    std::optional<Color> color;
};

class MeshRenderer final : public Component {
public:
    ~MeshRenderer() override;

    PrimitiveMesh mesh = PrimitiveMesh::Box;
    Color color{0.8f, 0.8f, 0.8f, 1.f};  // alpha below 1 draws it see-through
    bool outline = false;                // a highlight rim around the silhouette
    Color outlineColor{1.f, 0.85f, 0.2f, 1.f};
    bool castShadows = true;
    bool unlit = false;  // its own colour in any light: bars and marks that must read at a glance

    void SetPropertyBlock(MaterialPropertyBlock block) { propertyBlock_ = std::move(block); }
    const std::optional<MaterialPropertyBlock>& propertyBlock() const { return propertyBlock_; }
    // The colour drawn: the block's when it sets one.
    Color drawColor() const { return propertyBlock_ && propertyBlock_->color ? *propertyBlock_->color : color; }

    // Every enabled renderer of a live scene, in the order they were enabled.
    static const std::vector<MeshRenderer*>& All();

private:
    void OnEnable() override;
    void OnDisable() override;
    std::optional<MaterialPropertyBlock> propertyBlock_;
};

}  // namespace hf
