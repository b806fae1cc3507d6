#include "playtest/sight_line.h"

#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/race/bike/rider_controll.h"
#include "game/race/camera/camera_rig.h"
#include "game/race/camera/flexible_cam.h"
#include "game/race/course/see_through_prop.h"

namespace playtest {
namespace {

// A prop this faded shows what is behind it.
constexpr float kSeeThrough = 0.5f;

}  // namespace

SightLine::SightLine(game::RiderControll& rider) : points{rider.boneHead, rider.boneSpine} {
  for (game::SeeThroughProp* prop : FindComponents<game::SeeThroughProp>()) props.emplace_back(prop);
  for (WheelCollider* wheel : rider.GetNode().GetAllInTree<WheelCollider>()) points.emplace_back(&wheel->GetNode());
}

bool SightLine::Check_RiderHidden() const {
  const CameraMgr* cameras = CameraMgr::Instance();
  const Node* eye = cameras ? cameras->GetFlexibleCamera(PlayerNum::Player_Num1) : nullptr;
  if (!eye || !eye->Get<game::FlexibleCam>()->Check_IsFollowing()) return false;
  const float nearClip = eye->Get<Camera>()->nearClip;
  int blocked = 0, seen = 0;
  for (const Handle<Node>& point : points) {
    if (!point) continue;
    ++seen;
    // What is nearer than the near plane is not drawn, and hides nothing.
    const Vec3 way = Normalized(point->Position() - eye->Position());
    const Vec3 from = eye->Position() + way * (nearClip / std::max(Dot(way, eye->Forward()), 1e-3f));
    for (const Handle<game::SeeThroughProp>& prop : props) {
      if (prop && prop->Get_Opacity() > kSeeThrough && prop->Check_Blocks(from, point->Position())) {
        ++blocked;
        break;
      }
    }
  }
  return seen > 0 && 2 * blocked > seen;
}

}  // namespace playtest
