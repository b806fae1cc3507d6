// The riders as they live at home, with state machines made from their choreographies.
#pragma once

#include "engine/animation/state_machine.h"
#include "game/home/riders/choreography.h"

namespace content {

struct TaskStates {
  AnimationState& task;
  AnimationState& finish;
};

// The state that plays the clip named like it, and the one it ends in, which plays "<that name>_finish". Body and props
// get the same two, and so stay in step.
TaskStates AddTaskStates(StateMachine& machine, const Choreography& rider, const TaskStaging& task);

void RegisterFigures();

}  // namespace content
