// The reward for coming back each day: four weeks of seven days, of which the last repeats.
#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"
#include "game/common/text_label.h"
#include "game/tables/ids.h"

namespace game {

struct Attendance {
  struct LastDay {
    // An outfit or a box, and a bike or 0.
    int first, second;
  };

  // The first six days are the same in every week.
  static constexpr int kDailyBoxes[] = {TYPE_KEY::ITEM_RANDOMBOX_BRONZE,  TYPE_KEY::ITEM_RANDOMBOX_SILVER,
                                        TYPE_KEY::ITEM_RANDOMBOX_GOLD,    TYPE_KEY::ITEM_RANDOMBOX_GOLD,
                                        TYPE_KEY::ITEM_RANDOMBOX_CRYSTAL, TYPE_KEY::ITEM_RANDOMBOX_CRYSTAL};
  // By week.
  static constexpr LastDay kLastDays[] = {
      {42010001, 41011101}, {42010003, 41011201}, {42010004, 41011301}, {TYPE_KEY::ITEM_RANDOMBOX_DIAMOND, 0}};
};

// One day of the calendar.
class AttendanceItem : public Component {
 public:
  // Only the seventh day has these.
  Handle<Node> setItemObj, randBoxObj;
  Handle<Sprite> setItemSprite, wearSetSprite, bikeSetSprite;
  // Fades the stamp in.
  Handle<AlphaTween> obtained;
  Handle<Node> todayMark;

  // The picture of a rider in that outfit.
  static std::string Get_SetSpriteName(std::string_view riderName, int wearKey);

  void Init_BoxShow();
  void Init_SetShow(int wearKey, int bikeKey);
  void Set_ObtainFalse();
  void Set_Obtained();
  void Set_ObtainStart();
};

class AttendancePopup : public Component {
 public:
  std::vector<Handle<AttendanceItem>> attendanceItems;
  Handle<TextLabel> attendanceDescription;

  // Mails the next day's reward whenever it is called: the caller asks whether a new day has come.
  void Init_Popup();
  void Button_Close();

 private:
  void Progress_LastDaySetup(const Attendance::LastDay& reward);
};

}  // namespace game
