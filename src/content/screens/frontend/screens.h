// The front end's scenes, and what several of them share.
#pragma once

#include "content/theme/theme.h"
#include "game/common/base_scene.h"

namespace content {

void BuildIntroScene(Node& root);
void BuildTitleScene(Node& root);
void BuildSelectScene(Node& root);
void BuildLoadingScene(Node& root);
void BuildVersusScene(Node& root);

// Returns the dialog's node, which is hidden.
Node& AddQuitDialog(Node& screen, Handler onQuit, Handler onCancel);
// Darkens the bottom or the top of the window, so that words stand out against the view.
void AddEdgeShade(Node& screen, Vec2 edge, float height, float strength);
// It plays on from the title into the select, and ends when any other scene comes up.
void PlayTitleMusic();

}  // namespace content
