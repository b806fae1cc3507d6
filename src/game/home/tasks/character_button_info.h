// What each button of the home stands for, and a rider's catalogue of them by room.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/ordered_map.h"
#include "game/tables/animation_keys.h"
#include "game/tables/enums.h"
#include "game/tables/ids.h"

namespace game {

class HomeMenuBT;
struct CharacterTaskData;
struct TaskData;

// A walk to the car or to a door of the street, which ends in another scene.
constexpr bool Check_IsStreetAction(KEY_ANIM_LIST action) {
  return action >= KEY_ANIM_LIST::KEY_STREET_STORAGE && action <= KEY_ANIM_LIST::KEY_STREET_CAR;
}

struct HomeTaskInfo {
  // A HOME_BT_TYPE.
  int eBtType = 0;
  std::string sIcon;
  // Names the button's node.
  std::string sName;
  KEY_ANIM_LIST ePlayAnim = KEY_ANIM_LIST::NONE;
  // NONE for all but tasks.
  HOME_ROOM eRoom = HOME_ROOM::NONE;
  int iAbleLevel = 1;
  // The rider's record of the task; null for all but tasks.
  TaskData* taskInfo = nullptr;
  // Its place in the room's table, from 1.
  int taskInfoIdx = 0;
  Handle<HomeMenuBT> myBt{};

  bool Check_ButtonType(int type) const { return eBtType == type; }
  bool Check_ReinforceButton() const;
  // The selected rider's level is high enough.
  bool Check_TaskLevel() const;
  int Get_TaskUID() const;
  const CharacterTaskData* Get_TaskRow() const;
  int Get_ButtonType() const { return eBtType; }
  KEY_ANIM_LIST Get_CharacterAni() const { return ePlayAnim; }
  HOME_ROOM Get_Room() const { return eRoom; }
  TaskData* Get_TaskData() const { return taskInfo; }
  // What a run of the current task costs; 0 without one.
  int Get_TaskUseResourceID() const;
  int Get_TaskUseResourceVal() const;
  // The runs left today.
  int Get_Count() const;
  void Set_CountChange(int amount) const;
  void Refresh_Button() const;
};

// By HOME_BT_TYPE.
using HomeButtonTable = OrderedMap<int, HomeTaskInfo>;

class CharacterButtonInfo {
 public:
  // The tasks are those of the selected rider; without one there are only the street's entries.
  explicit CharacterButtonInfo(int riderID);

  // Null for the street.
  HomeButtonTable* Get_ButtonListByRoomType(HOME_ROOM room);
  HomeTaskInfo* Get_HomeTaskInfo(int type);

  HomeButtonTable dicStreetButton, dicHomeButton, dicWorkButton, dicGymButton;
};

}  // namespace game
