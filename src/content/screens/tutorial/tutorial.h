// The three tutorials' steps, for the scenes that hold them. docs/tutorial.md has the chains.
#pragma once

#include <vector>

#include "content/theme/basics.h"
#include "engine/ui/button.h"

namespace game {
class HomeScene;
class InventoryUIManager;
namespace Vorlane {
class CharacterSelect;
}
}  // namespace game

namespace content {

// The template of the race's steps, and the scene of its course. After RegisterCourses.
void RegisterRaceTutorial();

void AddSelectTutorial(Node& root, Node& screen, Vorlane::CharacterSelect& select);

// After the home's menus. `sideButtons` are locked while it runs. Adds nothing once the tutorials are finished.
void AddHomeTutorial(Node& root, Node& screen, HomeScene& home, const std::vector<Button*>& sideButtons);
void AddInventoryTutorial(InventoryUIManager& inventory);

// Hidden tips that fill `spot` of the race set-up and leave the rest of it within reach.
Node& AddFreeRaceTip(theme::NodeRef parent, theme::Spot spot);
Node& AddGrandPrixTip(theme::NodeRef parent, theme::Spot spot, Node& ladderView);

}  // namespace content
