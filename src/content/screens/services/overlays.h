// The screens of the services. Each fills the node of a template, and destroys that node when it closes.
#pragma once

#include "content/theme/theme.h"
#include "engine/platform/ad_service.h"

namespace content {

// Over everything that the game itself shows, fades included.
inline constexpr int kServiceOrder = theme::kFadeOrder + 100;

void BuildHouseAd(Node& node, AdKind kind);
void BuildAchievementsView(Node& node);
void BuildLeaderboardView(Node& node);
// It goes by itself after a while, or at once when `goesWhen` is raised.
void BuildSaveNotice(Node& node, const theme::Words& words, Color color, Signal<>* goesWhen = nullptr);

}  // namespace content
