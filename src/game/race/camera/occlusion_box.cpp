#include "game/race/camera/occlusion_box.h"

#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "game/race/race_layers.h"

namespace game {
namespace {
// The box reaches a little past the target, and is this wide and high.
constexpr float kReachBeyond = 0.5f, kWidth = 1;
constexpr int kLayers = 32;

// The line of sight meets only the props that fade and the racers, which heard it as scenery before it had a body.
void Init_SightLineLayers() {
  using namespace race_layer;
  for (int layer = 0; layer < kLayers; ++layer) {
    SetLayersMeet(kStandingProp, layer, layer == kSightLine);
    SetLayersMeet(kSightLine, layer, layer == kStandingProp || layer == kPlayer || layer == kPlayerBody);
  }
}
}  // namespace

void CameraOcclusionBox::OnStart() {
  Node& node = GetNode();
  checkCollider = node.Get<BoxCollider>();
  if (!checkCollider) checkCollider = node.Add<BoxCollider>();
  checkCollider->SetTrigger();
  node.tag = kTransparentCheckTag;
  node.layer = race_layer::kSightLine;
  Init_SightLineLayers();
  if (node.Get<Rigidbody>()) return;
  // Placed by the camera, not by the physics.
  Rigidbody& body = node.Add<Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
}

void CameraOcclusionBox::OnUpdate() {
  if (!checkCollider || !targetObj) return;
  zSize = Distance(GetNode().Position(), targetObj->Position());
  checkCollider->SetSize({kWidth, kWidth, zSize + kReachBeyond});
  checkCollider->SetCenter({0, 0, zSize * 0.5f});
}

}  // namespace game
