// The screens of reward boxes and of the trick tree, and what they share.
#pragma once

#include "content/theme/theme.h"
#include "game/home/boxes/box_model.h"

namespace game {
class HomeScene;
class RandomBoxRatingPopup;
}  // namespace game

namespace content {

// box_shelf.cpp: the boxes on the house's stand, their marks, and the HUD beside them.
void AddBoxShelf(Node& screen, HomeScene& home);
// Empty until it is given a skin. Its lid is the child "Lid".
BoxModel AddBoxModel(Node& box);
// From 1 (bronze) to 5 (diamond).
Color BoxGlow(int grade);

// box_opening.cpp.
void AddBoxOpening(Node& sceneRoot, Node& screen, HomeScene& home);

// box_odds.cpp: a hidden dialog for any scene.
RandomBoxRatingPopup& AddOddsPopup(Node& screen);

// skill_tree.cpp.
void AddSkillTree(Node& sceneRoot, Node& screen, HomeScene& home);

}  // namespace content
