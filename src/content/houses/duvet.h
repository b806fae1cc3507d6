// The duvet that a rider pulls up in bed. It travels with the figure, unseen while the rider is not asleep.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/color.h"

namespace content {

// `sleeping` names the animator's state. The colours are those of the bed's own blanket.
void AddDuvet(Animator& sleeper, std::string sleeping, Color cloth, Color stripe);

}  // namespace content
