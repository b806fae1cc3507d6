/*
 * Test turns its node towards po in the late update, and then eases a pitch outside the permitted
 * range back to a limit.
 */
#include "game/dormant/interface/developer_aids.h"

#include "engine/scene/input.h"
#include "engine/scene/node.h"

namespace game {
namespace {

constexpr float kLowestPitch = 35, kHighestPitch = 330, kBlendRate = 10;

Quat Blend(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation, so the sign is flipped to take the
  // shorter way round.
  const float side = glm::dot(from, to) < 0 ? -1 : 1;
  return Normalized(from * (1 - t) + to * (side * t));
}

}  // namespace

void Test::OnUpdate() {
  Node& node = GetNode();
  if (RunWide<Input>().WasPressed(Key::A)) node.SetLocalEuler({89, 0, 0});
  if (RunWide<Input>().WasPressed(Key::D)) node.SetLocalEuler({110, node.LocalEuler().y, node.LocalEuler().z});
}

void Test::OnLateUpdate() {
  Node& node = GetNode();
  const Vec3 before = node.LocalEuler();
  node.SetRotation(Blend(node.Rotation(), FromEuler(po), Clamp01(DeltaTime() * kBlendRate)));
  const Vec3 angles = node.LocalEuler();
  // The permitted range runs from 330 through 0 to 35. A pitch of 60 is eased towards 35, and one
  // of 200 towards 330.
  if (angles.x <= kLowestPitch || angles.x >= kHighestPitch) return;
  const Vec3 limit{angles.x < 90 ? kLowestPitch : kHighestPitch, before.y, before.z};
  node.SetLocalEuler(Lerp(angles, limit, DeltaTime() * speed));
}

}  // namespace game
