/*
 * Collects flat polygons in screen coordinates and draws them in the order they were added. Add
 * cuts each polygon into triangles and groups neighbours with the same texture into a range; Draw
 * uploads the lot and makes one call per range. What was added stays until Clear, so Draw can be
 * repeated. Blending and depth testing are left as the caller set them.
 */
#include "engine/render/overlay_batch.h"

#include <utility>

#include "engine/render/internal/gl.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Positions count from the top left corner, while clip space has y upwards, hence the -1. On a
// screen of 800 by 600, (200, 150) becomes (-0.5, 0.5).
constexpr const char* kVertexShader = R"(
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

constexpr const char* kTexturedShader = R"(
uniform highp sampler2D image;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(image, uv) * color; })";

constexpr const char* kPlainShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

}  // namespace

// Made by the first Draw that has something to show, so a batch can be created and filled without
// a graphics context.
struct OverlayBatch::Device {
  Device() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    SetAttribute(0, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(OverlayVertex), offsetof(OverlayVertex, color));
  }

  GlProgram textured{kVertexShader, kTexturedShader}, plain{kVertexShader, kPlainShader};
  GlVertexArray layout;
  GlBuffer vertexBuffer, indexBuffer;
};

OverlayBatch::OverlayBatch() = default;

// Defined here, where Device is a complete type and can be deleted.
OverlayBatch::~OverlayBatch() = default;

void OverlayBatch::Clear() {
  vertices.clear();
  indices.clear();
  ranges.clear();
}

// The triangles fan out from the first corner, so the polygon should be convex: four corners give
// 0, 1, 2 and 0, 2, 3. Fewer than three are ignored. The texture is kept as a bare pointer and
// must live until the last Draw that uses it.
void OverlayBatch::Add(const Texture* texture, std::span<const OverlayVertex> polygon) {
  if (polygon.size() < 3) return;
  // Only the latest range can grow, since joining an earlier one would change what covers what.
  // Textures A, B, A therefore make three ranges.
  if (ranges.empty() || ranges.back().texture != texture) ranges.push_back({texture, indices.size(), 0});
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), polygon.begin(), polygon.end());
  for (std::uint32_t i = 2; i < polygon.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
  ranges.back().count = indices.size() - ranges.back().first;
}

void OverlayBatch::Draw(Vec2 screenSize) {
  if (ranges.empty()) return;
  if (!device) device = std::make_unique<Device>();
  glBindVertexArray(device->layout);
  FillBuffer<OverlayVertex>(GL_ARRAY_BUFFER, device->vertexBuffer, vertices, GL_STREAM_DRAW);
  FillBuffer<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, device->indexBuffer, indices, GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  const GlProgram* current = nullptr;
  for (const Range& range : ranges) {
    const GlProgram* program = range.texture ? &device->textured : &device->plain;
    // Ranges that follow each other with the same program skip the switch and the uniform.
    if (std::exchange(current, program) != program) {
      program->Use();
      glUniform2f(program->Uniform("screen"), screenSize.x, screenSize.y);
    }
    if (range.texture) range.texture->Bind();
    // With an index buffer bound, this argument is an offset in bytes: index 6 starts at byte 24.
    const auto* firstIndex = reinterpret_cast<const void*>(range.first * sizeof(std::uint32_t));
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, firstIndex);
  }
  // Keeps a later index buffer binding from changing this layout.
  glBindVertexArray(0);
}

}  // namespace engine
