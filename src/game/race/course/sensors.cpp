/*
 * Passes contacts on to the racer that carries the sensor. Each handler filters by layer or tag,
 * then looks for the racer from its own node upwards and does nothing when there is none.
 */
#include "game/race/course/sensors.h"

#include "game/race/course/markers.h"
#include "game/race/race_layers.h"
#include "game/race/racer.h"

namespace game {

void RankMakerCenser::OnTriggerEnter(Collider& other) {
  Node& marker = other.GetNode();
  if (marker.layer != race_layer::kRankMarker) return;
  // The number comes from the marker's y scale, so the markers must be numbered before a racer
  // reaches one.
  if (auto* racer = GetNode().GetInParents<Racer>()) racer->Set_RankWeight(RankMarkerObj::Get_Number(marker), marker);
}

void RespawnCenser::OnTriggerEnter(Collider& other) {
  if (other.GetNode().layer != race_layer::kSavePoint) return;
  if (auto* racer = GetNode().GetInParents<Racer>()) racer->respawnObj = other.GetNode();
}

void ResetSensor::OnTriggerEnter(Collider& other) {
  if (other.GetNode().tag != race_tag::kResetPlane) return;
  // Planes overlap, and one fall through two of them is still one fall.
  if (lastResetFrame == Run::Current().Frame()) return;
  lastResetFrame = Run::Current().Frame();
  if (auto* racer = GetNode().GetInParents<IRespawn>()) racer->Progress_Respawn();
}

}  // namespace game
