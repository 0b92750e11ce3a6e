// The window's OpenGL drawing of the text screen (see window_renderer.h).
#include "platform/window_renderer.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/palette.h"
#include "platform/window_font.h"

namespace lintrove {

namespace {

// GLSL 1.20 runs on every GL 2.1 context, which is all the drawing needs.
constexpr const char* VertexShader = R"(#version 120
attribute vec2 position;
varying vec2 surfaceAt;
void main() {
  // Surface row 0 is the top of the window.
  surfaceAt = vec2(position.x * 0.5 + 0.5, 0.5 - position.y * 0.5);
  gl_Position = vec4(position, 0.0, 1.0);
}
)";

// The index texture stores each byte b as b/255 in its red channel, so multiplying by 255 and
// rounding gives b back. The palette is read at the centre of texel b: for b = 7 that is u =
// 7.5/256.
constexpr const char* FragmentShader = R"(#version 120
uniform sampler2D indices;
uniform sampler2D palette;
varying vec2 surfaceAt;
void main() {
  float index = floor(texture2D(indices, surfaceAt).r * 255.0 + 0.5);
  gl_FragColor = texture2D(palette, vec2((index + 0.5) / 256.0, 0.5));
}
)";

// Returns the compiled shader. On failure it keeps up to 1023 characters of the log, which the
// zeroed array leaves terminated, deletes the shader and throws.
GLuint compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  glDeleteShader(shader);
  throw std::runtime_error(std::string("screen shader does not compile: ") + log.data());
}

// The shaders can be deleted as soon as they are attached: GL frees them together with the program
// they belong to.
GLuint link(GLuint vertex, GLuint fragment) {
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return program;
  std::array<char, 1024> log{};
  glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
  glDeleteProgram(program);
  throw std::runtime_error(std::string("screen shader does not link: ") + log.data());
}

// Leaves the new texture bound on the active unit, so the caller's next glTexImage2D fills it.
// Clamping keeps edge samples from wrapping to the opposite side.
GLuint nearestTexture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Nearest sampling keeps every surface pixel one window pixel, unblended.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

std::vector<std::uint8_t> indexSurface(const TextScreen& screen) {
  std::vector<std::uint8_t> surface(static_cast<std::size_t>(SurfaceWidth * SurfaceHeight), 0);
  for (int row = 1; row <= TextScreen::Rows; ++row) {
    for (int column = 1; column <= TextScreen::Columns; ++column) {
      const TextScreen::Cell& cell = screen.cell(row, column);
      const auto& glyph = vgaFont[cell.character];
      for (int line = 0; line < CellHeight; ++line) {
        const int y = (row - 1) * CellHeight + line;
        const std::uint8_t bits = glyph[static_cast<std::size_t>(line)];
        for (int dot = 0; dot < CellWidth; ++dot) {
          const int x = (column - 1) * CellWidth + dot;
          const bool lit = ((bits >> (7 - dot)) & 1) != 0;
          surface[static_cast<std::size_t>(y * SurfaceWidth + x)] =
              lit ? cell.foreground : cell.background;
        }
      }
    }
  }
  return surface;
}

ScreenRenderer::ScreenRenderer() {
  if (!GLEW_VERSION_2_0) throw std::runtime_error("OpenGL 2.0 is needed to draw the screen");
  program_ =
      link(compile(GL_VERTEX_SHADER, VertexShader), compile(GL_FRAGMENT_SHADER, FragmentShader));
  positionAttribute_ = glGetAttribLocation(program_, "position");
  // glUniform1i applies to the program in use. The sampler units stay fixed for the program:
  // indices on unit 0, palette on unit 1.
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "indices"), 0);
  glUniform1i(glGetUniformLocation(program_, "palette"), 1);

  // Uploads read rows as tightly packed bytes, without padding each row to four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  indexTexture_ = nearestTexture();
  // Only storage is allocated here; draw() replaces the whole image on every call.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE8, SurfaceWidth, SurfaceHeight, 0, GL_LUMINANCE,
               GL_UNSIGNED_BYTE, nullptr);

  paletteTexture_ = nearestTexture();
  std::vector<std::uint8_t> rgb;
  rgb.reserve(256 * 3);
  for (const Rgb& colour : vgaPalette()) {
    rgb.push_back(colour.red);
    rgb.push_back(colour.green);
    rgb.push_back(colour.blue);
  }
  // A single 256-texel row, indexed by the fragment shader.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, 256, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());

  // The corners in triangle-strip order form two triangles that cover clip space. The vertex
  // shader maps (-1, 1) to surface point (0, 0), the top left.
  constexpr std::array<GLfloat, 8> corners = {-1, -1, 1, -1, -1, 1, 1, 1};
  glGenBuffers(1, &quad_);
  glBindBuffer(GL_ARRAY_BUFFER, quad_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners.data(), GL_STATIC_DRAW);
}

void ScreenRenderer::draw(const TextScreen* screen) {
  // One window pixel for each surface pixel, anchored at the lower-left of the window.
  glViewport(0, 0, SurfaceWidth, SurfaceHeight);
  if (screen == nullptr) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  const std::vector<std::uint8_t> surface = indexSurface(*screen);
  glUseProgram(program_);
  // The palette goes on unit 1 first, so unit 0 is left active and the upload below targets the
  // index texture.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, paletteTexture_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, indexTexture_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SurfaceWidth, SurfaceHeight, GL_LUMINANCE,
                  GL_UNSIGNED_BYTE, surface.data());
  glBindBuffer(GL_ARRAY_BUFFER, quad_);
  const auto position = static_cast<GLuint>(positionAttribute_);
  glEnableVertexAttribArray(position);
  // A null pointer means offset 0 into the bound quad buffer: two packed floats per vertex.
  glVertexAttribPointer(position, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glDisableVertexAttribArray(position);
}

}  // namespace lintrove
