/*
 * Paints the course's centre line into a picture and moves markers over it. Init_Course builds one
 * view from the line and uses it for the trail, the goal flag and the racer markers, which keeps
 * them aligned. After that the picture stays as it is, and a marker with a racer maps that racer's
 * position anew in each late update.
 */
#include "game/race/hud/minimap.h"

#include "engine/render/texture.h"
#include "game/race/course/course_map_info.h"
#include "game/race/cragfall_rider.h"

namespace game {
namespace {

// In canvas units, which are also the picture's pixels.
constexpr float kMargin = 22, kTrailRadius = 4.5f, kEdgeRadius = 8.5f;
// A descent is long and narrow: it is widened up to this much, so that its bends can be told apart.
constexpr float kMostWidening = 1.6f;

// For each pixel, rows from the top, the distance to the line; only near the line is it exact.
std::vector<float> DistancesTo(const std::vector<Vec2>& line, glm::ivec2 size) {
  // 9.5 is past 9, where the alpha reaches 0, so pixels that no leg comes near stay clear.
  std::vector<float> distances(size.x * size.y, kEdgeRadius + 1);
  for (std::size_t i = 1; i < line.size(); ++i) {
    const Vec2 from = line[i - 1], leg = line[i] - from;
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(from, line[i]) - kEdgeRadius - 1.0f), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(from, line[i]) + kEdgeRadius + 2.0f), size);
    for (int y = low.y; y < high.y; ++y) {
      for (int x = low.x; x < high.x; ++x) {
        const Vec2 offset = Vec2(x, y) + 0.5f - from;
        // Clamped to the leg's ends, which rounds the line's caps and joints. The floor keeps two
        // equal points from dividing by zero.
        const float along = Clamp01(glm::dot(offset, leg) / std::max(glm::dot(leg, leg), 1e-6f));
        distances[y * size.x + x] = std::min(distances[y * size.x + x], Length(offset - leg * along));
      }
    }
  }
  return distances;
}

Image PaintTrail(const std::vector<Vec2>& line, glm::ivec2 size, Color trail, Color edge) {
  const std::vector<float> distances = DistancesTo(line, size);
  Image image(size.x, size.y);
  for (std::size_t i = 0; i < distances.size(); ++i) {
    // The weight goes from 1 at distance 4 to 0 at 5, a blend one pixel wide around the trail's
    // radius.
    const Color color = Lerp(edge, trail, kTrailRadius + 0.5f - distances[i]);
    image.pixels[i] = color.WithAlpha(color.a * Clamp01(kEdgeRadius + 0.5f - distances[i])).Packed();
  }
  return image;
}

Node* FindRacer(PlayerNum num) {
  const CragfallRider& race = *CragfallRider::Instance();
  if (const PlayerRaceData* human = race.GetPlayerData(num); human && human->riderPlayer) {
    return &human->Get_Racer()->GetNode();
  }
  const auto rival = race.dicOpponetControl.find(num);
  return rival == race.dicOpponetControl.end() ? nullptr : &rival->second->GetNode();
}

}  // namespace

MinimapCamera::MinimapCamera(const std::vector<Vec3>& centerLine, Vec2 box) {
  if (centerLine.empty()) return;
  ahead = Normalized(ProjectOnPlane(centerLine.back() - centerLine.front(), kUp), kForward);
  // ToMap does the measuring here, so middle and scale must still be neutral.
  Vec2 low = ToMap(centerLine.front()), high = low;
  for (const Vec3& point : centerLine) {
    low = glm::min(low, ToMap(point));
    high = glm::max(high, ToMap(point));
  }
  middle = (low + high) / 2.0f;
  // At least 1, so that a line without width or height does not divide by zero.
  const Vec2 fit = box / glm::max(high - low, Vec2(1));
  // A box of 100 by 400 and a line of 50 by 800 give a fit of 2 and 0.5, so the scale is 0.8
  // across, which is 1.6 times 0.5, and 0.5 along.
  scale = {std::min(fit.x, fit.y * kMostWidening), std::min(fit.x, fit.y)};
}

Vec2 MinimapCamera::ToMap(Vec3 point) const {
  return (Vec2(Dot(point, Cross(kUp, ahead)), Dot(point, ahead)) - middle) * scale;
}

void WorldFollow::SetTarget(Node* racer, const MinimapCamera& map) {
  target = racer;
  view = map;
  GetNode().SetActive(racer != nullptr);
}

void WorldFollow::OnLateUpdate() {
  if (target) GetNode().SetLocalPosition(Vec3(view.ToMap(target->Position()), 0));
}

void MinimapDataController::Init_Course() {
  const std::vector<Vec3>& centerLine = CourseMapInfo::Instance()->centerLine;
  Picture& picture = *GetNode().Get<Picture>();
  const MinimapCamera view(centerLine, picture.size - 2 * kMargin);
  std::vector<Vec2> line;
  // The map has y upwards from the centre, the picture has rows downwards from its top left
  // corner.
  for (const Vec3& point : centerLine) line.push_back(view.ToMap(point) * Vec2(1, -1) + picture.size / 2.0f);
  picture.texture = std::make_shared<Texture>(PaintTrail(line, picture.size, trailColor, edgeColor));
  if (!centerLine.empty()) goalFlag->SetLocalPosition(Vec3(view.ToMap(centerLine.back()), 0));
  // The racers have to exist by now, as a marker that finds none is hidden.
  for (WorldFollow* marker : GetNode().GetAllInTree<WorldFollow>())
    marker->SetTarget(FindRacer(marker->playerNum), view);
}

}  // namespace game
