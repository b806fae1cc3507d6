// Making the buttons of the four rooms, laying them out, and routing a tap to the one selected.
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/templates.h"
#include "game/home/home_define.h"
#include "game/home/home_scene.h"
#include "game/home/riders/character_base.h"
#include "game/home/tasks/home_menu_bt.h"
#include "game/player/character_db.h"
#include "game/tables/home_keys.h"
#include "game/tables/progress_rows.h"

namespace game {
namespace {

constexpr float kRaceButtonScale = 1.25f;

// Slot 0 is the first x in the table, 907, and slot 1 is 755. The slot must be below the table's
// size.
void PlaceInSlot(const HomeMenuBT& button, std::size_t slot) {
  button.GetNode().SetLocalPosition(kRight * HomeDefine::StreetMenuPosition[slot]);
}

void SizeBackground(const HomeRoom& room, std::size_t buttonCount) {
  // Three buttons give 3 * 15 + 12.5 = 57.5.
  const float width = static_cast<float>(buttonCount) * HomeDefine::MenuMargin + HomeDefine::MenuMarginDefault;
  room.group->GetNode().FindChild("BtGroopBG")->SetLocalScale({width, 1, 1});
}

}  // namespace

void HomeScene::Init_CreateHomeMenuButton() {
  Init_StreetButtons();
  for (HOME_ROOM room : HomeDefine::kTaskRooms) Init_TaskButtons(room);
}

// Creates a button under the room's group, links it to the scene and the rider, and appends it to
// the room's list. The order of that list later decides the slots of the task buttons.
HomeMenuBT& HomeScene::Get_NewButton(HOME_ROOM room, HomeTaskInfo& info) {
  const auto look =
      room == HOME_ROOM::STREET_ROOM ? KEY_OBJECT_LIST::KEY_UI_HOMEMENU_BT : KEY_OBJECT_LIST::KEY_UI_TASK_BT;
  HomeMenuBT& button = *Instantiate(KeyEnum::GetKeyValue(look), &Get_Room(room).group->GetNode())->Get<HomeMenuBT>();
  button.homeScene = this;
  button.character = HomeCharacter;
  button.Init_HomeTaskInfo(info);
  Get_Room(room).buttons.push_back(button);
  return button;
}

void HomeScene::Init_StreetButtons() {
  std::size_t placed = 0;
  for (auto& [type, info] : playerInfo->dicStreetButton) {
    HomeMenuBT& button = Get_NewButton(HOME_ROOM::STREET_ROOM, info);
    // Street buttons take their slots in the order of the dictionary, and the final count sets the
    // background's width.
    PlaceInSlot(button, placed++);
    if (type != HOME_BT_TYPE::STREET_RACE) continue;
    button.GetNode().SetLocalScale(Vec3(kRaceButtonScale));
    button.Progress_NewActive(true);
  }
  SizeBackground(Get_Room(HOME_ROOM::STREET_ROOM), placed);
}

void HomeScene::Init_TaskButtons(HOME_ROOM room) {
  for (auto& [type, info] : *playerInfo->Get_ButtonListByRoomType(room)) {
    HomeMenuBT& button = Get_NewButton(room, info);
    // Task buttons start hidden in slot 0. Progress_ButtonRefresh below gives them their real
    // slots and shows the unlocked ones.
    PlaceInSlot(button, 0);
    button.GetNode().SetActive(false);
    const CharacterTaskData* row = info.Get_TaskRow();
    // A button without a table row keeps its default order and gets no clock.
    if (!row) continue;
    button.iTaskOrder = row->iTaskLocation;
    // A cool-down that is still running gets its clock back when the home is built.
    if (!curDBPack->Check_CoolTimeIsDone(row->iTaskID)) {
      button.Progress_StartClockAlarm(curDBPack->Get_CoolTime(row->iTaskID));
    }
  }
  // Slots are handed out in list order, so the sort has to come before the refresh. Being stable,
  // it leaves tasks with the same location in the order they were made.
  std::ranges::stable_sort(Get_Room(room).buttons, {}, [](const auto& button) { return button->iTaskOrder; });
  Progress_ButtonRefresh(room);
  SizeBackground(Get_Room(room), 1);
}

// Searches the task rooms only, so the uid of a street button gives null, as does an unknown one.
HomeMenuBT* HomeScene::Get_TaskButton(int uid) {
  for (HOME_ROOM room : HomeDefine::kTaskRooms) {
    for (const auto& button : Get_HomeMenuBTs(room)) {
      if (button->Check_TaskUID(uid)) return button.Get();
    }
  }
  return nullptr;
}

Node* HomeScene::Get_ButtonGroupByRoom(HOME_ROOM room) {
  const auto& group = Get_Room(room).group;
  return group ? &group->GetNode() : nullptr;
}

// The keys are fixed strings for the three task rooms; any other key gives null, so the caller has
// to check.
const std::vector<Handle<HomeMenuBT>>* HomeScene::Get_HomeTaskButtonList(std::string_view key) {
  if (key == "1") return &Get_Room(HOME_ROOM::OFFICE_ROOM).buttons;
  if (key == "2") return &Get_Room(HOME_ROOM::GYM_ROOM).buttons;
  if (key == "3") return &Get_Room(HOME_ROOM::HOME_ROOM).buttons;
  return nullptr;
}

bool HomeScene::Check_ButtonTypeIsReinforce(int type) {
  // Relies on the reinforce types being neighbours in the enum, with HOME_REINFORCE lowest and
  // OFFICE_REINFORCE highest. A new type placed between them would count as one.
  return type >= HOME_BT_TYPE::HOME_REINFORCE && type <= HOME_BT_TYPE::OFFICE_REINFORCE;
}

void HomeScene::Progress_ButtonByLevel() {
  for (HOME_ROOM room : HomeDefine::kTaskRooms) Progress_ButtonRefresh(room);
}

// A task that is still locked keeps its slot, so that nothing moves when it appears.
void HomeScene::Progress_ButtonRefresh(HOME_ROOM room) {
  std::size_t slot = 0;
  for (const auto& button : Get_Room(room).buttons) {
    const HomeTaskInfo& info = *button->buttonTaskInfo;
    // Reinforce buttons use up no slot. Once all seven positions are taken, further buttons are
    // neither moved nor shown.
    if (info.Check_ReinforceButton() || slot == HomeDefine::StreetMenuPosition.size()) continue;
    PlaceInSlot(*button, slot++);
    // Buttons are only ever switched on here, so a repeated refresh hides nothing.
    if (info.Check_TaskLevel()) button->GetNode().SetActive(true);
  }
  onButtonsLaidOut.Emit(room);
}

bool HomeScene::EventButtonList(HOME_ROOM room, bool open) {
  PositionTween& group = *Get_Room(room).group;
  // A group already heading the wanted way is left alone, and false tells the caller that nothing
  // was started.
  if (group.IsForward() == open) return false;
  group.Play(open);
  return true;
}

void HomeScene::SetSelectButton(HomeMenuBT& selected) {
  // Clearing the focus in every room first means that at most one button holds it afterwards.
  AllTaskBtnNonFocus();
  selected.bFocus = true;
  curSelectHomeBtn = selected;
}

// Moves only the pointer and leaves the focus flags as they are; null clears the selection.
void HomeScene::SetCurHomeMenuBT(HomeMenuBT* button) { curSelectHomeBtn = button; }

void HomeScene::AllTaskBtnNonFocus() {
  for (const HomeRoom& room : rooms) {
    for (const auto& button : room.buttons) button->bFocus = false;
  }
}

void HomeScene::Progress_StartTaskEvent() {
  const HomeRoom& room = Get_Room(e_IsRoom);
  // Taps count only while the room's group is sliding open or is open.
  if (isLeaving || !room.group->IsForward()) return;
  for (const auto& button : room.buttons) {
    // Returning at the first focused button means one tap starts one event at most.
    if (button->bFocus) return button->HomeMenuEvent();
  }
}

void HomeScene::Progress_SteetDoorOpen() {
  if (!curSelectHomeBtn) return;
  Handle<Animator> door;
  if (curSelectHomeBtn->Check_ButtonType(HOME_BT_TYPE::STREET_GAMECENTER)) door = anim_Door_Game;
  if (curSelectHomeBtn->Check_ButtonType(HOME_BT_TYPE::STREET_REINFORCE)) door = anim_Door_Inven;
  // Only the two types above have a door. For other buttons, or when the animator is not set, the
  // handle is empty and nothing plays.
  if (door) door->SetTrigger(KeyEnum::GetKeyValue(KEY_ANIM_LIST::KEY_HOME_DOOR_OPEN));
}

}  // namespace game
