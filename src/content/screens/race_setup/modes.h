// The three modes of the race set-up, and the pieces that they share. Each mode fills the left of the frame and the
// card above the start button.
#pragma once

#include "content/theme/theme.h"
#include "game/home/popups/race_ready_popup.h"

namespace content {

inline constexpr float kModeX = -265, kModeWidth = 1310, kModeTop = 390, kModeBottom = -510;
inline constexpr theme::Spot kInfoSpot{670, -288, 500, 144};
inline constexpr theme::Spot kStartSpot{670, -444, 500, 132};

void AddCampaignMode(Node& frame, game::RaceReadyPopup& setUp);
void AddLadderMode(Node& frame, game::RaceReadyPopup& setUp);
void AddFreeMode(Node& frame, game::RaceReadyPopup& setUp);

struct CourseView {
  // Add what lies over the picture to it; it cuts off what sticks out.
  Node& node;
  Sprite& picture;
};
// A framed course picture that hangs from the top of the mode's room.
CourseView AddCourseView(Node& mode, float height);
// Shades the upper edge of a view, or with a negative height the lower one.
void AddViewShade(const CourseView& view, float height);
// The words of a mode on the shared start button.
Node& AddStartCaption(Node& mode, const game::RaceReadyPopup& setUp);
// Takes the start button's place and its touches. LabelOf reaches the reason.
Node& AddStartCover(Node& mode, const theme::Words& reason);

}  // namespace content
