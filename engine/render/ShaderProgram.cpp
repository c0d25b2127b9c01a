/*
 * Builds a GL program from vertex and fragment source, logging the driver's message and returning
 * 0 on failure; it needs a current context, and the caller owns the result.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/core/Log.h"

#include <string>

namespace hf {
namespace {
GLuint Compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Holds up to 1023 characters and a terminator; c_str() below drops the unused zeros.
        std::string text(1024, '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
        Log::Error("ShaderProgram: a shader does not compile: " + std::string(text.c_str()));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

GLuint LinkShaderProgram(const char* vertex, const char* fragment) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    // Both stages are compiled before this test, so errors in both get logged. glDeleteShader
    // ignores 0, so whichever one succeeded is freed.
    if (!vs || !fs) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Still attached, the shaders are only marked here and go when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string text(1024, '\0');
        glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
        Log::Error("ShaderProgram: a program does not link: " + std::string(text.c_str()));
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace hf
