/*
 * Turns a map picture with the player's heading and lays icons on it from world positions.
 * AddIconToPivot chooses the icon to turn about, and each fixed step then turns the parent and
 * slides the map back under that icon.
 */
#include "game/dormant/race/older_minimap.h"

namespace game {
namespace {
constexpr float kNoPivot = 1e-5f;
constexpr float kIconScale = 10;
}  // namespace

void Minimap::OnFixedUpdate() {
  // AdjustPivot is also what measures the pivot, so a first call or a value from outside must
  // start the turning.
  if (Length(minimapPivot) >= kNoPivot) AdjustPivot();
}

void Minimap::AdjustPivot() {
  Node& map = GetNode();
  Node* frame = map.Parent();
  if (!frame || !minimapTarget || !worldTarget) return;
  minimapPivot = minimapTarget->Position() - map.Position();
  map.SetPosition(frame->Position());
  frame->SetLocalEuler({0, 0, worldTarget->Euler().y});
  map.SetPosition(map.Position() - minimapPivot);
}

void MinimapIcon::OnUpdate() {
  if (!target || !minimap) return;
  const Vec3 away = minimap->GetWorldPositionToTarget(target->Position());
  // World x and z become the picture's x and y: with an offset of 3.96, 10 metres of difference
  // gives 39.6 units.
  GetNode().SetLocalPose({away.x * offset, away.z * offset, 0}, FromEuler({0, 0, -target->Euler().y}));
}

Node& MinimapController::AddIcon(Node& target) {
  Node& icon = Instantiate(riderIcon, "Icon", &minimap->GetNode());
  icon.SetLocalScale(Vec3(kIconScale));
  icon.Get<MinimapIcon>()->SetAITarget(target);
  return icon;
}

Node& MinimapController::AddIconToPivot(Node& target) {
  Node& icon = AddIcon(target);
  minimap->worldTarget = target;
  minimap->minimapTarget = icon;
  return icon;
}

}  // namespace game
