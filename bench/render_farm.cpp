// One desktop frame of the real farm at 1280 x 720, four seconds into the first battle (zombies,
// the player, the buildings, the HUD), drawn by the software GL the tests use. Each iteration
// draws the game's frame and then a bare one of the same objects in the same window: the least a
// program needs for that picture (one instanced draw per primitive, the shadow-map size the game
// uses on software GL with one shadow tap, one sunlit shader, drawn straight into the window; no
// outlines, fog, widgets or light map). Both end with the swap and glFinish, so the copy to the
// display counts on both sides. Each is run five times and the median and least reported, as
// other work on the machine lengthens some runs.
// llvmpipe's thread count is fixed when the process first opens a window: bench/render.sh runs
// this program pinned to two cores with LP_NUM_THREADS=2 and again with 4.
#include "bench/AllocationCounter.h"
#include "bench/GameWindow.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderProgram.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "game/HarrowfieldGame.h"
#include "game/scenes/GameContent.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
// Both the number of meshes built and the size of the lists. The renderer's mesh value is used as
// an index without a check, so it must stay below this.
constexpr int kMeshKinds = 7;
constexpr int kShadowMapSize = 1024;  // the game's on software GL
// How much further the shadow volume reaches towards the sun, so that objects well outside the
// view can still cast into it.
constexpr float kShadowReach = 100.f;

// The model matrix arrives per instance and takes attribute locations 2 to 5, which is why the
// colour sits at 6. The shadow position is moved from -1..1 to 0..1 with no division by w, which
// holds because the shadow projection is orthographic.
const char* kRawVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uShadow;
out vec3 vNormal;
out vec3 vShadow;
flat out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vNormal = mat3(aModel) * aNormal;
    vShadow = (uShadow * world).xyz * 0.5 + 0.5;
    vColor = aColor;
    gl_Position = uViewProj * world;
}
)";

// uSun is the direction the light travels, hence the minus sign. The shadow lookup returns the
// result of a depth comparison, from 0 in shadow to 1 in light. A lit surface turned 60 degrees
// from the sun gets 0.4 + 0.6 * 0.5 = 0.7 of its colour, and a shadowed one gets 0.4.
const char* kRawFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vShadow;
flat in vec4 vColor;
out vec4 fragColor;
uniform vec3 uSun;
uniform sampler2DShadow uShadowMap;
void main() {
    float sun = max(dot(normalize(vNormal), -uSun), 0.0) * texture(uShadowMap, vShadow);
    fragColor = vec4(vColor.rgb * (0.4 + 0.6 * sun), 1.0);
}
)";

// Uses the same attribute locations as the lit shader, so one vertex array per mesh serves both
// passes.
const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * aModel * vec4(aPosition, 1.0); }
)";

// Empty because depth is written without any help from the fragment shader.
const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// Copied to the GPU as it stands: 16 floats of matrix, then 4 of colour, 80 bytes in all. Init
// describes it as five vec4 attributes, so a change of order or an added field has to be made
// there too.
struct RawInstance {
    glm::mat4 model;
    glm::vec4 color;
};

// Tests a bounding sphere against planes that face inwards and have unit normals. With a radius of
// 1, a centre 0.5 outside a plane is kept and one 1.5 outside is dropped. A sphere near a corner
// may pass although it is out of view, which costs a draw but loses nothing.
bool Sees(const std::array<glm::vec4, 6>& planes, glm::vec3 centre, float radius) {
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

// Takes the six clip planes from the rows of a view-projection matrix whose clip depth runs from
// -w to w. GLM stores columns first, so a row is gathered across the four columns.
std::array<glm::vec4, 6> Planes(const glm::mat4& m) {
    const auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    std::array<glm::vec4, 6> planes{row(3) + row(0), row(3) - row(0), row(3) + row(1),
                                    row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    // Divides by the length of the normal, so that the plane test gives true distances that can be
    // compared with a radius.
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

// The bare drawing of every live MeshRenderer, with GL objects of its own.
class RawFrame {
public:
    // Needs a current GL context. Returns false if a shader does not link or the shadow
    // framebuffer is incomplete, and Draw must not be called then.
    bool Init(int width, int height) {
        width_ = width;
        height_ = height;
        lit_ = hf::LinkShaderProgram(kRawVertex, kRawFragment);
        depth_ = hf::LinkShaderProgram(kDepthVertex, kDepthFragment);
        if (!lit_ || !depth_) return false;
        for (int kind = 0; kind < kMeshKinds; ++kind) {
            const hf::MeshData data = hf::BuildPrimitiveMesh(static_cast<hf::PrimitiveMesh>(kind), 24);
            Mesh& m = meshes_[static_cast<std::size_t>(kind)];
            // The distance of the farthest vertex from the mesh's own origin, so the sphere used
            // for culling is centred on the object's position.
            for (const auto& v : data.vertices) m.radius = std::max(m.radius, glm::length(v.position));
            m.indexCount = static_cast<GLsizei>(data.indices.size());
            glGenVertexArrays(1, &m.vao);
            glBindVertexArray(m.vao);
            GLuint buffers[2];
            glGenBuffers(2, buffers);
            glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(hf::MeshVertex)),
                         data.vertices.data(), GL_STATIC_DRAW);
            // The index buffer binding is stored in the vertex array, so it has to be made while
            // that array is bound.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                         data.indices.data(), GL_STATIC_DRAW);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(hf::MeshVertex), nullptr);
            glEnableVertexAttribArray(1);
            // The normal is read straight after the position, which relies on those being the
            // first two fields of hf::MeshVertex.
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(hf::MeshVertex),
                                  reinterpret_cast<const void*>(sizeof(glm::vec3)));
            glGenBuffers(1, &m.instances);
            glBindBuffer(GL_ARRAY_BUFFER, m.instances);
            // Four matrix columns and the colour, 16 bytes apart: a = 4 is attribute 6 at offset
            // 64, the colour. The divisor of 1 moves them on once per instance instead of once per
            // vertex.
            for (GLuint a = 0; a < 5; ++a) {
                glEnableVertexAttribArray(2 + a);
                glVertexAttribPointer(2 + a, 4, GL_FLOAT, GL_FALSE, sizeof(RawInstance),
                                      reinterpret_cast<const void*>(a * sizeof(glm::vec4)));
                glVertexAttribDivisor(2 + a, 1);
            }
            // Unbinds the array, so that a later index buffer binding cannot change it.
            glBindVertexArray(0);
        }
        glGenTextures(1, &shadowTexture_);
        glBindTexture(GL_TEXTURE_2D, shadowTexture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        // The default minifying filter expects mipmaps. This texture has one level, so without
        // this setting it would be incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Makes a lookup compare depths instead of returning one, as the sampler2DShadow in the
        // lit shader requires.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glGenFramebuffers(1, &shadowFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
        // The framebuffer has depth but no colour. With the draw and read buffers left on a
        // missing colour attachment, OpenGL 3.3 would call it incomplete.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        const bool shadowOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return shadowOk;
    }

    // Draws, swaps and waits for the driver to finish.
    void Draw() {
        const hf::Camera* camera = hf::Camera::main();
        // The first light in the list is taken as the sun. Without a light or a main camera, Draw
        // returns before drawing or swapping anything.
        const hf::Light* sun = hf::Light::All().empty() ? nullptr : hf::Light::All().front();
        if (!camera || !sun) return;
        const glm::mat4 viewProj = camera->ProjectionMatrix() * camera->ViewMatrix();
        const glm::vec3 dir = glm::normalize(sun->direction());
        const float radius = hf::RenderSettings::Current().shadowDistance * 0.5f;
        // The shadow volume is centred half the shadow distance ahead of the camera. With a
        // distance of 80 the radius is 40, and along the view the volume runs from the camera to
        // 80 units ahead.
        const glm::vec3 centre = camera->transform().position() + camera->transform().forward() * radius;
        // The near plane is pushed back by kShadowReach, so with a radius of 40 the depth runs
        // from -140 to 40 about the centre. The up vector is the world's Y, so the sun must not
        // shine exactly along it, or the view matrix has no sideways axis.
        const glm::mat4 shadow = glm::orthoLH_NO(-radius, radius, -radius, radius, -radius - kShadowReach, radius) *
                                 glm::lookAtLH(centre, centre + dir, glm::vec3(0.f, 1.f, 0.f));
        const auto view = Planes(viewProj), light = Planes(shadow);
        // Clearing keeps each list's capacity, so once warmed up the lists stop allocating unless
        // the scene grows.
        for (auto& list : drawn_) list.clear();
        for (auto& list : casters_) list.clear();
        for (const hf::MeshRenderer* r : hf::MeshRenderer::All()) {
            const glm::mat4 model = r->transform().LocalToWorld();
            const auto kind = static_cast<std::size_t>(r->mesh);
            // The longest of the three axes sets the scale, so the sphere still covers an object
            // stretched one way: scales of 1, 3 and 2 give 3.
            const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                          glm::length(glm::vec3(model[2]))});
            const float reach = meshes_[kind].radius * scale;
            const hf::Color c = r->drawColor();
            const RawInstance instance{model, {c.r, c.g, c.b, c.a}};
            // Culled separately for the camera and for the sun, since an object outside the
            // picture can still throw a shadow into it.
            if (Sees(view, glm::vec3(model[3]), reach)) drawn_[kind].push_back(instance);
            if (r->castShadows && Sees(light, glm::vec3(model[3]), reach)) casters_[kind].push_back(instance);
        }

        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        // The meshes are wound clockwise, the opposite of OpenGL's default, so culling would
        // remove the wrong side without this.
        glFrontFace(GL_CW);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
        glViewport(0, 0, kShadowMapSize, kShadowMapSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        // The shadow map keeps the depth of the faces turned away from the sun. Lit faces then lie
        // clear of the stored depth and do not shade themselves, though no depth bias is used.
        glCullFace(GL_FRONT);
        glUseProgram(depth_);
        glUniformMatrix4fv(glGetUniformLocation(depth_, "uViewProj"), 1, GL_FALSE, glm::value_ptr(shadow));
        DrawAll(casters_);

        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // The shadow pass left the viewport at the size of its map, so it is set back to the
        // window's.
        glViewport(0, 0, width_, height_);
        const hf::Color& sky = hf::RenderSettings::Current().skyColor;
        glClearColor(sky.r, sky.g, sky.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Back to the usual culling for the visible pass, after the reversed culling of the shadow
        // pass.
        glCullFace(GL_BACK);
        glUseProgram(lit_);
        glUniformMatrix4fv(glGetUniformLocation(lit_, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniformMatrix4fv(glGetUniformLocation(lit_, "uShadow"), 1, GL_FALSE, glm::value_ptr(shadow));
        glUniform3fv(glGetUniformLocation(lit_, "uSun"), 1, glm::value_ptr(dir));
        glUniform1i(glGetUniformLocation(lit_, "uShadowMap"), 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, shadowTexture_);
        DrawAll(drawn_);
        // The game draws next in the same context, so the states switched on above are switched
        // off again, and the array and program are unbound.
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);

        glBindVertexArray(0);
        glUseProgram(0);
        SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
        // Waits for the GPU work to end, so this frame's cost falls inside its own measurement and
        // not in the game's next frame.
        glFinish();
    }

private:
    struct Mesh {
        GLuint vao = 0, instances = 0;
        GLsizei indexCount = 0;
        float radius = 0.f;
    };
    using Lists = std::array<std::vector<RawInstance>, kMeshKinds>;

    // The caller binds the program and its uniforms first. The shadow and visible passes share one
    // instance buffer per mesh. Each upload replaces its whole store, so the second pass need not
    // wait for the draws of the first.
    void DrawAll(const Lists& lists) const {
        for (std::size_t kind = 0; kind < lists.size(); ++kind) {
            // A mesh kind with no visible instances costs neither an upload nor a draw call.
            if (lists[kind].empty()) continue;
            const Mesh& m = meshes_[kind];
            glBindVertexArray(m.vao);
            glBindBuffer(GL_ARRAY_BUFFER, m.instances);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lists[kind].size() * sizeof(RawInstance)),
                         lists[kind].data(), GL_STREAM_DRAW);
            glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(lists[kind].size()));
        }
    }

    int width_ = 0, height_ = 0;
    GLuint lit_ = 0, depth_ = 0, shadowFbo_ = 0, shadowTexture_ = 0;
    std::array<Mesh, kMeshKinds> meshes_{};
    // Instances sorted by mesh kind, for the visible pass and the shadow pass. They are members so
    // that their memory is kept from frame to frame.
    Lists drawn_, casters_;
};

// The game's window with the farm four seconds in, for as long as it lives.
struct Farm : bench::GameWindow {
    // 240 frames are four seconds at 60 frames a second.
    bool Open() { return GameWindow::Open({"PrivacyPolicyAccept"}, 240); }
};

// The game's frame against the bare one, interleaved; the reported time is the game's.
void RenderFarmFrame(benchmark::State& state) {
    Farm farm;
    if (!farm.Open()) {
        state.SkipWithError("no OpenGL 3.3 window can be opened here");
        return;
    }
    RawFrame raw;
    // Must follow Open, which makes the GL context current and gives the screen its size.
    if (!raw.Init(hf::Screen::width(), hf::Screen::height())) {
        state.SkipWithError("the bare frame's GL objects cannot be made");
        return;
    }
    // Warm: shader variants compiled, buffers grown.
    for (int i = 0; i < 3; ++i) {
        farm.window.Render();
        raw.Draw();
    }
    double gameSeconds = 0.0, rawSeconds = 0.0;
    long allocations = 0;
    for (auto _ : state) {
        // Counted around the game's part alone, so allocations made by the bare frame are left
        // out.
        const long before = bench::Allocations();
        const Clock::time_point start = Clock::now();
        farm.window.PumpEvents();
        farm.window.Render();
        // Matches the glFinish at the end of the bare frame. Without it, drawing still queued by
        // the game would be charged to the bare frame.
        glFinish();
        const Clock::time_point mid = Clock::now();
        // Stands after the clock reading, so the counting does not lengthen the game's time.
        allocations += bench::Allocations() - before;
        raw.Draw();
        const Clock::time_point end = Clock::now();
        const double game = std::chrono::duration<double>(mid - start).count();
        gameSeconds += game;
        rawSeconds += std::chrono::duration<double>(end - mid).count();
        // The benchmark reports, and counts towards its minimum time, only the game's part. The
        // loop therefore really runs longer, by the time of the bare frames.
        state.SetIterationTime(game);
    }
    const auto n = static_cast<double>(state.iterations());
    if (n > 0) {
        state.counters["of_60Hz_frame"] = gameSeconds * 1000.0 / n / kFrameBudgetMs;
        state.counters["raw_ms"] = rawSeconds * 1000.0 / n;
        // 1.0 would mean the game costs no more than the bare drawing. A game frame of 12 ms
        // against a bare one of 8 ms gives 1.5.
        state.counters["vs_raw"] = gameSeconds / rawSeconds;
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
    }
    state.SetLabel(bench::ThreadsLabel());
}
// Takes one value per repetition and needs at least one, as it reads through the iterator without
// a check.
double Least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(RenderFarmFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(3.0)
    ->Repetitions(5)
    ->ComputeStatistics("min", Least)
    ->DisplayAggregatesOnly();

// Where the game's frame goes: each pass finished before the next starts, so the sum exceeds a
// frame drawn without the waits.
void RenderFarmPasses(benchmark::State& state) {
    Farm farm;
    if (!farm.Open()) {
        state.SkipWithError("no OpenGL 3.3 window can be opened here");
        return;
    }
    farm.window.SetPassTiming(true);
    // One frame drawn before the loop, so the work done only on a first frame stays out of the
    // sums.
    farm.window.Render();
    hf::FrameTimes sum;
    for (auto _ : state) {
        farm.window.PumpEvents();
        farm.window.Render();
        // Holds the times of the frame just rendered, so it is read after Render and added up
        // here, pass by pass.
        const hf::FrameTimes& t = farm.window.frameTimes();
        sum.scene.prepare += t.scene.prepare;
        sum.scene.shadow += t.scene.shadow;
        sum.scene.opaque += t.scene.opaque;
        sum.scene.blendedAndOutlines += t.scene.blendedAndOutlines;
        sum.antialias += t.antialias;
        sum.widgets += t.widgets;
        sum.present += t.present;
    }
    const auto n = static_cast<double>(state.iterations());
    if (n > 0) {
        // The sums are divided by the frame count with no change of unit, so the counters are in
        // whatever unit the window reports.
        state.counters["prepare_ms"] = sum.scene.prepare / n;
        state.counters["shadow_ms"] = sum.scene.shadow / n;
        state.counters["opaque_ms"] = sum.scene.opaque / n;
        state.counters["blended_ms"] = sum.scene.blendedAndOutlines / n;
        state.counters["fxaa_ms"] = sum.antialias / n;
        state.counters["widgets_ms"] = sum.widgets / n;
        state.counters["present_ms"] = sum.present / n;
    }
    state.SetLabel(bench::ThreadsLabel());
}
// Wall-clock time, because the software GL draws on threads of its own, whose work the main
// thread's CPU time would miss.
BENCHMARK(RenderFarmPasses)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ComputeStatistics("min", Least)
    ->DisplayAggregatesOnly();

}  // namespace
