// A rider's ledgers and level, and its gates and timers.
#include "game/player/character_db.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/run.h"
#include "game/player/counting.h"
#include "game/player/player_events.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr int kFreeBoxMailTitle = 60002314;

}  // namespace

// Each ledger counts its own ids, while playTime runs across all four: a gold entry followed by a
// cash entry may get ids 8 and 3, but playTime 41 and 42.
void CharacterDB::To_Book(Ledger& ledger, int& lastID, int amount, UseLogType type) {
  // A rewritten file may have added entries without moving the counter.
  lastID = std::max(lastID, ledger.Get_HighestID());
  // If the counter stood at 7 beside a highest entry of 9, it is 9 by now and the new entry gets
  // 10, an id not yet taken.
  AddTo(lastID, 1);
  AddTo(playTime, 1);
  ledger.Append({lastID, amount, type, playTime});
}

void CharacterDB::Set_InsertGoldLog(int goldAmount, UseLogType logType) {
  To_Book(goldLogDic, curGoldLogUID, goldAmount, logType);
}

void CharacterDB::Set_InsertCashLog(int cashAmount, UseLogType logType) {
  To_Book(cashLogDic, curCashLogID, cashAmount, logType);
}

void CharacterDB::Set_InsertHealthPointLog(int healthPointAmount, UseLogType logType) {
  To_Book(actionPointLogDic, curActionPointLogUID, healthPointAmount, logType);
}

void CharacterDB::Set_InsertExpLog(int expAmount) {
  if (Get_Level() < kMaxRiderLevel) To_Book(expLogDic, curExpLogUID, expAmount, UseLogType::Obtained);
}

// The copy is renewed before the event, so a listener that reads moneyItemDic finds the new
// balance.
void CharacterDB::Update_Gold() {
  moneyItemDic[TYPE_KEY::RESOURCE_GOLD] = Get_FinalGold();
  PlayerEvents::Get().goldChanged.Emit();
}

void CharacterDB::Update_Cash() {
  moneyItemDic[TYPE_KEY::RESOURCE_CASH] = Get_FinalCash();
  PlayerEvents::Get().gemsChanged.Emit();
}

void CharacterDB::Update_AP() {
  moneyItemDic[TYPE_KEY::RESOURCE_ACTION_POINT] = Get_FinalAP();
  PlayerEvents::Get().actionPointsChanged.Emit();
}

void CharacterDB::Update_Exp() { moneyItemDic[TYPE_KEY::RESOURCE_EXP] = Get_TotalExp(); }

int CharacterDB::Get_Level() const { return Tables().Get_LevelFromExp(Get_TotalExp()); }

std::string CharacterDB::Get_LevelString() const { return FormatText("{0:00}", Get_Level()); }

// Ask before the gain is booked, since addExp is added to the present total. The sum is 64-bit, so
// a large gain cannot overflow it. A gain of several levels still gives a single true, and the
// step from just below kMaxRiderLevel gives false.
bool CharacterDB::Check_LevelUp(int addExp) {
  const int next = Get_Level() + 1;
  if (next >= kMaxRiderLevel || Tables().Get_LevelFromExp(std::int64_t{Get_TotalExp()} + addExp) < next) return false;
  isNewSkill = true;
  return true;
}

int CharacterDB::Get_MaxAP() const {
  const LevelUpInfoData* row = Tables().Get_LevelUpInfoData(Get_Level());
  // Without a table row the maximum is 0, and Check_APIsFull then holds for any balance that is
  // not negative.
  return row ? row->iMaxHealthPoint : 0;
}

TaskTable* CharacterDB::Get_TaskData(HOME_ROOM room) {
  if (room == HOME_ROOM::OFFICE_ROOM) return &dicOfficeTaskInfo;
  if (room == HOME_ROOM::GYM_ROOM) return &dicGymTaskInfo;
  return room == HOME_ROOM::HOME_ROOM ? &dicHomeTaskInfo : nullptr;
}

void CharacterDB::Set_CoolTime(int taskID, float seconds) {
  // With 20 s still running, a new 60 s is dropped, neither added nor swapped in.
  if (seconds > 1 && Check_CoolTimeIsDone(taskID)) dicCoolTime[taskID] = {Now() + TimeSpan::FromSeconds(seconds)};
}

// More than a query: a finished timer is erased. A task without a stored timer counts as done.
bool CharacterDB::Check_CoolTimeIsDone(int taskID) {
  const TaskCoolTimeData* stored = dicCoolTime.Find(taskID);
  if (stored && !stored->Check_CoolTimeIsDone()) return false;
  dicCoolTime.erase(taskID);
  return true;
}

float CharacterDB::Get_CoolTime(int taskID) const {
  const TaskCoolTimeData* stored = dicCoolTime.Find(taskID);
  return stored ? stored->Get_CoolTime() : 0;
}

int CharacterDB::Get_AttendanceWeek() const { return std::clamp(attendanceCheck.week, 0, AttendanceCheck::kLastWeek); }

int CharacterDB::Get_AttendanceDay() const {
  const int day = attendanceCheck.obtainDay;
  // Unlike the week, which moves to the nearest limit, a day out of range falls back to 0.
  return day >= 0 && day <= AttendanceCheck::kDaysPerWeek ? day : 0;
}

void CharacterDB::Progress_MonthEvetDontShowNextDay(bool dontShow) {
  if (dontShow) {
    monthEventCheck.Progress_DontShowDay();
  } else {
    monthEventCheck.Progress_ShowDay();
  }
}

void CharacterDB::Progress_ObtainMail(int itemID, int titleTextID) {
  if (itemID != 0) mailBoxContainer.Add({.mailTitleKey = titleTextID, .itemKey = itemID});
}

void CharacterDB::Progress_ObtainFreeBox() {
  // Goes to the mailbox and not to randomBoxContainer, so full box slots do not hold it up.
  Progress_ObtainMail(TYPE_KEY::ITEM_RANDOMBOX_BRONZE, kFreeBoxMailTitle);
  adManager.Refresh_ObtainTime();
}

}  // namespace game
