#pragma once
// Smooths the stair-stepped edges of a finished frame in one full-screen pass, where
// multisampling is not to be had or costs too much: it finds edges by their contrast in
// brightness and blends along them, leaving flat areas exactly as they were.
#include <epoxy/gl.h>

namespace hf {

class Fxaa {
public:
    // Needs a current GL 3.3 core context. False, with the reason logged, if the shader fails.
    bool Init();
    // Draws `frame` (a colour texture of the given size, linearly filtered) smoothed into the
    // framebuffer bound now.
    void Apply(GLuint frame, int width, int height) const;
    void Shutdown();

private:
    GLuint program_ = 0, vao_ = 0;
    GLint frameUniform_ = -1, texelUniform_ = -1;
};

}  // namespace hf
