// The lookout on which the three riders wait to be picked.
#pragma once

#include "game/frontend/character_select.h"

namespace content {

// Where each rider stands on the canvas.
inline constexpr float kSelectColumns[] = {-700, -270, 160};

// Fills in the scene's animators.
void AddSelectStage(Node& parent, game::Vorlane::CharacterSelect& select, const std::array<Color, 3>& riderColors);

}  // namespace content
