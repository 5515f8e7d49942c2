/*
 * Wraps the OpenGL calls that turn shader sources into a program and pixels into a texture.
 * buildProgram runs both sources through compile, links the results and returns a program the
 * caller owns. A failed step throws with the driver's log in the message. uploadTexture also hands
 * ownership to the caller. All of it needs a current OpenGL context.
 */
#include "platform/desktop/GLHelpers.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Desktop {

namespace {

    GLuint compile(char const* name, GLenum kind, char const* source)
    {
        GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        GLint ok = 0;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            GLint length = 0;
            glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
            // At least one zeroed char, so that log.data() is a valid empty string even when the
            // driver reports a length of 0.
            std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
            glGetShaderInfoLog(shader, length, nullptr, log.data());
            glDeleteShader(shader);
            throw std::runtime_error(std::string("shader ") + name + ": " + log.data());
        }
        return shader;
    }

}

GLuint buildProgram(char const* name, char const* vertexSource, char const* fragmentSource)
{
    GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here and goes when its program does, so
    // deleting the program is all the clean-up left.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
        glGetProgramInfoLog(program, length, nullptr, log.data());
        glDeleteProgram(program);
        throw std::runtime_error(std::string("program ") + name + ": " + log.data());
    }
    return program;
}

GLuint uploadTexture(int width, int height, unsigned char const* rgba, bool repeat)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> flipped(rowBytes * static_cast<std::size_t>(height));
    // Rows are copied in reverse: with a height of 3, stored row 0 is source row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(rgba + static_cast<std::size_t>(height - 1 - y) * rowBytes, rowBytes, flipped.data() + static_cast<std::size_t>(y) * rowBytes);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // Only level 0 is uploaded; the default minifying filter expects mipmaps and would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

}
