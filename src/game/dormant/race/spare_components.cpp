/*
 * Holds independent helpers for a wall stop, save point detection, animator values and a trailing
 * camera. They share no state with each other, and each works through handles set from outside,
 * doing nothing while a handle it tests is empty.
 */
#include "game/dormant/race/spare_components.h"

#include "engine/animation/animator.h"
#include "engine/physics/queries.h"
#include "game/race/course/markers.h"
#include "game/race/racer.h"

namespace game {

void CrashWallCenser::OnUpdate() {
  // Recording stops during a crash, so the last free position is kept for the trigger to restore.
  if (targetObject && !bCrash) vBeforePos = targetObject->LocalPosition();
}

bool CrashWallCenser::Check_IsWall(const Node& other) const {
  // Things on the target's own layer, save points and field items can be passed through. A true
  // result also proves that targetObject is set, which OnTriggerEnter relies on.
  return targetObject && other.layer != targetObject->layer && other.name.find("save_point") == std::string::npos &&
         other.tag != "FieldItem";
}

void CrashWallCenser::OnTriggerEnter(Collider& other) {
  if (!Check_IsWall(other.GetNode())) return;
  bCrash = true;
  targetObject->SetLocalPosition(vBeforePos);
}

void CrashWallCenser::OnTriggerExit(Collider& other) {
  if (Check_IsWall(other.GetNode())) bCrash = false;
}

void RunnerAni::OnUpdate() {
  Racer* runner = playerObj ? playerObj->Get<Racer>() : nullptr;
  if (!runner || !eventPoint) return;
  const auto hit = Raycast({eventPoint->Position(), kForward}, 1, {.triggers = true, .ignore = playerObj.Get()});
  if (!hit) return;
  Node& found = hit->collider->GetNode();
  // Save points are told apart by name, so two with the same name count as one.
  const bool isKnown = runner->respawnObj && runner->respawnObj->name == found.name;
  if (found.Get<GizmoObject>() && !isKnown) runner->respawnObj = found;
}

void RunnerAni::ChangeAni(int number) {
  // The animator is touched only on a change. As aniNum starts at 0, a first call with 0 sets
  // nothing.
  if (std::exchange(aniNum, number) != number) GetNode().Get<Animator>()->SetInt("runAniNum", number);
}

void RunnerAni::SetAniNumFloat(std::string_view name, float value) { GetNode().Get<Animator>()->SetFloat(name, value); }

void CamTargetAniScript::OnStart() { GetNode().Get<Animator>()->Play("StandByTarget01"); }

void TestSmoothCamera::OnFixedUpdate() {
  if (bike) yAngle = bike->Euler().y;
}

void TestSmoothCamera::OnLateUpdate() {
  if (!bike) return;
  Node& camera = GetNode();
  // Closes a share of the gap each frame: a damping of 3 over 0.02 seconds turns the camera 6% of
  // the way.
  const float yaw = LerpAngle(camera.Euler().y, yAngle, rotationDamping * DeltaTime());
  Vec3 position = bike->Position() - FromEuler({0, yaw, 0}) * kForward * distance;
  // Height is eased separately from the camera's old height, so this must be read before
  // SetPosition.
  position.y = Lerp(camera.Position().y, bike->Position().y + height, heightDamping * DeltaTime());
  camera.SetPosition(position);
  camera.LookAt(bike->Position());
}

}  // namespace game
