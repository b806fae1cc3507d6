#include "game/race/camera/occlusion_box.h"

namespace game {
namespace {
// The box reaches a little past the target, and is this wide and high.
constexpr float kReachBeyond = 0.5f, kWidth = 1;
}  // namespace

void CameraOcclusionBox::OnStart() {
  Node& node = GetNode();
  checkCollider = node.Get<BoxCollider>();
  if (!checkCollider) checkCollider = node.Add<BoxCollider>();
  checkCollider->SetTrigger();
  node.tag = kTransparentCheckTag;
}

void CameraOcclusionBox::OnUpdate() {
  if (!checkCollider || !targetObj) return;
  zSize = Distance(GetNode().Position(), targetObj->Position());
  checkCollider->SetSize({kWidth, kWidth, zSize + kReachBeyond});
  checkCollider->SetCenter({0, 0, zSize * 0.5f});
}

}  // namespace game
