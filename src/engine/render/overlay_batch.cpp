#include "engine/render/overlay_batch.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
uniform vec2 screen;
out vec2 uv;
out vec4 color;
void main() {
  uv = uvIn;
  color = colorIn;
  gl_Position = vec4((position / screen * 2.0 - 1.0) * vec2(1, -1), 0, 1);
})";

constexpr const char* kTexturedShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D image;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(image, uv) * color; })";

constexpr const char* kPlainShader = R"(#version 300 es
precision highp float;
in vec4 color;
out vec4 result;
void main() { result = color; })";

GLuint Link(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw StartupError("the interface cannot be drawn: install a graphics driver with OpenGL ES 3.0");
  return program;
}

const void* ByteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

OverlayBatch::~OverlayBatch() {
  if (!vertexArray) return;
  glDeleteProgram(texturedProgram);
  glDeleteProgram(plainProgram);
  glDeleteBuffers(2, buffers);
  glDeleteVertexArrays(1, &vertexArray);
}

void OverlayBatch::Clear() {
  vertices.clear();
  indices.clear();
  ranges.clear();
}

void OverlayBatch::Add(const Texture* texture, std::span<const OverlayVertex> polygon) {
  if (polygon.size() < 3) return;
  if (ranges.empty() || ranges.back().texture != texture) ranges.push_back({texture, indices.size(), 0});
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), polygon.begin(), polygon.end());
  for (std::uint32_t i = 2; i < polygon.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
  ranges.back().count = indices.size() - ranges.back().first;
}

void OverlayBatch::CreateGlObjects() {
  texturedProgram = Link(kTexturedShader);
  plainProgram = Link(kPlainShader);
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(2, buffers);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  constexpr GLsizei kStride = sizeof(OverlayVertex);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride, ByteOffset(offsetof(OverlayVertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, ByteOffset(offsetof(OverlayVertex, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, ByteOffset(offsetof(OverlayVertex, color)));
  for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
}

void OverlayBatch::Draw(Vec2 screenSize) {
  if (ranges.empty()) return;
  if (!vertexArray) CreateGlObjects();
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);

  glViewport(0, 0, screenSize.x, screenSize.y);
  for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(feature);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  GLuint current = 0;
  for (const Range& range : ranges) {
    const GLuint program = range.texture ? texturedProgram : plainProgram;
    if (std::exchange(current, program) != program) {
      glUseProgram(program);
      glUniform2f(glGetUniformLocation(program, "screen"), screenSize.x, screenSize.y);
    }
    if (range.texture) range.texture->Bind();
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, ByteOffset(range.first * sizeof(std::uint32_t)));
  }
  glBindVertexArray(0);
}

}  // namespace engine
