// The home's fixed numbers, and the places between which its groups of buttons slide.
#pragma once

#include <array>

#include "engine/ui/widget_tween.h"
#include "game/tables/enums.h"

namespace game {

namespace HomeDefine {

// A group's background is scaled by this much for each button, and by the second besides.
inline constexpr float MenuMargin = 15, MenuMarginDefault = 12.5f;
// The x of a group's buttons, from the right.
inline constexpr std::array<float, 7> StreetMenuPosition{907, 755, 603, 452, 299, 147, -5};

inline constexpr std::array kTaskRooms{HOME_ROOM::HOME_ROOM, HOME_ROOM::OFFICE_ROOM, HOME_ROOM::GYM_ROOM};
inline constexpr std::array kRooms{HOME_ROOM::STREET_ROOM, HOME_ROOM::HOME_ROOM, HOME_ROOM::OFFICE_ROOM,
                                   HOME_ROOM::GYM_ROOM};

}  // namespace HomeDefine

// Measured from the bottom right corner of the screen.
struct HomeTaskBtnPosInfo {
  static constexpr float kClosedX = 119, kOpenX = -996, kStreetY = 81, kTaskY = 113;

  static void Init_Group(PositionTween& group, HOME_ROOM room) {
    const float y = room == HOME_ROOM::STREET_ROOM ? kStreetY : kTaskY;
    group.from = {kClosedX, y, 0};
    group.to = {kOpenX, y, 0};
    group.GetNode().SetLocalPosition(group.from);
  }
};

}  // namespace game
