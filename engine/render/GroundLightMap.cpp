#include "engine/render/GroundLightMap.h"

#include "engine/core/Log.h"
#include "engine/render/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include <cmath>

namespace hf {
namespace {
constexpr float kSide = 64.f;  // m of ground along a side of the map
// The region moves in steps this long, which keeps texels on the same ground between bakes.
constexpr float kRegionStep = 4.f;
// Of the region, this much lies behind the focus; the rest is ahead, where the view looks.
constexpr float kBehind = 10.f;
constexpr float kCasterHeight = 100.f;  // m above the ground that casters are taken from
// The sun may move this far before what stands is drawn again: its longest shadows shift by a
// texel or two.
const float kSunStepCos = std::cos(glm::radians(0.5f));
// Below this descent the flat shadows grow too long to be worth a map.
constexpr float kLowestLight = 0.1f;

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * aModel * vec4(aPosition, 1.0); }
)";

const char* kFragment = R"(#version 330 core
out vec4 fragColor;
void main() { fragColor = vec4(0.0); }
)";

bool MakeTarget(int texels, GLuint& fbo, GLuint& texture) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texels, texels, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}
}  // namespace

bool GroundLightMap::Init(int texels) {
    texels_ = texels;
    program_ = LinkShaderProgram(kVertex, kFragment);
    if (!program_) return false;
    viewProj_ = glGetUniformLocation(program_, "uViewProj");
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    const bool complete = MakeTarget(texels, bakedFbo_, bakedTexture_) && MakeTarget(texels, frameFbo_, frameTexture_);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) Log::Error("GroundLightMap: the map's framebuffer is incomplete");
    return complete;
}

void GroundLightMap::Shutdown() {
    glDeleteProgram(program_);
    glDeleteFramebuffers(1, &bakedFbo_);
    glDeleteFramebuffers(1, &frameFbo_);
    glDeleteTextures(1, &bakedTexture_);
    glDeleteTextures(1, &frameTexture_);
    program_ = bakedFbo_ = frameFbo_ = bakedTexture_ = frameTexture_ = 0;
    baked_ = false;
    copyAll_ = true;
    movingNow_ = movingBefore_ = {};
}

bool GroundLightMap::Place(const glm::vec3& lightDirection, const glm::vec3& eye, const glm::vec3& forward,
                           float groundY) {
    light_ = glm::normalize(lightDirection);
    if (light_.y > -kLowestLight) return false;
    glm::vec2 focus{eye.x, eye.z};
    const glm::vec2 ahead{forward.x, forward.z};
    if (glm::length(ahead) > 0.01f) focus += glm::normalize(ahead) * (kSide * 0.5f - kBehind);
    origin_ = glm::floor((focus - glm::vec2(kSide * 0.5f)) / kRegionStep) * kRegionStep;
    groundY_ = groundY;
    if (baked_ && (origin_ != bakedOrigin_ || groundY_ != bakedGroundY_ || glm::dot(light_, bakedLight_) < kSunStepCos))
        baked_ = false;
    return true;
}

glm::mat4 GroundLightMap::CastMatrix() const {
    // A point p falls along the light onto the ground at p - light * (p.y - ground) / light.y;
    // its place there, over the region, is the clip position, and its height the depth, so that
    // what lies below the ground is clipped away.
    const float sx = -light_.x / light_.y, sz = -light_.z / light_.y;
    const float k = 2.f / kSide;
    glm::mat4 m(0.f);
    m[0][0] = k;
    m[1][0] = k * sx;
    m[3][0] = -k * (sx * groundY_ + origin_.x) - 1.f;
    m[1][1] = k * sz;
    m[2][1] = k;
    m[3][1] = -k * (sz * groundY_ + origin_.y) - 1.f;
    m[1][2] = 2.f / kCasterHeight;
    m[3][2] = -2.f * groundY_ / kCasterHeight - 1.f;
    m[3][3] = 1.f;
    return m;
}

void GroundLightMap::Fall(const glm::vec3& centre, float radius, glm::vec2& low, glm::vec2& high) const {
    // Where the centre's shadow falls, and how far the shadow of the whole can spread about it.
    const float height = centre.y - groundY_;
    const glm::vec2 fall = glm::vec2(centre.x, centre.z) + glm::vec2(light_.x, light_.z) * (height / -light_.y);
    const float spread = radius * (1.f + glm::length(glm::vec2(light_.x, light_.z)) / -light_.y);
    low = fall - glm::vec2(spread);
    high = fall + glm::vec2(spread);
}

bool GroundLightMap::Reaches(const glm::vec3& centre, float radius) const {
    if (centre.y - groundY_ + radius < 0.f) return false;
    glm::vec2 low, high;
    Fall(centre, radius, low, high);
    return high.x >= origin_.x && high.y >= origin_.y && low.x <= origin_.x + kSide && low.y <= origin_.y + kSide;
}

void GroundLightMap::AddMoving(const glm::vec3& centre, float radius) {
    glm::vec2 low, high;
    Fall(centre, radius, low, high);
    const float perMetre = static_cast<float>(texels_) / kSide;
    const glm::ivec2 a = glm::clamp(glm::ivec2(glm::floor((low - origin_) * perMetre)), glm::ivec2(0), glm::ivec2(texels_));
    const glm::ivec2 b = glm::clamp(glm::ivec2(glm::ceil((high - origin_) * perMetre)) + 1, glm::ivec2(0), glm::ivec2(texels_));
    if (a.x >= b.x || a.y >= b.y) return;
    if (movingNow_.empty()) {
        movingNow_ = {a, b};
    } else {
        movingNow_.min = glm::min(movingNow_.min, a);
        movingNow_.max = glm::max(movingNow_.max, b);
    }
}

void GroundLightMap::BeginBake() const {
    glBindFramebuffer(GL_FRAMEBUFFER, bakedFbo_);
    glViewport(0, 0, texels_, texels_);
    glClearColor(1.f, 1.f, 1.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    const glm::mat4 cast = CastMatrix();
    glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(cast));
}

void GroundLightMap::EndBake() {
    copyAll_ = true;
    bakedLight_ = light_;
    bakedOrigin_ = origin_;
    bakedGroundY_ = groundY_;
    baked_ = true;
}

void GroundLightMap::BeginFrame() {
    Rect copy = movingNow_;
    if (copyAll_) {
        copy = {glm::ivec2(0), glm::ivec2(texels_)};
    } else if (copy.empty()) {
        copy = movingBefore_;
    } else if (!movingBefore_.empty()) {
        copy.min = glm::min(copy.min, movingBefore_.min);
        copy.max = glm::max(copy.max, movingBefore_.max);
    }
    movingBefore_ = movingNow_;
    movingNow_ = {};
    copyAll_ = false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, bakedFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameFbo_);
    if (!copy.empty())
        glBlitFramebuffer(copy.min.x, copy.min.y, copy.max.x, copy.max.y, copy.min.x, copy.min.y, copy.max.x, copy.max.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
    glViewport(0, 0, texels_, texels_);
    glUseProgram(program_);
    const glm::mat4 cast = CastMatrix();
    glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(cast));
}

glm::vec3 GroundLightMap::lookup() const { return {1.f / kSide, -origin_.x / kSide, -origin_.y / kSide}; }

}  // namespace hf
