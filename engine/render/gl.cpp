/*
 * Wraps GL textures, programs and buffers in owning classes, and sets up the state that a pass is
 * drawn with. A pass binds its target and calls BeginTarget; then for each batch it binds the
 * textures, calls Use and calls Draw. Draw relies on the vertex array that Upload left bound and
 * on the program that Use selected. Colours are premultiplied from the clear colour through to the
 * blending.
 */
#include "engine/render/gl.h"

#include <epoxy/gl.h>

#include "engine/core/error.h"

namespace quorbit {
namespace {

// `pixel` stands in for gl_FragCoord, which Mesa leaves upside down when the target changes and the program does not.
constexpr const char* kVertexShader = R"(
uniform vec4 toClipSpace;
layout(location = 0) in vec2 pointPosition;
layout(location = 1) in vec2 pointUv;
layout(location = 2) in vec4 pointColor;
out vec2 uv;
out vec4 color;
out vec2 pixel;
void main() {
  uv = pointUv;
  color = pointColor;
  gl_Position = vec4(pointPosition * toClipSpace.xy + toClipSpace.zw, 0, 1);
  pixel = (gl_Position.xy + 1.0) / abs(toClipSpace.xy);
})";

// The mask is fetched by pixel and not by uv, so a mask texture larger than the target still lines
// up.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform highp sampler2D picture;
uniform highp sampler2D mask;
in vec2 uv;
in vec4 color;
in vec2 pixel;
out vec4 result;
void main() {
  result = texture(picture, uv) * color;
#ifdef MASKED
  result *= texelFetch(mask, ivec2(pixel), 0).a;
#endif
})";

void AttachShader(GLuint program, GLenum kind, const char* defines, const char* source) {
  const GLuint shader = glCreateShader(kind);
  // The version has to be the first thing in the source, so the defines go in between.
  const char* parts[] = {"#version 300 es\n", defines, source};
  glShaderSource(shader, std::size(parts), parts, nullptr);
  // A failed compile is not reported here: it makes the link fail, which GlProgram checks.
  glCompileShader(shader);
  glAttachShader(program, shader);
  // GL keeps the shader alive for as long as it is attached to the program.
  glDeleteShader(shader);
}

void DescribeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Types other than float are normalised, so a colour byte of 255 arrives as 1.0. The pointer
  // refers to whichever buffer is bound to GL_ARRAY_BUFFER at this moment.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Point),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

GlTexture::GlTexture(glm::ivec2 size, const Pixel* pixels) : size(size) {
  glGenTextures(1, &name);
  Bind(0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // The default filter expects mipmaps, and without them the texture would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
  // GL ignores the name 0, so a texture that was never a target needs no check.
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &name);
}

int GlTexture::LongestSide() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return side;
}

void GlTexture::Write(glm::ivec2 at, glm::ivec2 extent, const Pixel* pixels) {
  // This replaces the texture bound to unit 0, so a draw has to bind its own afterwards.
  Bind(0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void GlTexture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name);
}

void GlTexture::BindAsTarget() {
  // The framebuffer is made at the first use as a target, and keeps its attachment from then on.
  const bool isNew = framebuffer == 0;
  if (isNew) glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
}

GlProgram::GlProgram(bool masked) : name(glCreateProgram()) {
  AttachShader(name, GL_VERTEX_SHADER, "", kVertexShader);
  AttachShader(name, GL_FRAGMENT_SHADER, masked ? "#define MASKED\n" : "", kFragmentShader);
  glLinkProgram(name);
  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) {
    char reason[256] = {};
    glGetProgramInfoLog(name, sizeof reason, nullptr, reason);
    // The destructor does not run when the constructor throws, so the program is deleted here.
    glDeleteProgram(name);
    throw Error("the graphics driver refuses the game's shaders: {0}", std::string(reason));
  }
  toClipSpace = glGetUniformLocation(name, "toClipSpace");
  glUseProgram(name);
  // Uniforms are set on the program in use, hence the call before. The plain program has no mask,
  // and GL ignores the location of -1 it then gets.
  glUniform1i(glGetUniformLocation(name, "mask"), 1);
}

GlProgram::~GlProgram() { glDeleteProgram(name); }

void GlProgram::Use(Vec2 targetSize, bool upsideDown) const {
  const float up = upsideDown ? -1 : 1;
  glUseProgram(name);
  // On a target 200 high, y = 0 maps to -1 and y = 200 to 1; upside down, they map to 1 and -1.
  glUniform4f(toClipSpace, 2 / targetSize.x, 2 * up / targetSize.y, -1, -up);
}

GlMesh::GlMesh() {
  glGenVertexArrays(1, &array);
  glGenBuffers(std::size(buffers), buffers);
  // The vertex array remembers the index buffer and the attributes, but not the GL_ARRAY_BUFFER
  // binding, which is why Upload binds that again.
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Point, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Point, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Point, color));
}

GlMesh::~GlMesh() {
  glDeleteVertexArrays(1, &array);
  glDeleteBuffers(std::size(buffers), buffers);
}

void GlMesh::Upload(std::span<const DrawList::Point> points, std::span<const std::uint32_t> indices) {
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, points.size_bytes(), points.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void GlMesh::Draw(std::size_t firstIndex, std::size_t indexCount) const {
  // With an index buffer bound, the pointer is an offset in bytes: index 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

void BindDisplayAsTarget() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

void BeginTarget(glm::ivec2 size, const Rect& window, const Color& background) {
  glViewport(0, 0, size.x, size.y);
  // The scissor also limits glClear, so one left on by an earlier pass would keep parts of the
  // target from being cleared.
  glDisable(GL_SCISSOR_TEST);
  ClearTarget(background);

  const glm::ivec2 min = glm::round(window.min);
  // Both edges are rounded, not the size, so windows that share an edge still meet: 10.4 to 20.6
  // becomes 10 to 21, which is 11 wide.
  const glm::ivec2 extent = glm::ivec2(glm::round(window.max)) - min;
  glScissor(min.x, min.y, extent.x, extent.y);
  if (extent != size) glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ClearTarget(const Color& color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

Texture ReadDisplay(glm::ivec2 size) {
  Texture texture(size.x, size.y);
  const std::span<Pixel> pixels = texture.Edit();
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL gives the bottom row first.
  for (int y = 0; y < size.y / 2; ++y) {
    // Each row of the lower half changes places with its mirror image; with an odd height the
    // middle row stays.
    std::ranges::swap_ranges(pixels.subspan(y * size.x, size.x), pixels.subspan((size.y - 1 - y) * size.x, size.x));
  }
  return texture;
}

}  // namespace quorbit
