// Draws the text screen into the window with OpenGL: the screen becomes a
// 600 x 190 surface of 8-bit palette indices, uploaded as a texture with the
// 256-colour palette beside it, and a small shader looks each pixel's colour
// up. Needs a current GL context with its entry points loaded by GLEW.
#pragma once

#include <GL/glew.h>

#include <cstdint>
#include <vector>

#include "platform/text_screen.h"

namespace lintrove {

constexpr int SurfaceWidth = 600;
constexpr int SurfaceHeight = 190;
constexpr int CellWidth = 8;
constexpr int CellHeight = 16;

// The surface of a screen, row 0 at the top: each cell's glyph in its
// foreground and background indices; the 14 rows below the 11 text rows are
// background black.
std::vector<std::uint8_t> indexSurface(const TextScreen& screen);

class ScreenRenderer {
 public:
  // Throws std::runtime_error with the reason when the GL cannot run the shader.
  ScreenRenderer();
  // The GL objects go with the context, which FreeGLUT destroys with the window.
  ~ScreenRenderer() = default;
  ScreenRenderer(const ScreenRenderer&) = delete;
  ScreenRenderer& operator=(const ScreenRenderer&) = delete;

  // Draws the screen; nullptr draws it black (before the screen is opened).
  void draw(const TextScreen* screen);

 private:
  GLuint program_ = 0;
  GLuint indexTexture_ = 0;
  GLuint paletteTexture_ = 0;
  GLuint quad_ = 0;
  GLint positionAttribute_ = -1;
};

}  // namespace lintrove
