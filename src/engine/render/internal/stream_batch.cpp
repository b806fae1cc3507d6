/*
 * Gathers vertices on the processor and sends them to the graphics card in one draw call per
 * Flush. One vertex layout serves two programs, and the texture given to Flush, or its absence,
 * picks between them. Blending and depth state are left to the caller, who must also have bound
 * the view block.
 */
#include "engine/render/internal/stream_batch.h"

#include "engine/render/texture.h"

namespace engine {
namespace {

// The colour is premultiplied, so scaling all four channels by the fog fades a vertex to nothing
// instead of to a fog colour. That suits both covering and adding geometry.
constexpr char kVertexSource[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
out vec4 shaded;
out vec2 texel;
void main() {
  shaded = color * (1.0 - FogAt(distance(position, eye.xyz)));
  texel = uv;
  gl_Position = viewProjection * vec4(position, 1.0);
}
)";

constexpr char kPlainSource[] = R"(
in vec4 shaded;
out vec4 pixel;
void main() { pixel = shaded; }
)";

constexpr char kTexturedSource[] = R"(
in vec4 shaded;
in vec2 texel;
uniform sampler2D picture;
out vec4 pixel;
void main() { pixel = shaded * texture(picture, texel); }
)";

}  // namespace

StreamBatch::StreamBatch()
    : plain(std::string(ViewBlock::kGlsl) + kVertexSource, kPlainSource),
      textured(std::string(ViewBlock::kGlsl) + kVertexSource, kTexturedSource) {
  plain.BindBlock("View", ViewBlock::kBinding);
  textured.BindBlock("View", ViewBlock::kBinding);
  glBindVertexArray(layout);
  // The attributes take their data from the buffer bound here, so it has to be bound before they
  // are set.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  SetAttribute(0, 3, GL_FLOAT, sizeof(StreamVertex), offsetof(StreamVertex, position));
  SetAttribute(1, 4, GL_UNSIGNED_BYTE, sizeof(StreamVertex), offsetof(StreamVertex, color));
  SetAttribute(2, 2, GL_FLOAT, sizeof(StreamVertex), offsetof(StreamVertex, uv));
}

void StreamBatch::Flush(const View& view, GLenum primitive, const Texture* texture) {
  if (vertices.empty()) return;
  (texture ? textured : plain).Use();
  if (texture) texture->Bind();
  glDisable(GL_CULL_FACE);
  glBindVertexArray(layout);
  FillBuffer<StreamVertex>(GL_ARRAY_BUFFER, buffer, vertices, GL_STREAM_DRAW);
  glDrawArrays(primitive, 0, vertices.size());
  // Lines count as a draw call with no triangles.
  view.Count(primitive == GL_TRIANGLES ? vertices.size() / 3 : 0);
  // Keeps the memory, so the next view's vertices seldom need a new allocation.
  vertices.clear();
}

}  // namespace engine
