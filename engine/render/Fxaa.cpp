/*
 * Links a full-screen shader pass that blurs along brightness edges and draws it over a finished
 * frame's texture. Init builds the program and an empty vertex array, Apply uses both for one
 * three-vertex draw, and Shutdown frees them; all three need the same context current.
 */
#include "engine/render/Fxaa.h"

#include "engine/render/ShaderProgram.h"

namespace hf {
namespace {
// One triangle covering the view, made from the vertex index alone.
const char* kVertex = R"(#version 330 core
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The contrast threshold is a sixteenth of the brightest sample but at least 1/64: at 0.8 a step
// must reach 0.05, while at 0.1 the floor of about 0.016 applies, not 0.006. The far blend weighs
// four taps equally, at a sixth and a half of dir either way, so it reaches at most 4 texels per
// axis.
const char* kFragment = R"(#version 330 core
uniform sampler2D uFrame;
uniform vec2 uTexel;
out vec4 fragColor;
const float kEdgeContrast = 1.0 / 16.0;  // lower brightness steps are left alone
const float kReduceMin = 1.0 / 128.0;
const float kReduceMul = 1.0 / 8.0;
const float kSpanMax = 8.0;  // pixels an edge is blended along
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 At(vec2 uv) { return texture(uFrame, uv).rgb; }
// A whole texel, clamped to the frame as the sampler's edge mode would: no filtering to pay for.
vec3 Texel(ivec2 p, ivec2 last) { return texelFetch(uFrame, clamp(p, ivec2(0), last), 0).rgb; }
void main() {
    vec2 uv = gl_FragCoord.xy * uTexel;
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uFrame, 0) - 1;
    vec3 centre = Texel(p, last);
    float m = Luma(centre);
    float nw = Luma(Texel(p + ivec2(-1, -1), last));
    float ne = Luma(Texel(p + ivec2(1, -1), last));
    float sw = Luma(Texel(p + ivec2(-1, 1), last));
    float se = Luma(Texel(p + ivec2(1, 1), last));
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(kEdgeContrast * hi, 1.0 / 64.0)) {
        fragColor = vec4(centre, 1.0);
        return;
    }
    // Across the brightness gradient is the edge's normal; the blend runs along the edge.
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.25 * kReduceMul, kReduceMin);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-kSpanMax), vec2(kSpanMax)) * uTexel;
    vec3 near = 0.5 * (At(uv + dir * (1.0 / 3.0 - 0.5)) + At(uv + dir * (2.0 / 3.0 - 0.5)));
    vec3 far = near * 0.5 + 0.25 * (At(uv - dir * 0.5) + At(uv + dir * 0.5));
    float farLuma = Luma(far);
    // The wider blend reached past the edge's two sides: keep the narrow one.
    fragColor = vec4(farLuma < lo || farLuma > hi ? near : far, 1.0);
}
)";
}  // namespace

bool Fxaa::Init() {
    program_ = LinkShaderProgram(kVertex, kFragment);
    if (!program_) return false;
    frameUniform_ = glGetUniformLocation(program_, "uFrame");
    texelUniform_ = glGetUniformLocation(program_, "uTexel");
    // Core profile draws need a vertex array bound, even one without attributes.
    glGenVertexArrays(1, &vao_);
    return true;
}

// The states switched off here stay off, so later passes must enable what they need. The frame
// must not be attached to the bound framebuffer, since reading a texture while drawing into it is
// undefined.
void Fxaa::Apply(GLuint frame, int width, int height) const {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, frame);
    glUniform1i(frameUniform_, 0);
    glUniform2f(texelUniform_, 1.f / static_cast<float>(width), 1.f / static_cast<float>(height));
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
}

// GL ignores the name 0 in deletes, so this also works after a failed Init or when called twice.
void Fxaa::Shutdown() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
    vao_ = program_ = 0;
}

}  // namespace hf
