// Unlit geometry that is made anew for every view: blob shadows, particles, debug lines.
#pragma once

#include <vector>

#include "engine/render/internal/gl.h"
#include "engine/render/internal/view.h"

namespace engine {

class Texture;

struct StreamVertex {
  Vec3 position;
  // Premultiplied, so an alpha of 0 adds light.
  std::uint32_t color;
  Vec2 uv;
};

inline std::uint32_t Premultiplied(Color color) { return color.Shaded(color.a).Packed(); }

class StreamBatch {
 public:
  StreamBatch();

  void Add(const StreamVertex& vertex) { vertices.push_back(vertex); }
  void AddQuad(const StreamVertex& a, const StreamVertex& b, const StreamVertex& c, const StreamVertex& d) {
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
  }
  // Draws what was added, as GL_TRIANGLES or GL_LINES, and starts over.
  void Flush(const View& view, GLenum primitive, const Texture* texture = nullptr);

 private:
  GlProgram plain, textured;
  GlVertexArray layout;
  GlBuffer buffer;
  std::vector<StreamVertex> vertices;
};

}  // namespace engine
