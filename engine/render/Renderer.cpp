#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectGeometry.h"
#include "engine/render/GlDriver.h"
#include "engine/render/GroundLightMap.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderProgram.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace hf {
namespace {
constexpr int kMaxLights = 4;
// Texels along a side of the shadow map. A software rasteriser spends a millisecond a frame more
// on the larger one, and takes one filtered tap of it instead of four, at 2 of its 5 ms of lit
// fragments.
constexpr int kShadowMapSize = 2048;
constexpr int kSoftwareShadowMapSize = 1024;
// Outline width in pixels of a 720-pixel-tall view; it scales with the view.
constexpr float kOutlinePixels = 3.f;
// Casters this far up-light of the shadowed region still throw shadows into it, m.
constexpr float kShadowCasterReach = 100.f;
constexpr int kMeshCount = 7;
// Round primitives come in two levels of detail: the coarse one serves objects that cover
// few pixels, which spares a software rasteriser much of its geometry work.
constexpr std::array<int, 2> kDetailSegments{24, 16};
constexpr float kCoarseBelowPixels = 28.f;  // projected radius
// Texels along a side of the ground's light map.
constexpr int kLightMapTexels = 2048;
// An object that has kept its place this many frames counts as standing: its shadow on the
// ground is drawn into the light map once instead of every frame.
constexpr std::int64_t kSettleFrames = 60;
// Standing objects not yet in the light map are drawn every frame until this many have gathered.
constexpr std::size_t kBakeAfterSettled = 16;

// Both stages are compiled for each number of lights and for shadows from the shadow map, from
// the ground's light map or none (LIGHTS, SHADOWS, LIGHT_MAP), so a draw runs no branch it does
// not need. A software rasteriser pays for every
// fragment's instruction, so what is linear across a triangle, the shadow map's coordinates, is
// worked out at the vertices.
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
flat out vec4 vColor;
#if SHADOWS
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
out vec3 vShadow;
#endif
#if LIGHT_MAP
uniform vec3 uLightMapLookup;
uniform vec3 uAmbient;
uniform vec3 uBounce;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
out vec2 vLightMap;
// Level ground has one normal: its light, but for the sun's shadow, is the same all over.
flat out vec3 vBase;
flat out vec3 vSun;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vColor = aColor;
#if SHADOWS
    // Looked up a little off the surface, so that it does not shadow itself.
    float normalLength = length(vNormal);
    vec3 offset = normalLength > 0.0 ? vNormal * (uShadowNormalOffset / normalLength) : vec3(0.0);
    vShadow = (uShadowMatrix * vec4(world.xyz + offset, 1.0)).xyz * 0.5 + 0.5;
#endif
#if LIGHT_MAP
    vLightMap = world.xz * uLightMapLookup.x + uLightMapLookup.yz;
    vec3 n = normalize(vNormal);
    vBase = uAmbient * (0.75 + 0.25 * n.y) + uBounce * max(-n.y, 0.0);
    vSun = vec3(0.0);
#if LIGHTS > 0
    vSun = uLightColor[0] * max(dot(n, -uLightDirection[0]), 0.0);
    for (int i = 1; i < LIGHTS; ++i) vBase += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
#endif
#endif
    gl_Position = uViewProj * world;
}
)";

const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
flat in vec4 vColor;
out vec4 fragColor;
uniform vec3 uAmbient;
uniform vec3 uBounce;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
uniform vec3 uCameraPosition;
uniform float uFogDensity;
uniform vec3 uFogColor;

#if SHADOWS
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
// Each filtered tap compares the four nearest texels and blends them; four taps half a texel
// apart soften the edge further where fragments are cheap (SHADOW_TAPS). Outside the map there is
// no shadow, and towards its border the shadow fades out instead of ending in a line.
float Lit() {
#if SHADOW_TAPS == 4
    float shadow = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 offset = vec2(float(i & 1) - 0.5, float(i >> 1) - 0.5) * uShadowTexel;
        shadow += 0.25 * texture(uShadowMap, vec3(vShadow.xy + offset, vShadow.z));
    }
#else
    float shadow = texture(uShadowMap, vShadow);
#endif
    vec2 border = min(vShadow.xy, 1.0 - vShadow.xy);
    return mix(1.0, shadow, clamp(min(border.x, border.y) * 20.0, 0.0, 1.0));
}
#endif

#if LIGHT_MAP
in vec2 vLightMap;
flat in vec3 vBase;
flat in vec3 vSun;
uniform sampler2D uLightMap;
// Level ground reads its shadows from above, one filtered fetch, fading out towards the border.
float Lit() {
    vec2 border = min(vLightMap, 1.0 - vLightMap);
    return mix(1.0, texture(uLightMap, vLightMap).r, clamp(min(border.x, border.y) * 20.0, 0.0, 1.0));
}
#endif

void main() {
#if LIGHT_MAP
    vec3 light = vBase + vSun * Lit();
#else
    // An unlit instance comes with a zero normal matrix: it shows its own colour in any light.
    vec3 light = vec3(1.0);
    if (dot(vNormal, vNormal) > 0.0) {
        vec3 n = normalize(vNormal);
        light = uAmbient * (0.75 + 0.25 * n.y) + uBounce * max(-n.y, 0.0);
#if LIGHTS > 0
        float sun = max(dot(n, -uLightDirection[0]), 0.0);
#if SHADOWS
        sun *= Lit();
#endif
        light += uLightColor[0] * sun;
        for (int i = 1; i < LIGHTS; ++i) light += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
#endif
    }
#endif
    float visibility = exp(-uFogDensity * distance(vWorld, uCameraPosition));
    fragColor = vec4(mix(uFogColor, vColor.rgb * light, visibility), vColor.a);
}
)";

// Shadow-map depth and outline shells.
const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProj;
flat out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * aModel * vec4(aPosition, 1.0);
}
)";

// In the shadow pass the framebuffer has no colour attachment, so this output goes nowhere and
// just the depth is kept.
const char* kFlatFragment = R"(#version 330 core
flat in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Particles, flashes and trails: unlit, fogged, blended. `aCorner` spans -1..1 across each quad;
// corners beyond the unit circle are cut, which rounds billboards off and softens strip edges.
const char* kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* kEffectFragment = R"(#version 330 core
in vec3 vWorld;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
uniform vec3 uCameraPosition;
uniform float uFogDensity;
uniform vec3 uFogColor;
void main() {
    float r = dot(vCorner, vCorner);
    if (r > 1.0) discard;
    float edge = clamp((1.0 - r) * 4.0, 0.0, 1.0);
    float visibility = exp(-uFogDensity * distance(vWorld, uCameraPosition));
    fragColor = vec4(mix(uFogColor, vColor.rgb, visibility), vColor.a * edge);
}
)";

glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// The six clip planes of a view-projection matrix in world space, with normals pointing inwards.
// They come from the clip rule -w <= x, y, z <= w: the left plane, for instance, is row 3 plus row
// 0.
struct Frustum {
    std::array<glm::vec4, 6> planes;
    explicit Frustum(const glm::mat4& m) {
        // GLM stores columns, so a row is gathered from the same element of all four.
        const auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
        // With unit normals the plane equation gives a true distance, which Sees can compare with
        // a radius.
        for (auto& p : planes) p /= glm::length(glm::vec3(p));
    }
    // Rejects a sphere once it lies wholly behind one plane. A sphere just outside a corner of the
    // frustum can still pass, which costs a draw but loses nothing visible.
    bool Sees(const glm::vec3& centre, float radius) const {
        for (const auto& p : planes)
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
        return true;
    }
};

// Where a renderer was, from which frame, and whether the light map holds its shadow.
struct Motion {
    glm::mat4 model{0.f};
    int mesh = -1;
    std::int64_t since = 0;
    std::uint64_t seen = 0;
    bool baked = false;
};

struct Item {
    const MeshRenderer* renderer;
    glm::mat4 model;
    glm::vec3 centre;
    float radius;
    int mesh;
    int detail;  // index into kDetailSegments
    float distance;  // from the camera
    bool settled;    // in the same place for kSettleFrames
    bool ground;     // level, standing, lit ground that reads the light map
    struct Motion* motion;
};

// Per-instance vertex data, attribute locations 2 to 9.
struct Instance {
    // Copied to the GPU byte for byte: 16 + 9 + 4 floats, 116 bytes with tightly packed GLM types.
    // DrawBatch takes its offsets from this struct.
    glm::mat4 model;
    glm::mat3 normalMatrix;
    glm::vec4 color;
};

// A run of instances of one mesh drawn with one call.
struct Batch {
    int mesh, detail;
    GLsizei first, count;
    bool outlined, ground;
};

// Which shadows a lit draw reads.
enum class Shade { None, ShadowMap, LightMap };

glm::vec4 Rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

struct Renderer::Impl {
    struct Mesh {
        // Zero means not created. The glDelete calls ignore zero, so Shutdown can also run after
        // an Init that stopped early.
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei indexCount = 0;
        float radius = 0.f;  // bounding sphere about the origin, unit primitive
    };
    struct LitProgram {
        GLuint id = 0;
        GLint viewProj, ambient, bounce, lightDirection, lightColor, cameraPosition, fogDensity, fogColor, shadowMap,
            shadowMatrix, shadowNormalOffset, shadowTexel, lightMap, lightMapLookup;
    };

    std::array<std::array<Mesh, kDetailSegments.size()>, kMeshCount> meshes{};
    // By light count, then by Shade; each compiled when first wanted.
    std::array<std::array<LitProgram, 3>, kMaxLights + 1> litPrograms{};
    GLuint flat = 0;
    GLint flatViewProj = -1;
    GLuint shadowFbo = 0, shadowTexture = 0;
    int shadowMapSize = kShadowMapSize;
    int shadowTaps = 4;
    GLuint instanceVbo = 0;
    // Kept from frame to frame, so a warm frame allocates nothing.
    std::vector<Item> items;
    std::vector<Instance> instances;
    std::vector<const Item*> opaque, seeThrough, outlined, casters;
    std::vector<Batch> casterBatches, opaqueBatches, shellBatches, seeThroughBatches;
    std::vector<const Light*> lights;
    std::unordered_map<const MeshRenderer*, Motion> motions;
    std::uint64_t frame = 0;
    std::size_t bakedCount = 0;
    GroundLightMap lightMap;
    bool lightMapReady = false;
    // Casters whose shadows can fall into the light map: all of them, then those drawn into it
    // once (standing) and those drawn every frame (moving).
    std::vector<const Item*> mapCasters, standing, moving;
    std::vector<Batch> standingBatches, movingBatches;
    bool timing = false;
    RenderPassTimes times;
    std::chrono::steady_clock::time_point passStart;

    // With timing on, waits for the GL to finish the pass and adds its time to `slot`.
    void EndPass(double& slot) {
        if (!timing) return;
        glFinish();
        const auto now = std::chrono::steady_clock::now();
        slot += std::chrono::duration<double, std::milli>(now - passStart).count();
        passStart = now;
    }

    const LitProgram& LitVariant(int lightCount, Shade shade) {
        LitProgram& p = litPrograms[static_cast<std::size_t>(lightCount)][static_cast<std::size_t>(shade)];
        if (p.id) return p;
        const std::string defines = "#version 330 core\n#define LIGHTS " + std::to_string(lightCount) +
                                    "\n#define SHADOWS " + (shade == Shade::ShadowMap ? "1" : "0") +
                                    "\n#define LIGHT_MAP " + (shade == Shade::LightMap ? "1" : "0") +
                                    "\n#define SHADOW_TAPS " + std::to_string(shadowTaps) + "\n";
        p.id = LinkShaderProgram((defines + kLitVertex).c_str(), (defines + kLitFragment).c_str());
        const auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
        p.viewProj = at("uViewProj");
        p.ambient = at("uAmbient");
        p.bounce = at("uBounce");
        p.lightDirection = at("uLightDirection");
        p.lightColor = at("uLightColor");
        p.cameraPosition = at("uCameraPosition");
        p.fogDensity = at("uFogDensity");
        p.fogColor = at("uFogColor");
        p.shadowMap = at("uShadowMap");
        p.shadowMatrix = at("uShadowMatrix");
        p.shadowNormalOffset = at("uShadowNormalOffset");
        p.shadowTexel = at("uShadowTexel");
        p.lightMap = at("uLightMap");
        p.lightMapLookup = at("uLightMapLookup");
        return p;
    }
    GLuint effect = 0, effectVao = 0, effectVbo = 0;
    GLint effectViewProj = -1, effectCamera = -1, effectFogDensity = -1, effectFogColor = -1;
    EffectGeometry effectGeometry;

    // Records the vertex layout once. Each attribute pointer remembers the buffer bound at that
    // moment, so DrawEffects can refill the buffer without setting the layout again. The effect
    // program must be linked first.
    void InitEffects() {
        effectViewProj = glGetUniformLocation(effect, "uViewProj");
        effectCamera = glGetUniformLocation(effect, "uCameraPosition");
        effectFogDensity = glGetUniformLocation(effect, "uFogDensity");
        effectFogColor = glGetUniformLocation(effect, "uFogColor");
        glGenVertexArrays(1, &effectVao);
        glBindVertexArray(effectVao);
        glGenBuffers(1, &effectVbo);
        glBindBuffer(GL_ARRAY_BUFFER, effectVbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                              reinterpret_cast<const void*>(offsetof(EffectVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                              reinterpret_cast<const void*>(offsetof(EffectVertex, corner)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                              reinterpret_cast<const void*>(offsetof(EffectVertex, color)));
        glBindVertexArray(0);
    }

    // Over the finished scene: tested against its depth but writing none, so effects overlap freely.
    void DrawEffects(const Camera& camera, const glm::mat4& viewProj) {
        const std::vector<EffectVertex>& effectVertices = effectGeometry.Build(camera);
        if (effectVertices.empty()) return;
        glBindBuffer(GL_ARRAY_BUFFER, effectVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(effectVertices.size() * sizeof(EffectVertex)),
                     effectVertices.data(), GL_STREAM_DRAW);
        glUseProgram(effect);
        glUniformMatrix4fv(effectViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        const glm::vec3 eye = camera.transform().position();
        glUniform3fv(effectCamera, 1, glm::value_ptr(eye));
        glUniform1f(effectFogDensity, RenderSettings::Current().fog ? RenderSettings::Current().fogDensity : 0.f);
        const glm::vec3 fogColor = Rgb(RenderSettings::Current().fogColor);
        glUniform3fv(effectFogColor, 1, glm::value_ptr(fogColor));
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glBindVertexArray(effectVao);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(effectVertices.size()));
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    void Upload(PrimitiveMesh kind, std::size_t detail) {
        const MeshData data = BuildPrimitiveMesh(kind, kDetailSegments[detail]);
        Mesh& m = meshes[static_cast<int>(kind)][detail];
        // Measured from the origin, because Collect centres the bounding sphere on the object's
        // position. A box gives about 0.87 and the plane about 7.07.
        for (const auto& v : data.vertices) m.radius = std::max(m.radius, glm::length(v.position));
        m.indexCount = static_cast<GLsizei>(data.indices.size());
        glGenVertexArrays(1, &m.vao);
        glBindVertexArray(m.vao);
        glGenBuffers(1, &m.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &m.ebo);
        // The vertex array remembers this binding, so it must be made while the array is bound;
        // DrawBatch then gets the indices by binding the array alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        // A divisor of 1 advances these attributes once per instance instead of once per vertex.
        // Their pointers are left to DrawBatch, as they change with each batch.
        for (GLuint a = 2; a <= 9; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
        glBindVertexArray(0);
    }

    // Points the instance attributes at the batch's first instance; GL 3.3 has no base instance.
    void DrawBatch(const Batch& b) const {
        // The caller must already have put a program in use and uploaded the instances.
        const Mesh& m = meshes[b.mesh][b.detail];
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        const auto at = [&](std::size_t offset) {
            // A batch starting at instance 10 begins at byte 10 * 116 = 1160, plus the offset of
            // the field.
            return reinterpret_cast<const void*>(static_cast<std::size_t>(b.first) * sizeof(Instance) + offset);
        };
        for (GLuint column = 0; column < 4; ++column)
            glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  at(offsetof(Instance, model) + column * sizeof(glm::vec4)));
        for (GLuint column = 0; column < 3; ++column)
            glVertexAttribPointer(6 + column, 3, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  at(offsetof(Instance, normalMatrix) + column * sizeof(glm::vec3)));
        glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, color)));
        glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, b.count);
    }

    // Appends the items as instances; neighbours with the same mesh share a batch when `merge`.
    template <typename MakeInstance>
    void Append(const std::vector<const Item*>& list, bool merge, std::vector<Batch>& batches, MakeInstance make) {
        batches.clear();
        for (const Item* item : list) {
            const bool outlined = item->renderer->outline;
            const auto first = static_cast<GLsizei>(instances.size());
            instances.push_back(make(*item));
            Batch* last = batches.empty() ? nullptr : &batches.back();
            if (merge && last && last->mesh == item->mesh && last->detail == item->detail &&
                last->outlined == outlined && last->ground == item->ground)
                ++last->count;
            else
                batches.push_back({item->mesh, item->detail, first, 1, outlined, item->ground});
        }
    }

    void Collect(const Camera& camera, int viewHeight) {
        items.clear();
        ++frame;
        const glm::vec3 eye = camera.transform().position();
        const float pixelsPerRadian = viewHeight * 0.5f / std::tan(glm::radians(camera.fieldOfView) * 0.5f);
        for (const MeshRenderer* r : MeshRenderer::All()) {
            if (r->color.a <= 0.f) continue;
            const glm::mat4 model = r->transform().LocalToWorld();
            const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                          glm::length(glm::vec3(model[2]))});
            const int mesh = static_cast<int>(r->mesh);
            const glm::vec3 centre{model[3]};
            const float radius = meshes[mesh][0].radius * scale;
            const float distance = glm::length(centre - eye);
            const int detail = distance > radius && radius / distance * pixelsPerRadian < kCoarseBelowPixels ? 1 : 0;
            Motion& motion = motions[r];
            const auto now = static_cast<std::int64_t>(frame);
            if (motion.seen == 0) {
                // What is new stands until it moves: a loaded scene is drawn into the light map
                // with its first frame.
                motion.model = model;
                motion.mesh = mesh;
                motion.since = now - kSettleFrames;
            } else if (motion.model != model || motion.mesh != mesh || motion.seen + 1 != frame) {
                // Gone for a frame or more counts as moved: it may have come back elsewhere.
                motion.model = model;
                motion.mesh = mesh;
                motion.since = now;
            }
            motion.seen = frame;
            const bool settled = now - motion.since >= kSettleFrames;
            const bool ground = settled && r->mesh == PrimitiveMesh::Plane && !r->unlit && r->color.a >= 1.f &&
                                glm::normalize(glm::vec3(model[1])).y > 0.999f;
            items.push_back({r, model, centre, radius, mesh, detail, distance, settled, ground, &motion});
        }
    }

    // The first enabled light with shadows on, or null.
    static const Light* ShadowLight() {
        for (const Light* l : Light::All())
            if (l->shadows && l->intensity > 0.f) return l;
        return nullptr;
    }

    // The light's view of a square region ahead of the camera, and the objects that can throw
    // shadows into it.
    glm::mat4 ShadowView(const Light& light, const Camera& camera) {
        const glm::vec3 dir = glm::normalize(light.direction());
        const float radius = RenderSettings::Current().shadowDistance * 0.5f;
        const glm::vec3 centre = camera.transform().position() + camera.transform().forward() * radius;
        const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0.f, 0.f, 1.f) : glm::vec3(0.f, 1.f, 0.f);
        const glm::mat4 rotation = glm::lookAtLH(glm::vec3(0.f), dir, up);
        // Moving the region in whole texels keeps shadow edges from crawling as the camera moves.
        const float texel = 2.f * radius / static_cast<float>(shadowMapSize);
        glm::vec3 c = glm::vec3(rotation * glm::vec4(centre, 1.f));
        c.x = std::floor(c.x / texel) * texel;
        c.y = std::floor(c.y / texel) * texel;
        const glm::mat4 view = glm::translate(glm::mat4(1.f), -c) * rotation;
        const glm::mat4 projection =
            glm::orthoLH_NO(-radius, radius, -radius, radius, -radius - kShadowCasterReach, radius);
        for (const Item& item : items) {
            if (!item.renderer->castShadows || item.renderer->color.a < 1.f) continue;
            const glm::vec3 p = glm::vec3(view * glm::vec4(item.centre, 1.f));
            const float reach = radius + item.radius;
            if (std::abs(p.x) > reach || std::abs(p.y) > reach || p.z > reach || p.z < -reach - kShadowCasterReach)
                continue;
            casters.push_back(&item);
        }
        return projection * view;
    }

    // Picks the lit program for the frame's lights and makes it current with their uniforms;
    // false when it cannot be compiled.
    bool UseLitProgram(const Camera& camera, const glm::mat4& viewProj, const Light* shadowLight,
                       const glm::mat4& shadowMatrix, Shade shade) {
        // The shadowing light goes first: the shader shadows light 0 only.
        lights.clear();
        if (shadowLight) lights.push_back(shadowLight);
        for (const Light* l : Light::All())
            if (l != shadowLight && l->intensity > 0.f && lights.size() < kMaxLights) lights.push_back(l);
        const LitProgram& litU = LitVariant(static_cast<int>(lights.size()), shadowLight ? shade : Shade::None);
        if (!litU.id) return false;
        glUseProgram(litU.id);
        glUniformMatrix4fv(litU.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        const glm::vec3 ambient = Rgb(RenderSettings::Current().ambientColor) * RenderSettings::Current().ambientIntensity;
        glUniform3fv(litU.ambient, 1, glm::value_ptr(ambient));
        std::array<glm::vec3, kMaxLights> dirs{}, colors{};
        for (std::size_t i = 0; i < lights.size(); ++i) {
            dirs[i] = glm::normalize(lights[i]->direction());
            colors[i] = Rgb(lights[i]->color) * lights[i]->intensity;
        }
        glm::vec3 bounce{0.f};
        for (std::size_t i = 0; i < lights.size(); ++i) bounce += colors[i] * std::max(-dirs[i].y, 0.f);
        bounce *= RenderSettings::Current().groundBounce;
        glUniform3fv(litU.bounce, 1, glm::value_ptr(bounce));
        glUniform3fv(litU.lightDirection, kMaxLights, glm::value_ptr(dirs[0]));
        glUniform3fv(litU.lightColor, kMaxLights, glm::value_ptr(colors[0]));
        const glm::vec3 eye = camera.transform().position();
        glUniform3fv(litU.cameraPosition, 1, glm::value_ptr(eye));
        glUniform1f(litU.fogDensity, RenderSettings::Current().fog ? RenderSettings::Current().fogDensity : 0.f);
        const glm::vec3 fogColor = Rgb(RenderSettings::Current().fogColor);
        glUniform3fv(litU.fogColor, 1, glm::value_ptr(fogColor));
        glUniform1i(litU.shadowMap, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        glUniformMatrix4fv(litU.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
        // A fixed distance rather than texels: over a coarse map more would lift the lookup out of
        // near shadows, such as a hat brim over a head.
        glUniform1f(litU.shadowNormalOffset, RenderSettings::Current().shadowDistance / kShadowMapSize * 1.5f);
        glUniform1f(litU.shadowTexel, 1.f / static_cast<float>(shadowMapSize));
        glUniform1i(litU.lightMap, 1);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, lightMap.texture());
        glActiveTexture(GL_TEXTURE0);
        const glm::vec3 lookup = lightMap.lookup();
        glUniform3fv(litU.lightMapLookup, 1, glm::value_ptr(lookup));
        return true;
    }

    // Places the light map over the widest level ground in view and sorts the casters that can
    // shade it into standing and moving; false when there is no such ground or the light is too
    // low. What was drawn into the map goes stale when one of its casters has moved or gone, or
    // when enough new ones stand to be worth drawing it again.
    bool PlaceLightMap(const Light& light, const Camera& camera) {
        standing.clear();
        moving.clear();
        mapCasters.clear();
        if (!lightMapReady) return false;
        const Item* ground = nullptr;
        for (const Item* item : opaque)
            if (item->ground && (!ground || item->radius > ground->radius)) ground = item;
        if (!ground ||
            !lightMap.Place(light.direction(), camera.transform().position(), camera.transform().forward(), ground->centre.y))
            return false;
        std::size_t bakedSeen = 0, newlySettled = 0;
        for (const Item& item : items) {
            if (!item.renderer->castShadows || item.renderer->color.a < 1.f || !lightMap.Reaches(item.centre, item.radius))
                continue;
            mapCasters.push_back(&item);
            if (item.motion->baked) {
                if (item.settled) ++bakedSeen;
                else lightMap.Invalidate();
            } else if (item.settled) {
                ++newlySettled;
            }
        }
        if (bakedSeen != bakedCount || newlySettled >= kBakeAfterSettled) lightMap.Invalidate();
        const bool bake = !lightMap.baked();
        for (const Item* item : mapCasters) {
            if (bake ? item->settled : item->motion->baked) {
                standing.push_back(item);
            } else {
                moving.push_back(item);
                lightMap.AddMoving(item->centre, item->radius);
            }
        }
        return true;
    }

    // After drawing `standing` into the light map: only they are in it now, and renderers gone
    // since are forgotten.
    void MarkBaked() {
        for (auto it = motions.begin(); it != motions.end();) {
            if (it->second.seen != frame) {
                it = motions.erase(it);
            } else {
                it->second.baked = false;
                ++it;
            }
        }
        for (const Item* item : standing) item->motion->baked = true;
        bakedCount = standing.size();
    }

    static Instance Lit(const Item& item) {
        // The inverse transpose keeps normals perpendicular to the surface under uneven scaling.
        // The zero matrix is the mark by which the fragment shader recognises an unlit object.
        const glm::mat3 normalMatrix =
            item.renderer->unlit ? glm::mat3(0.f) : glm::transpose(glm::inverse(glm::mat3(item.model)));
        return {item.model, normalMatrix, Rgba(item.renderer->drawColor())};
    }

    // A shell a few pixels larger than the object, kept off the object's own pixels by the
    // stencil its lit pass wrote.
    static Instance Shell(const Item& item, const Camera& camera) {
        const float distance = glm::length(item.centre - camera.transform().position());
        // Converts the outline width from pixels to metres at the object's distance. At 10 m with
        // a 60 degree field of view the view is about 11.5 m tall, so 3 / 720 of it is about 0.048
        // m.
        const float extra =
            kOutlinePixels / 720.f * distance * 2.f * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
        const glm::vec3 size = PrimitiveSize(item.renderer->mesh);
        glm::vec3 grow{1.f};
        for (int axis = 0; axis < 3; ++axis) {
            const float worldSize = size[axis] * glm::length(glm::vec3(item.model[axis]));
            // The width is added on both sides: a 1 m side with 0.048 m extra grows by a factor of
            // 1.096. An axis with almost no size keeps a factor of 1, as the division would
            // explode.
            if (worldSize > 1e-6f) grow[axis] = (worldSize + 2.f * extra) / worldSize;
        }
        // Scaling on the right of the model matrix grows the shell along the object's own axes.
        // The flat program does not read the normal matrix.
        return {glm::scale(item.model, grow), glm::mat3(1.f), Rgba(item.renderer->outlineColor)};
    }
};

// Makes no GL calls; that work waits for Init.
Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl. It deletes no GL
// objects, so Shutdown has to run before it, while the context is current.
Renderer::~Renderer() = default;

bool Renderer::Init() {
    Impl& r = *impl_;
    const bool software = IsSoftwareGl();
    r.shadowMapSize = software ? kSoftwareShadowMapSize : kShadowMapSize;
    r.shadowTaps = software ? 1 : 4;
    r.flat = LinkShaderProgram(kFlatVertex, kFlatFragment);
    r.effect = LinkShaderProgram(kEffectVertex, kEffectFragment);
    // The sunlit variant stands for the others: a fault in the shared source shows at once.
    if (!r.flat || !r.effect || !r.LitVariant(1, Shade::ShadowMap).id || !r.LitVariant(1, Shade::LightMap).id)
        return false;
    r.lightMapReady = r.lightMap.Init(kLightMapTexels);
    r.flatViewProj = glGetUniformLocation(r.flat, "uViewProj");

    glGenBuffers(1, &r.instanceVbo);
    r.InitEffects();
    for (int i = 0; i < kMeshCount; ++i)
        for (std::size_t d = 0; d < kDetailSegments.size(); ++d) r.Upload(static_cast<PrimitiveMesh>(i), d);

    glGenTextures(1, &r.shadowTexture);
    glBindTexture(GL_TEXTURE_2D, r.shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, r.shadowMapSize, r.shadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &r.shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, r.shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, r.shadowTexture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) Log::Error("Renderer: the shadow map framebuffer is incomplete");
    return complete;
}

void Renderer::SetPassTiming(bool on) { impl_->timing = on; }

const RenderPassTimes& Renderer::passTimes() const { return impl_->times; }

void Renderer::Render(int width, int height) {
    Impl& r = *impl_;
    r.times = {};
    if (r.timing) {
        glFinish();
        r.passStart = std::chrono::steady_clock::now();
    }
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    const Color& sky = RenderSettings::Current().skyColor;
    glClearColor(sky.r, sky.g, sky.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    const Camera* camera = Camera::main();
    if (!camera) return;
    const glm::mat4 viewProj = camera->ProjectionMatrix() * camera->ViewMatrix();
    const glm::vec3 eye = camera->transform().position();
    r.Collect(*camera, height);

    const Frustum frustum(viewProj);
    r.opaque.clear();
    r.seeThrough.clear();
    r.outlined.clear();
    r.casters.clear();
    for (const Item& item : r.items) {
        if (!frustum.Sees(item.centre, item.radius)) continue;
        (item.renderer->color.a < 1.f ? r.seeThrough : r.opaque).push_back(&item);
        if (item.renderer->outline && item.renderer->color.a >= 1.f) r.outlined.push_back(&item);
    }
    // Within a batch nearer instances come first, so the depth test spares the fragments they
    // hide; equal distances keep the order the items were collected in (their place in `items`),
    // without the buffer a stable sort would allocate.
    const auto byMesh = [](const Item* a, const Item* b) {
        if (a->renderer->outline != b->renderer->outline) return b->renderer->outline;
        if (a->mesh != b->mesh) return a->mesh < b->mesh;
        if (a->detail != b->detail) return a->detail < b->detail;
        if (a->ground != b->ground) return b->ground;
        return a->distance != b->distance ? a->distance < b->distance : a < b;
    };
    std::sort(r.opaque.begin(), r.opaque.end(), byMesh);
    std::sort(r.seeThrough.begin(), r.seeThrough.end(), [&](const Item* a, const Item* b) {
        return glm::dot(a->centre - eye, a->centre - eye) > glm::dot(b->centre - eye, b->centre - eye);
    });
    const Light* shadowLight = Impl::ShadowLight();
    glm::mat4 shadowMatrix{1.f};
    if (shadowLight) {
        shadowMatrix = r.ShadowView(*shadowLight, *camera);
        std::sort(r.casters.begin(), r.casters.end(), byMesh);
    }
    const bool lightMapOn = shadowLight && r.PlaceLightMap(*shadowLight, *camera);
    const bool bake = lightMapOn && !r.lightMap.baked();

    r.instances.clear();
    const auto lit = [](const Item& item) { return Impl::Lit(item); };
    r.Append(r.casters, true, r.casterBatches, lit);
    r.Append(r.opaque, true, r.opaqueBatches, lit);
    r.Append(r.outlined, true, r.shellBatches, [&](const Item& item) { return Impl::Shell(item, *camera); });
    r.Append(r.seeThrough, false, r.seeThroughBatches, lit);
    r.Append(r.standing, true, r.standingBatches, lit);
    r.Append(r.moving, true, r.movingBatches, lit);
    glBindBuffer(GL_ARRAY_BUFFER, r.instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(r.instances.size() * sizeof(Instance)), r.instances.data(),
                 GL_STREAM_DRAW);
    r.EndPass(r.times.prepare);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Primitives wind counter-clockwise in right-handed terms, which a left-handed view shows clockwise.
    glFrontFace(GL_CW);
    if (shadowLight) {
        glBindFramebuffer(GL_FRAMEBUFFER, r.shadowFbo);
        glViewport(0, 0, r.shadowMapSize, r.shadowMapSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        // Back faces only: lit faces then never shadow themselves, and ground planes cast nothing.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // The slope term grows with the texel: scaled so that the bias is as deep in metres at any
        // size and a brim an inch over a head still shadows it.
        glPolygonOffset(1.5f * static_cast<float>(r.shadowMapSize) / kShadowMapSize, 3.f);
        glUseProgram(r.flat);
        glUniformMatrix4fv(r.flatViewProj, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
        for (const Batch& b : r.casterBatches) r.DrawBatch(b);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        glViewport(0, 0, width, height);
    }
    if (lightMapOn) {
        // As in the shadow map, only faces turned from the light cast: ground planes cast nothing.
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        if (bake) {
            r.lightMap.BeginBake();
            for (const Batch& b : r.standingBatches) r.DrawBatch(b);
            r.lightMap.EndBake();
            r.MarkBaked();
        }
        r.lightMap.BeginFrame();
        for (const Batch& b : r.movingBatches) r.DrawBatch(b);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        glViewport(0, 0, width, height);
        glEnable(GL_DEPTH_TEST);
    }
    if (shadowLight) r.EndPass(r.times.shadow);

    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    const Shade groundShade = lightMapOn ? Shade::LightMap : Shade::ShadowMap;
    bool litReady = r.UseLitProgram(*camera, viewProj, shadowLight, shadowMatrix, Shade::ShadowMap);
    bool onGround = false;
    if (litReady)
        for (const Batch& b : r.opaqueBatches) {
            if (b.ground != onGround) {
                onGround = b.ground;
                litReady = r.UseLitProgram(*camera, viewProj, shadowLight, shadowMatrix,
                                           onGround ? groundShade : Shade::ShadowMap);
                if (!litReady) break;
            }
            glStencilMask(b.outlined ? 0xFF : 0x00);
            r.DrawBatch(b);
        }
    r.EndPass(r.times.opaque);
    if (!r.shellBatches.empty()) {
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        glStencilMask(0x00);
        glDepthMask(GL_FALSE);
        glUseProgram(r.flat);
        glUniformMatrix4fv(r.flatViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        for (const Batch& b : r.shellBatches) r.DrawBatch(b);
        glDepthMask(GL_TRUE);
    }
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xFF);

    if (litReady && !r.seeThroughBatches.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        r.UseLitProgram(*camera, viewProj, shadowLight, shadowMatrix, Shade::ShadowMap);
        for (const Batch& b : r.seeThroughBatches) r.DrawBatch(b);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    r.DrawEffects(*camera, viewProj);

    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    r.EndPass(r.times.blendedAndOutlines);
}

void Renderer::Shutdown() {
    Impl& r = *impl_;
    for (auto& levels : r.meshes)
        for (auto& m : levels) {
            glDeleteVertexArrays(1, &m.vao);
            glDeleteBuffers(1, &m.vbo);
            glDeleteBuffers(1, &m.ebo);
            m = {};
        }
    for (auto& byShadow : r.litPrograms)
        for (auto& p : byShadow) {
            glDeleteProgram(p.id);
            p = {};
        }
    glDeleteBuffers(1, &r.instanceVbo);
    glDeleteVertexArrays(1, &r.effectVao);
    glDeleteBuffers(1, &r.effectVbo);
    glDeleteProgram(r.flat);
    glDeleteProgram(r.effect);
    glDeleteFramebuffers(1, &r.shadowFbo);
    glDeleteTextures(1, &r.shadowTexture);
    r.lightMap.Shutdown();
    r.lightMapReady = false;
    r.motions.clear();
    r.bakedCount = 0;
    r.flat = r.shadowFbo = r.shadowTexture = r.instanceVbo = 0;
    r.effect = r.effectVao = r.effectVbo = 0;
}

}  // namespace hf
