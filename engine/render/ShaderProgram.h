#pragma once
// Compiling and linking a GLSL program; needs a current GL context.
#include <epoxy/gl.h>

namespace hf {

// 0, with the compiler's or linker's message logged, when either stage fails.
GLuint LinkShaderProgram(const char* vertexSource, const char* fragmentSource);

}  // namespace hf
