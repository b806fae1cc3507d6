/*
 * Passes a component's changes of state to the run's hooks, and ties its routines and timed calls
 * to owners that can cancel them as a group.
 */
#include "engine/scene/component.h"

#include "engine/scene/internal/hooks.h"
#include "engine/scene/node.h"

namespace engine {

void Component::SetEnabled(bool value) {
  if (enabledSelf == value) return;
  enabledSelf = value;
  // Before it is attached, only the flag is kept.
  if (!attachedTo) return;
  const BuildScope scope;
  RunWide<Hooks>().Recheck(*this);
}

void Component::RemoveFromNode() { RunWide<Hooks>().Doom(*this); }

Handle<Task> Component::StartRoutine(Routine routine) {
  if (!attachedTo->IsActiveInScene()) return nullptr;
  return engine::StartRoutine(routineOwner, std::move(routine));
}

Handle<Task> Component::CallEvery(float firstDelay, float interval, std::function<void()> call) {
  return StartTimer(callOwner, firstDelay, interval, std::move(call));
}

}  // namespace engine
