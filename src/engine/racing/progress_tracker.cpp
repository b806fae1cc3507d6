/*
 * Finds the racer's distance along the circuit, then places the target further on. OnCreate shares
 * that target with a RacerStatistics on the same node.
 */
#include "engine/racing/progress_tracker.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// No racer rides this far in a frame.
constexpr float kLeapDistance = 4;

}  // namespace

void ProgressTracker::OnCreate() {
  body = GetNode().Get<Rigidbody>();
  if (!target) target = CreateNode("pt");
  if (auto* statistics = GetNode().Get<RacerStatistics>()) statistics->target = target;
}

void ProgressTracker::OnUpdate() {
  if (!circuit || !target) return;
  const Vec3 position = GetNode().Position();
  // The first update counts as a leap too. Locate searches the whole route, so laps added up on a
  // loop are lost then.
  const bool leapt = !lastPosition || Distance(*lastPosition, position) > kLeapDistance;
  progressDistance = leapt ? circuit->Locate(position) : circuit->LocateFrom(progressDistance, position);
  lastPosition = position;

  // At 20 m/s the defaults give 4 + 20 * 0.35 = 11 metres.
  const float lead = lookAheadDistance + (body ? body->Speed() * lookAheadSeconds : 0);
  const RoutePoint ahead = circuit->PointAt(progressDistance + lead);
  target->SetPosition(ahead.position);
  target->SetRotation(LookRotation(ahead.direction));
}

void ProgressTracker::OnDestroy() {
  if (target) target->Destroy();
}

}  // namespace engine
