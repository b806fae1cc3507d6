/*
 * Moves a walker by sweeping an upright capsule through the physics shapes and sliding along what
 * it hits. Each pass of Move goes as far as Sweep allows, then spends the rest of the motion along
 * the obstacle. The node is placed once, at the end, from the position gathered in `feet`.
 */
#include "engine/physics/walking_controller.h"

#include "engine/core/log.h"
#include "engine/physics/internal/world.h"

namespace engine {
namespace {

using namespace physics;

constexpr int kMaxSlides = 4;
// The gap kept to an obstacle, so that the next sweep starts clear of it.
constexpr float kSkin = 0.01f;

struct Obstacle {
  float fraction;
  Vec3 normal;
};

std::optional<Obstacle> Sweep(const btCapsuleShape& capsule, Vec3 start, Vec3 motion, const Node& walker) {
  const btTransform from = ToBullet(start, kNoRotation), to = ToBullet(start + motion, kNoRotation);
  // Half the capsule's full length plus the whole motion, so the box around the start holds the
  // capsule anywhere along its way, whatever the direction.
  const float reach = capsule.getHalfHeight() + capsule.getRadius() + Length(motion);
  btCollisionWorld::ClosestConvexResultCallback nearest(from.getOrigin(), to.getOrigin());
  const QueryFilter filter{.layers = kAllLayers, .ignore = &walker};
  RunWide<PhysicsWorld>().VisitShapes({start - reach, start + reach}, filter, [&](Shape& shape) {
    btCollisionWorld::objectQuerySingle(&capsule, from, to, &shape.object, shape.geometry.get(), shape.Place(), nearest,
                                        0);
  });
  if (!nearest.hasHit()) return std::nullopt;
  return Obstacle{nearest.m_closestHitFraction, Normalized(FromBullet(nearest.m_hitNormalWorld))};
}

}  // namespace

bool WalkingController::Move(Vec3 motion) {
  Node& node = GetNode();
  if (!IsFinite(motion)) {
    LogError("\"{}\" was given a step that is not finite", node.Path());
    return false;
  }
  // Scenery nodes may have moved since the last step, and the sweeps must meet them where they are
  // now.
  RunWide<PhysicsWorld>().FollowScenery();

  const Vec3 scale = node.WorldScale();
  const float thickness = radius * std::max(scale.x, scale.z);
  // Bullet's capsule height leaves out the round ends. At the default sizes and scale 1 the trunk
  // is 1.4 - 0.5 = 0.9 and the middle 1.0 above the feet, so the capsule spans 0.3 to 1.7.
  const float trunk = std::max(0.0f, (height - stepHeight) * scale.y - 2 * thickness);
  const btCapsuleShape capsule(thickness, trunk);
  const Vec3 toMiddle = kUp * (stepHeight * scale.y + thickness + trunk / 2);

  Vec3 feet = node.Position();
  bool blocked = false;
  for (int slide = 0; slide < kMaxSlides && Length(motion) > 1e-5f; ++slide) {
    const auto obstacle = Sweep(capsule, feet + toMiddle, motion, node);
    if (!obstacle) {
      feet += motion;
      break;
    }
    blocked = true;
    // Taken as upright, so that the walker goes round furniture and never up it.
    const Vec3 away = Normalized(ProjectOnPlane(obstacle->normal, kUp), obstacle->normal);
    feet += motion * obstacle->fraction + away * kSkin;
    // Must follow the line above, which needs the uncut motion. Stopped halfway through (1, 0, 1)
    // by a wall facing -x, the walker has (0, 0, 0.5) left to go.
    motion = ProjectOnPlane(motion * (1 - obstacle->fraction), away);
  }
  node.SetPosition(feet);
  return blocked;
}

}  // namespace engine
