/*
 * Photographs a node from each of the options' viewpoints, and steps the run through a list of
 * moments. AddViews frames the bounds it is given or has BoundsToFrame measure the node, then
 * turns one temporary camera from view to view and hands the pictures to the sheet. AtEachTime
 * draws nothing itself: it advances the run and passes a caption to its callback.
 */
#include "gallery/studio.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace gallery {
namespace {

constexpr float kFieldOfView = 24;
constexpr float kFocusRadius = 0.3f;

Bounds BoundsToFrame(Node& node, const std::string& focus) {
  PoseAnimators();
  Node* part = focus.empty() ? &node : node.FindDescendant(focus);
  if (!part) throw StartupError(fmt::format("\"{}\" has no node \"{}\"", node.name, focus));
  const Bounds bounds = ShownBounds(*part);
  // A part that shows nothing has empty bounds, so a box reaching 0.3 to each side of its position
  // is framed instead.
  return bounds.IsEmpty() ? Bounds{part->Position() - kFocusRadius, part->Position() + kFocusRadius} : bounds;
}

}  // namespace

void AddViews(Node& node, const std::string& caption, const Options& options, Sheet& sheet, Bounds bounds) {
  if (bounds.IsEmpty()) bounds = BoundsToFrame(node, options.focus);
  Renderer& renderer = RunWide<Renderer>();
  Camera& camera = CreateNode("GalleryCamera").Add<Camera>();
  camera.SetEnabled(false);
  camera.backdrop = Backdrop::Color;
  camera.backColor = options.background;
  camera.fieldOfView = kFieldOfView;

  for (const Viewpoint& view : options.views) {
    camera.GetNode().SetEuler({view.above, view.around + 180, 0});
    camera.Frame(bounds, static_cast<float>(options.cell.x) / options.cell.y, 1 / options.zoom);
    Lighting lighting{.sunDirection = FromEuler({0, view.around + 180, 0}) * Lighting().sunDirection};
    if (!Atmosphere::AllShown().empty()) lighting = Atmosphere::AllShown().back()->lighting;
    // This has to follow the atmosphere's lighting, which would bring its own fog distances back.
    // With both ends at the far clip, the fog does not veil the subject.
    lighting.fogStart = lighting.fogEnd = camera.farClip;
    camera.lighting = lighting;

    Image picture = renderer.Photograph(camera, options.cell.x, options.cell.y);
    const bool isFirst = &view == &options.views.front();
    sheet.Add(isFirst ? fmt::format("{} ({})", caption, renderer.stats.triangles) : view.name, std::move(picture));
  }
  camera.GetNode().Destroy();
}

void AtEachTime(const std::string& name, const Options& options, const std::vector<float>& usualTimes,
                const std::function<void(const std::string& caption)>& draw) {
  const std::vector<float>& times = options.times.empty() ? usualTimes : options.times;
  const std::string shortName = name.substr(name.rfind('/') + 1);
  float now = 0;
  for (const float time : times) {
    // Times count from the start, not from each other: 0.5 and 2 give steps of 0.5 and 1.5
    // seconds. They must ascend, or a step turns negative.
    Run::Current().StepSeconds(time - std::exchange(now, time));
    draw(times.size() == 1 ? shortName : fmt::format("{} {}s", shortName, time));
  }
}

}  // namespace gallery
