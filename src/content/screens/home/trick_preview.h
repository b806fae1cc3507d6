// The rider showing off tricks, with the clips of the race: live in the trick tree, and as still pictures.
#pragma once

#include <string>

#include "content/theme/theme.h"

namespace game {
class SkillPopup;
}

namespace content {

// A picture in which the selected rider jumps again and again and performs the popup's selected trick, while the arrows
// of its combination light up in turn. Its stage is added to `sceneRoot`.
Picture& AddTrickPreview(theme::NodeRef parent, theme::Spot spot, Node& sceneRoot, SkillPopup& popup);

std::string TrickSprite(int bodyId, int skillID);
void RegisterTrickSprites();

}  // namespace content
