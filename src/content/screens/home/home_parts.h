// The parts that the home's screen is put together from, each wired to the hub.
#pragma once

#include "content/theme/theme.h"
#include "game/home/home_scene.h"

namespace game {
class RiderPortrait;
}

namespace content {

// Denser than the theme's glass, which turns muddy over the house's warm colours.
inline constexpr Color kPlate = theme::kWell.WithAlpha(0.9f);

struct RoomLook {
  int name;
  const char* icon;
  Color color;
};
RoomLook LookOf(HOME_ROOM room);

// home_hud.cpp: the portrait, the counters and the small buttons along the top, the arrows at the sides, the free box.
void AddHomeHud(Node& screen, HomeScene& home);
// 500 by 150, for `portrait` to show a rider on; the inventory has one too.
void AddPortraitPlate(theme::NodeRef parent, RiderPortrait& portrait);

// home_buttons.cpp: the four groups that slide in along the bottom, and what fills them.
void AddButtonGroups(Node& screen, HomeScene& home);
void BuildStreetButton(Node& node);
void BuildTaskButton(Node& node);
// A task's card that only shows it, such as in a popup.
HomeMenuBT& AddTaskCopy(theme::NodeRef parent, theme::Spot spot, float scale = 1);

// home_popups.cpp and help_popup.cpp.
void AddRefillPopup(Node& screen, HomeScene& home);
void AddLevelUpPopup(Node& screen, HomeScene& home);
void AddHelpPopup(Node& screen, HomeScene& home);

}  // namespace content
