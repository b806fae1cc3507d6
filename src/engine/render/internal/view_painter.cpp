/*
 * Paints a camera's view into its part of a surface. Paint fills the uniform block first, since
 * the passes read it, then draws the shadow map, the opaque meshes, the sky and the blended things
 * in that order. Each step relies on the depth and blend state set before it. The passes share one
 * stream batch, which is flushed between uses.
 */
#include "engine/render/internal/view_painter.h"

#include "engine/animation/animator.h"
#include "engine/render/internal/blob_pass.h"
#include "engine/scene/debug_lines.h"

namespace engine {
namespace {

// x, y, width and height in the framebuffer.
glm::ivec4 AreaOf(const Camera& camera, const Surface& surface) {
  // The edges are rounded, not the size, so neighbouring viewports meet without a gap: on a width
  // of 101, an edge at 0.3 is pixel 30 for both.
  const glm::ivec2 min(glm::round(camera.viewport.min * Vec2(surface.size)));
  const glm::ivec2 max(glm::round(camera.viewport.max * Vec2(surface.size)));
  // Upside down, rows count from the other end: on a height of 100, a viewport from 0.75 to 1
  // starts at row 0.
  return {min.x, surface.upsideDown ? surface.size.y - max.y : min.y, max - min};
}

void BeginArea(const Camera& camera, const Surface& surface, glm::ivec4 area) {
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(area.x, area.y, area.z, area.w);
  glScissor(area.x, area.y, area.z, area.w);
  // glClear ignores the viewport and heeds the scissor, so a partial view needs it to spare its
  // neighbours.
  SetCapability(GL_SCISSOR_TEST, area != glm::ivec4(0, 0, surface.size));
  const Color back = camera.backColor.Shaded(camera.backColor.a);
  glClearColor(back.r, back.g, back.b, back.a);
  glClear(GL_DEPTH_BUFFER_BIT | (camera.backdrop == Backdrop::Color ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace

void ViewPainter::Prepare() {
  PoseAnimators();
  meshes.Prepare();
}

void ViewPainter::WarmUp() {
  meshes.WarmUp();
  particles.WarmUp();
}

void ViewPainter::Paint(const Camera& camera, const Surface& surface, int quality, DrawStats& stats) {
  const glm::ivec4 area = AreaOf(camera, surface);
  // An empty area has nothing to draw, and its height would be a divisor below.
  if (area.z <= 0 || area.w <= 0) return;
  const View view(camera, static_cast<float>(area.z) / area.w, surface.upsideDown, quality, stats);
  const ViewBlock block(view);
  FillBuffer<ViewBlock>(GL_UNIFORM_BUFFER, viewBlock, {&block, 1}, GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, ViewBlock::kBinding, viewBlock);

  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Also needed by the clear in BeginArea, which leaves depth untouched while writing is off.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  if (view.hasRealShadows) meshes.DrawShadowMap(view);
  // Comes after the shadow map, which has a framebuffer of its own.
  BeginArea(camera, surface, area);
  meshes.DrawOpaque(view);

  // From here on depth is tested but not written, so blended things are hidden by solid ones and
  // not by each other.
  glDepthMask(GL_FALSE);
  if (camera.backdrop == Backdrop::Sky) sky.Draw(view);

  glEnable(GL_BLEND);
  // For premultiplied colours: alpha 1 replaces what is behind, alpha 0 adds to it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  DrawBlobShadows(view, stream);
  meshes.DrawBlended(view);
  particles.Draw(view, stream);
  meshes.DrawNearestOnly(view);
  if (&camera == Camera::Main()) DrawDebugLines(view);
}

void ViewPainter::DrawDebugLines(const View& view) {
  for (const DebugLines::Line& line : RunWide<DebugLines>().Collect()) {
    stream.Add({line.from, Premultiplied(line.color)});
    stream.Add({line.to, Premultiplied(line.color)});
  }
  // Lets the lines show through solid things. The next Paint turns the test on again.
  glDisable(GL_DEPTH_TEST);
  stream.Flush(view, GL_LINES);
}

}  // namespace engine
