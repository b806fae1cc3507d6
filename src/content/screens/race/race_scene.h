// The base scene of every race: the controller, the camera, the music and the screens. A course is loaded on top of it.
#pragma once

#include "engine/scene/node.h"

namespace content {

void RegisterRaceScene();

// Its parts, a file each.
void BuildRaceHud(Node& panel);
void BuildSkillInputIcon(Node& icon);
void BuildRaceResults(Node& results);
// To be covered for as long as it lasts.
void AddRaceWarmUp(Node& screen, float seconds);

}  // namespace content
