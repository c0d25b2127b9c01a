#pragma once
// The sun's shadows on level ground as a texture seen from above, which the ground's shader reads
// with one filtered fetch instead of comparing depths in the shadow map. What stands still is
// drawn into it once, and again when the sun has moved by a step, the view has gone on to other
// ground or what stands has changed; each frame a copy of that takes what moves. Casters are
// flattened along the light onto the ground's height, which is exact for level ground.
#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace hf {

class GroundLightMap {
public:
    // Needs a current GL 3.3 core context; `texels` along a side. False if it cannot be made.
    bool Init(int texels);
    void Shutdown();

    // Places the map for this frame over the ground at `groundY`, mostly ahead of a view from
    // `eye` along `forward`. False when the light is too low for flat shadows; then nothing else
    // is to be called this frame.
    bool Place(const glm::vec3& lightDirection, const glm::vec3& eye, const glm::vec3& forward, float groundY);
    // Whether what was drawn still fits the light and the region; Invalidate when what stands has
    // changed.
    bool baked() const { return baked_; }
    void Invalidate() { baked_ = false; }
    // Whether an object within `radius` of `centre` can throw a shadow into the region.
    bool Reaches(const glm::vec3& centre, float radius) const;

    // Binds the map and the flattening program for drawing what stands: instances drawn between
    // BeginBake and EndBake.
    void BeginBake() const;
    void EndBake();
    // Marks where a moving caster's shadow can fall this frame, before BeginFrame.
    void AddMoving(const glm::vec3& centre, float radius);
    // Starts this frame's copy of what stands, for drawing what moves into it: only where moving
    // shadows fell last frame or can fall now is it copied again.
    void BeginFrame();

    // Model-to-clip for the casters is in `uViewProj` of the program bound by the two Begins.
    GLuint texture() const { return frameTexture_; }
    // Texture coordinates of a world point: (x, z) * scale + offset, as (scale, offset x, offset z).
    glm::vec3 lookup() const;

private:
    // Texels [min, max) of the map.
    struct Rect {
        glm::ivec2 min{0}, max{0};
        bool empty() const { return min.x >= max.x || min.y >= max.y; }
    };
    glm::mat4 CastMatrix() const;
    // Where the shadow of what lies within `radius` of `centre` can fall, m, as (min, max) of x and z.
    void Fall(const glm::vec3& centre, float radius, glm::vec2& low, glm::vec2& high) const;
    Rect movingNow_, movingBefore_;
    bool copyAll_ = true;
    GLuint program_ = 0, bakedFbo_ = 0, bakedTexture_ = 0, frameFbo_ = 0, frameTexture_ = 0;
    GLint viewProj_ = -1;
    int texels_ = 0;
    glm::vec3 light_{0.f, -1.f, 0.f}, bakedLight_{0.f};
    glm::vec2 origin_{0.f}, bakedOrigin_{0.f};  // the region's corner of least x and z
    float groundY_ = 0.f, bakedGroundY_ = 0.f;
    bool baked_ = false;
};

}  // namespace hf
