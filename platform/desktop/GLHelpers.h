#pragma once

#include <epoxy/gl.h>

#include <string>

namespace Desktop {

// Compiles and links a vertex and a fragment shader; throws std::runtime_error with the
// driver's log when either fails (a broken shader is a programmer error, seen at start-up).
GLuint buildProgram(char const* name, char const* vertexSource, char const* fragmentSource);

// Uploads RGBA8 pixels (top row first) as a linear-filtered texture, stored bottom row first so
// that v = 0 is the bottom of the picture for images and render targets alike.
GLuint uploadTexture(int width, int height, unsigned char const* rgba, bool repeat = false);

}
