/*
 * Takes a square picture of a model built for the purpose and thrown away afterwards. The model is
 * posed first, because the measuring of its bounds reads the bones' matrices; the bounds then
 * place an orthographic camera that sees the whole of it. An outline, if asked for, is drawn on
 * the finished pixels.
 */
#include "content/models/photo_booth.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace content {
namespace {

constexpr Color kOutlineColor = Rgb(0xE6ECF7);
constexpr float kMargin = 1.06f, kCameraDistance = 20;

// The box around the model's points along the axes of `view`.
Bounds SeenBounds(Node& model, Quat view) {
  Bounds seen;
  const Quat toView = Inverse(view);
  for (const MeshRenderer* part : model.GetAllInTree<MeshRenderer>()) {
    for (const Vertex& vertex : part->GetMesh()->vertices)
      seen.Include(toView * part->GetNode().ToWorld(vertex.position));
  }
  // Skinned points are placed by their first bone alone, which is exact for those tied to one bone
  // and close for blended ones.
  for (const SkinnedMeshRenderer* part : model.GetAllInTree<SkinnedMeshRenderer>()) {
    for (const Vertex& vertex : part->mesh->vertices)
      seen.Include(toView * TransformPoint(part->SkinMatrix(vertex.bones[0]), vertex.position));
  }
  return seen;
}

Image Outlined(const Image& picture, int width) {
  Image result = picture;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Color own = picture.At(x, y);
      if (own.a == 1) continue;
      std::uint32_t nearby = 0;
      for (int v = std::max(y - width, 0); v <= std::min(y + width, picture.height - 1); ++v) {
        for (int u = std::max(x - width, 0); u <= std::min(x + width, picture.width - 1); ++u) {
          // The slightly larger limit rounds the disc: with a width of 2 it is 6, so an offset of
          // (2, 1) with 5 counts and (2, 2) with 8 does not.
          if ((u - x) * (u - x) + (v - y) * (v - y) > width * (width + 1)) continue;
          nearby = std::max(nearby, picture.pixels[v * picture.width + u] >> 24);
        }
      }
      // Reads from `picture` and writes to `result`, so the outline does not grow from itself.
      // Half-clear edges blend into the outline colour, and pixels with nothing nearby stay clear.
      result.Set(x, y, Lerp(kOutlineColor, own, own.a).WithAlpha(nearby / 255.0f));
    }
  }
  return result;
}

}  // namespace

Image Photograph(const Template& build, const BoothShot& shot) {
  Node& booth = CreateNode("PhotoBooth");
  Node& model = Instantiate(build, "Model", &booth);
  for (Animator* animator : model.GetAllInTree<Animator>()) animator->Pose();

  const Quat view = FromEuler({shot.above, shot.around + 180, shot.roll});
  const Bounds seen =
      shot.frame.IsEmpty() ? SeenBounds(model, view) : shot.frame.Transformed(Compose(Vec3(0), Inverse(view)));
  Camera& camera = booth.AddChild("Camera").Add<Camera>();
  camera.SetEnabled(false);
  camera.GetNode().SetLocalPose(view * (seen.Center() - kForward * kCameraDistance), view);
  // Half the longer side, as the picture is square. A model seen as 1.2 by 1.8 gives 0.9 * 1.06 =
  // 0.954, while a given frame is kept exactly.
  camera.orthographicSize = std::max(seen.Size().x, seen.Size().y) / 2 * (shot.frame.IsEmpty() ? kMargin : 1);
  camera.farClip = 2 * kCameraDistance;
  camera.subject = model;
  camera.backdrop = Backdrop::Color;
  // The sun turns with the view, so pictures from different sides are lit alike. Fog starting at
  // the far plane leaves the model clear.
  camera.lighting = Lighting{.sunDirection = view * Vec3(-0.4f, 0.55f, -0.75f),
                             .fogStart = camera.farClip,
                             .fogEnd = camera.farClip,
                             .shadowRange = 0};

  const Image picture = RunWide<Renderer>().Photograph(camera, shot.pixels, shot.pixels);
  booth.SetActive(false);
  booth.Destroy();
  return shot.outline > 0 ? Outlined(picture, shot.outline) : picture;
}

}  // namespace content
