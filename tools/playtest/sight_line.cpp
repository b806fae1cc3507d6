#include "playtest/sight_line.h"

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/race/bike/rider_controll.h"
#include "game/race/camera/camera_rig.h"
#include "game/race/camera/flexible_cam.h"
#include "game/race/course/see_through_prop.h"
#include "playtest/session.h"

namespace playtest {
namespace {

// A prop this faded shows what is behind it.
constexpr float kSeeThrough = 0.5f;

// His head, his back and his two wheels.
std::vector<Handle<Node>> AimedAt(RiderControll& rider) {
  std::vector<Handle<Node>> points{rider.boneHead, rider.boneSpine};
  for (WheelCollider* wheel : rider.GetNode().GetAllInTree<WheelCollider>()) points.emplace_back(&wheel->GetNode());
  return points;
}

// The skeleton moves only when it is read: posed as a picture would pose it, the rider is measured as he is drawn,
// whether or not this frame is.
void PoseAsDrawn(RiderControll& rider) {
  if (rider.myAnimator) rider.myAnimator->Pose();
}

// The props of the race, found once.
class SightLine {
 public:
  explicit SightLine(RiderControll& rider);
  bool Check_RiderHidden(const Node& eye) const;

 private:
  struct Prop {
    Bounds bounds;
    Handle<SeeThroughProp> prop;
  };
  // By where they begin along x, so that a line looks only at those around it.
  std::vector<Prop> props;
  float widest = 0;
  std::vector<Handle<Node>> points;
};

SightLine::SightLine(RiderControll& rider) : points(AimedAt(rider)) {
  for (SeeThroughProp* prop : FindComponents<SeeThroughProp>()) {
    const Bounds bounds = prop->bounds.Transformed(prop->stretch->GetNode().WorldMatrix());
    props.push_back({bounds, prop});
    widest = std::max(widest, bounds.Size().x);
  }
  std::sort(props.begin(), props.end(), [](const Prop& a, const Prop& b) { return a.bounds.min.x < b.bounds.min.x; });
}

bool SightLine::Check_RiderHidden(const Node& eye) const {
  const float nearClip = eye.Get<Camera>()->nearClip;
  int blocked = 0, seen = 0;
  for (const Handle<Node>& point : points) {
    if (!point) continue;
    ++seen;
    // What is nearer than the near plane is not drawn, and hides nothing.
    const Vec3 way = Normalized(point->Position() - eye.Position());
    const Vec3 from = eye.Position() + way * (nearClip / std::max(Dot(way, eye.Forward()), 1e-3f));
    Bounds line;
    line.Include(from);
    line.Include(point->Position());
    const auto first = std::lower_bound(props.begin(), props.end(), line.min.x - widest,
                                        [](const Prop& prop, float x) { return prop.bounds.min.x < x; });
    for (auto it = first; it != props.end() && it->bounds.min.x <= line.max.x; ++it) {
      if (glm::any(glm::lessThan(it->bounds.max, line.min)) || glm::any(glm::greaterThan(it->bounds.min, line.max)))
        continue;
      const SeeThroughProp* prop = it->prop.Get();
      if (prop && prop->Get_Opacity() > kSeeThrough && prop->Check_Blocks(from, point->Position())) {
        ++blocked;
        break;
      }
    }
  }
  return seen > 0 && 2 * blocked > seen;
}

struct SightLines {
  Handle<RiderControll> rider;
  std::optional<SightLine> sight;
};

}  // namespace

bool IsRiderHidden(RiderControll& rider) {
  const CameraMgr* cameras = CameraMgr::Instance();
  const Node* eye = cameras ? cameras->GetFlexibleCamera(PlayerNum::Player_Num1) : nullptr;
  if (!eye || !eye->Get<FlexibleCam>()->Check_IsFollowing()) return false;
  PoseAsDrawn(rider);
  // Once the race is under way the course has all its props.
  SightLines& cache = RunWide<SightLines>();
  if (cache.rider.Get() != &rider || !cache.sight) {
    cache.sight.emplace(rider);
    cache.rider = rider;
  }
  return cache.sight->Check_RiderHidden(*eye);
}

std::vector<Vec3> SightPoints(RiderControll& rider) {
  PoseAsDrawn(rider);
  std::vector<Vec3> points;
  for (const Handle<Node>& point : AimedAt(rider)) {
    if (point) points.push_back(point->Position());
  }
  return points;
}

}  // namespace playtest
