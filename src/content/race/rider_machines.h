// The state machines of the player's rider and of the computer riders. Their clips are in assets/clips/race/, and
// docs/riding.md tells how they fit together.
#pragma once

#include "engine/animation/state_machine.h"

namespace content {

StateMachine RiderMachine();
StateMachine RivalMachine();

// The clip of RudozSkill::SKILL_01 to SKILL_10.
const char* TrickClip(int trick);

}  // namespace content
