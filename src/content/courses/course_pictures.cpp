/*
 * Supplies the pictures of a course: a baked photograph read from a file, an outline map drawn
 * from the plan, and a fresh photograph of the built course. The first two are registered as
 * sprites under the course's name. The third builds the whole course in the current run, takes the
 * picture and removes the course again.
 */
#include "content/courses/course_pictures.h"

#include "content/courses/course.h"
#include "content/courses/props/props.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace content {
namespace {

constexpr int kPictureWidth = 960, kPictureHeight = 540;
constexpr int kOutlineSize = 256;
constexpr float kPostcardLens = 46;

Image LoadPicture(const std::string& course) {
  const auto bytes = ReadWholeFile(BakedPath("courses/" + course + ".png"));
  // An absent file and one that cannot be decoded end alike, in a logged error and a blank
  // picture.
  if (auto picture = bytes ? DecodePng(*bytes) : std::nullopt) return std::move(*picture);
  LogError("missing picture of the course \"{}\"", course);
  return Image(kPictureWidth, kPictureHeight);
}

void Dot(Image& image, Vec2 center, float radius, Color color) {
  for (int y = static_cast<int>(center.y - radius - 1); y <= center.y + radius + 1; ++y) {
    for (int x = static_cast<int>(center.x - radius - 1); x <= center.x + radius + 1; ++x) {
      // Softens the rim over one pixel: a radius of 6.5 covers fully up to 6 from the centre and
      // not at all from 7.
      const float cover = Clamp01(radius + 0.5f - Length(Vec2(x, y) - center));
      const Color below = image.At(x, y);
      // On an empty pixel the dot keeps its own colour and only the alpha is partial, so no fringe
      // of the empty colour shows.
      if (cover > 0)
        image.Set(x, y, Lerp(below.a > 0 ? below : color, color, cover).WithAlpha(std::max(below.a, cover)));
    }
  }
}

Image DrawCourseOutline(const CoursePlan& plan) {
  // Has to exceed the reach of the largest dot, 11 plus 1 for its rim, or that would leave the
  // image.
  constexpr float kMargin = 14;
  // From the top left down to the bottom right, whichever way the course runs.
  const Vec3 fall = plan.trail.Point(plan.goal) - plan.trail.Point(plan.start);
  // Turns the heading from start to goal to 135 degrees: a course that runs along +x, at 90, is
  // turned by 45.
  const Quat turn = AngleAxis(135 - Degrees(std::atan2(fall.x, fall.z)), kUp);
  std::vector<Vec3> line;
  Bounds bounds;
  for (float station = plan.start; station <= plan.goal; station += kRowSpacing)
    bounds.Include(line.emplace_back(turn * plan.trail.Point(station)));
  const float scale = (kOutlineSize - 2 * kMargin) / std::max(bounds.Size().x, bounds.Size().z);
  const auto pixel = [&](Vec3 point) {
    // Image rows count downwards, hence the negative scale.
    return Flat(point - bounds.Center()) * Vec2(scale, -scale) + kOutlineSize / 2.0f;
  };

  Image image(kOutlineSize, kOutlineSize);
  // Whole passes, one over the other, so that the dark border never covers the white line where
  // the trail comes close to itself.
  for (const Vec3& point : line) Dot(image, pixel(point), 6.5f, kRaceSlate);
  for (const Vec3& point : line) Dot(image, pixel(point), 3.5f, kWhite);
  for (const auto& [point, color] : {std::pair(line.front(), kRaceLime), {line.back(), kSignal}}) {
    Dot(image, pixel(point), 11, kRaceSlate);
    Dot(image, pixel(point), 8, color);
  }
  return image;
}

}  // namespace

void RegisterCourseSprites(const std::string& course) {
  RegisterSprite(CoursePictureSprite(course), {kPictureWidth, kPictureHeight},
                 [course] { return LoadPicture(course); });
  // The plan is read again when the outline is drawn, so the sprite holds on to nothing but the
  // name.
  RegisterSprite(CourseOutlineSprite(course), Vec2(kOutlineSize),
                 [course] { return DrawCourseOutline(ReadCoursePlan(course)); });
}

Image PhotographCourse(const CoursePlan& plan) {
  const Postcard& card = plan.postcard;
  Node& set = CreateNode("Postcard");
  BuildCourse(set, plan);
  Node& eye = set.AddChild("Eye", plan.trail.Point(card.station, card.lateral) + kUp * card.height);
  // Between the subject and the trail, so that both are in the picture.
  const Vec3 target = plan.trail.Point(card.subject.x, card.subject.y * 0.6f);
  // The target gives the heading alone, as the height difference is flattened away; the tilt comes
  // from the card's pitch.
  eye.SetRotation(LookRotation(ProjectOnPlane(target - eye.Position(), kUp)) * FromEuler({card.pitch, card.turn, 0}));
  Camera& camera = eye.Add<Camera>();
  camera.fieldOfView = kPostcardLens;
  camera.nearClip = 1;
  // The horizon and the crowds come to the camera.
  Run::Current().StepSeconds(0.5f);
  Image picture = RunWide<Renderer>().Photograph(camera, kPictureWidth, kPictureHeight);
  set.Destroy();
  // This and the half second above advance the whole current run, including whatever else is in
  // it.
  Run::Current().Step();
  return picture;
}

}  // namespace content
