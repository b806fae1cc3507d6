/*
 * Builds the tables of buttons for the street and the three rooms, and answers questions about a
 * single entry. Street entries are fixed, while a room's entries are made from the rider's task
 * lines joined with the task table. An entry points to its task line instead of copying the count,
 * so counts are read and changed in the rider's own data. Once an entry has a button in myBt,
 * changes to the count are passed on to it.
 */
#include "game/home/tasks/character_button_info.h"

#include "game/home/tasks/home_menu_bt.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

// The tables' lookups for the tasks of one room, and the room's entry that is never shown.
struct RoomLookups {
  HOME_ROOM room;
  // The four functions take the task's type from its table row, not the task's id.
  int (*type)(int);
  std::string (*icon)(int);
  std::string (*name)(int);
  KEY_ANIM_LIST (*animation)(int);
  int reinforceType;
  const char* reinforceName;
};

using T = TableManager;
constexpr RoomLookups kRoomLookups[] = {
    {HOME_ROOM::HOME_ROOM, T::Get_HomeTaskBtnType, T::Get_HomeTaskIcon, T::Get_HomeTaskName, T::Get_HomeTaskAnim,
     HOME_BT_TYPE::HOME_REINFORCE, "reinforce"},
    {HOME_ROOM::OFFICE_ROOM, T::Get_OfficeTaskBtnType, T::Get_OfficeTaskIcon, T::Get_OfficeTaskName,
     T::Get_OfficeTaskAnim, HOME_BT_TYPE::OFFICE_REINFORCE, "reinforceWork"},
    {HOME_ROOM::GYM_ROOM, T::Get_GymTaskBtnType, T::Get_GymTaskIcon, T::Get_GymTaskName, T::Get_GymTaskAnim,
     HOME_BT_TYPE::GYM_REINFORCE, "reinforceGym"}};

// The first entry of a type stays.
void AddEntry(HomeButtonTable& table, const HomeTaskInfo& info) {
  // Keeps the order of adding meaningful: a later entry of the same type is dropped, not merged.
  if (!table.contains(info.eBtType)) table[info.eBtType] = info;
}

void AddStreetEntries(HomeButtonTable& table) {
  using namespace HOME_BT_TYPE;
  AddEntry(table, {STREET_RACE, "co_Street_Go", "Button_Race", KEY_ANIM_LIST::KEY_STREET_CAR});
  AddEntry(table, {STREET_FREERACE, "Icon_FreeStyle", "Button_JustRace", KEY_ANIM_LIST::KEY_STREET_CAR});
  AddEntry(table, {STREET_WORLDGRANDPRIX, "co_Street_World", "Button_WorldGrand"});
  AddEntry(table, {STREET_CUSTOM_SKILL, "co_Street_GameMode", "Button_Skill"});
  AddEntry(table, {STREET_REINFORCE, "co_Street_Inven", "Button_Inventory", KEY_ANIM_LIST::KEY_STREET_STORAGE});
  AddEntry(table, {STREET_BUY, "co_Street_Shop", "Button_Shop", KEY_ANIM_LIST::KEY_STREET_BUY});
}

void AddTaskEntries(HomeButtonTable& table, TaskTable& lines, const RoomLookups& lookups) {
  int found = 0;
  for (auto& [key, line] : lines) {
    const CharacterTaskData* row = Tables().GetCharTaskData(line.iCurTaskID);
    // A line whose task has no row is skipped and not counted.
    if (!row) continue;
    const int task = row->iTaskTpye;
    // The entry holds the address of the line, so the rider's table must outlive it. The number
    // counts lines with a row, even when AddEntry drops one: for types A, A, B the entries kept
    // are numbered 1 and 3.
    AddEntry(table, {lookups.type(task), lookups.icon(task), lookups.name(task), lookups.animation(task),
                     TableManager::Get_Room(task), row->iAppearLv, &line, ++found});
  }
  // Has no task line, so its task id and count read as 0.
  AddEntry(table, {lookups.reinforceType, "reinforce", lookups.reinforceName});
}

}  // namespace

bool HomeTaskInfo::Check_ReinforceButton() const {
  using namespace HOME_BT_TYPE;
  // The range takes in every type numbered between its two ends, so a new type placed there would
  // count as a reinforce button as well.
  return eBtType == STREET_REINFORCE || (eBtType >= HOME_REINFORCE && eBtType <= OFFICE_REINFORCE);
}

bool HomeTaskInfo::Check_TaskLevel() const { return ItemDB::Get_CharacterLv() >= iAbleLevel; }

int HomeTaskInfo::Get_TaskUID() const { return taskInfo ? taskInfo->iCurTaskID : 0; }

// Null for an id without a row. The resource getters below turn that into 0.
const CharacterTaskData* HomeTaskInfo::Get_TaskRow() const { return Tables().GetCharTaskData(Get_TaskUID()); }

int HomeTaskInfo::Get_TaskUseResourceID() const {
  const CharacterTaskData* row = Get_TaskRow();
  return row ? row->iUseResourceID : 0;
}

int HomeTaskInfo::Get_TaskUseResourceVal() const {
  const CharacterTaskData* row = Get_TaskRow();
  return row ? row->iUseResourceVal : 0;
}

int HomeTaskInfo::Get_Count() const { return taskInfo ? taskInfo->Get_Count() : 0; }

void HomeTaskInfo::Set_CountChange(int amount) const {
  // Needs an entry made from a task line: unlike Get_Count, this uses taskInfo without a check, so
  // street and reinforce entries must not come here.
  taskInfo->Set_Count(amount);
  if (myBt) myBt->Progress_RefreshTaskCounts();
}

void HomeTaskInfo::Refresh_Button() const {
  // An entry may have no button yet; there is then nothing to redraw.
  if (!myBt) return;
  myBt->Progress_RefreshTaskCounts();
  myBt->Progress_RefreshGymCounts();
}

CharacterButtonInfo::CharacterButtonInfo(int riderID) {
  // The id only decides whether there are street entries. The tasks below come from
  // Get_CharacterDB without an id, and without that rider the room tables stay empty.
  if (ItemDB::Get_CharacterDB(riderID)) AddStreetEntries(dicStreetButton);
  CharacterDB* rider = ItemDB::Get_CharacterDB();
  if (!rider) return;
  for (const RoomLookups& lookups : kRoomLookups) {
    // The table pointer is used unchecked because each room in kRoomLookups has a case in
    // Get_ButtonListByRoomType. A room added to one needs adding to the other.
    AddTaskEntries(*Get_ButtonListByRoomType(lookups.room), *rider->Get_TaskData(lookups.room), lookups);
  }
}

HomeButtonTable* CharacterButtonInfo::Get_ButtonListByRoomType(HOME_ROOM room) {
  switch (room) {
    case HOME_ROOM::OFFICE_ROOM: return &dicWorkButton;
    case HOME_ROOM::GYM_ROOM: return &dicGymButton;
    case HOME_ROOM::HOME_ROOM: return &dicHomeButton;
    // Rooms without a table here give null, which callers have to expect; the street's entries are
    // not reached this way.
    default: return nullptr;
  }
}

HomeTaskInfo* CharacterButtonInfo::Get_HomeTaskInfo(int type) {
  // Searched in this order, and the first table with the type wins. The result points into this
  // object's table, and is null when no table has it.
  for (HomeButtonTable* table : {&dicStreetButton, &dicHomeButton, &dicWorkButton, &dicGymButton}) {
    if (HomeTaskInfo* info = table->Find(type)) return info;
  }
  return nullptr;
}

}  // namespace game
