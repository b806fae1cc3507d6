/*
 * Adds speed times frame time to a distance along the path and places the node there, until an
 * open path ends.
 */
#include "engine/racing/spline_mover.h"

#include "engine/scene/node.h"

namespace engine {

void SplineMover::StartMoving(WaypointCircuit& along) {
  path = along;
  distance = 0;
  moving = true;
}

void SplineMover::OnUpdate() {
  if (!moving || !path) return;
  distance += speed * DeltaTime();
  const bool arrived = !path->isLoop && distance >= path->Length();
  if (arrived) distance = path->Length();

  const RoutePoint point = path->PointAt(distance);
  GetNode().SetPosition(point.position);
  GetNode().SetRotation(LookRotation(point.direction));
  if (!arrived) return;
  // Cleared before the signal, so that a handler may call StartMoving again and have it last.
  moving = false;
  onArrived.Emit();
}

}  // namespace engine
