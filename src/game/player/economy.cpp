// Obtaining and spending gold, gems, experience and action points.
#include <algorithm>

#include "engine/scene/run.h"
#include "game/player/counting.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

// As much of a gain as a balance can still hold.
int Fit(int value, int balance) { return std::min(value, kMaxCount - std::max(balance, 0)); }

// The home lays its buttons out again for a rider who has reached a new level.
void Set_CalculateLevel(const CharacterDB& rider, int levelBefore) {
  if (rider.Get_Level() != levelBefore) PlayerEvents::Get().levelChanged.Emit();
}

// Booked before the notice, so that whoever hears of the new level finds the rider at it.
void ObtainExperience(CharacterDB& rider, int value) {
  const int before = rider.Get_Level();
  const bool levelUp = rider.Check_LevelUp(value);
  rider.Set_InsertExpLog(value);
  rider.Update_Exp();
  if (levelUp) {
    AddTo(rider.iSkillPoint, ItemDB::Get_LevelUpTrickPoints(before + 1, rider.Get_Level()));
    PlayerEvents::Get().levelUp.Emit(before + 1);
  }
  Set_CalculateLevel(rider, before);
}

}  // namespace

int ItemDB::Get_LevelUpTrickPoints(int firstLevel, int lastLevel) {
  int points = 0;
  // The top level brings no trick points, however it is reached.
  for (int level = firstLevel; level <= std::min(lastLevel, kMaxRiderLevel - 1); ++level) {
    if (const LevelUpInfoData* row = Tables().Get_LevelUpInfoData(level)) AddTo(points, row->iGetTrickPoint);
  }
  return points;
}

bool ItemDB::Check_EnoughMoneyType(int currency, int amount) {
  const CharacterDB* rider = Get_CharacterDB();
  if (!rider) return false;
  if (currency == TYPE_KEY::RESOURCE_GOLD) return rider->Get_FinalGold() >= amount;
  if (currency == TYPE_KEY::RESOURCE_CASH) return rider->Get_FinalCash() >= amount;
  return currency == TYPE_KEY::COST_AD;
}

void ItemDB::Progress_ObtainMoneyType(int currency, int value, bool statistic) {
  CharacterDB* rider = Get_CharacterDB();
  if (!rider || !Check_ItemInDB(currency) || value < 0) return;
  switch (currency) {
    case TYPE_KEY::RESOURCE_GOLD:
      rider->Set_InsertGoldLog(Fit(value, rider->Get_FinalGold()), UseLogType::Obtained);
      rider->Update_Gold();
      if (statistic) rider->Add_StatisticsValue(E_STATISTICS_KEY::KEY_GOLD_OBTAIN, value);
      break;
    case TYPE_KEY::RESOURCE_CASH:
      rider->Set_InsertCashLog(Fit(value, rider->Get_FinalCash()), UseLogType::Obtained);
      rider->Update_Cash();
      break;
    case TYPE_KEY::RESOURCE_EXP: ObtainExperience(*rider, Fit(value, rider->Get_TotalExp())); break;
    case TYPE_KEY::RESOURCE_ACTION_POINT:
      rider->Set_InsertHealthPointLog(std::min(value, rider->Get_MaxAP()), UseLogType::Obtained);
      rider->Update_AP();
      break;
    default: AddTo(rider->moneyItemDic[currency], value);
  }
  Progress_Save();
}

bool ItemDB::Process_SpendMoneyType(int currency, int value) {
  CharacterDB* rider = Get_CharacterDB();
  if (!rider || value < 0) return false;
  if (currency == TYPE_KEY::RESOURCE_GOLD && rider->Get_FinalGold() >= value) {
    rider->Set_InsertGoldLog(value, UseLogType::Used);
    rider->Update_Gold();
  } else if (currency == TYPE_KEY::RESOURCE_CASH && rider->Get_FinalCash() >= value) {
    rider->Set_InsertCashLog(value, UseLogType::Used);
    rider->Update_Cash();
  } else if (currency == TYPE_KEY::RESOURCE_ACTION_POINT && rider->Get_FinalAP() >= value) {
    // The clock of the next point stands still while the stock is full.
    if (rider->Check_APIsFull()) rider->apChargeDateTime = Now() + kActionPointInterval;
    rider->Set_InsertHealthPointLog(value, UseLogType::Used);
    rider->Update_AP();
  } else {
    return false;
  }
  Progress_Save();
  return true;
}

void ItemDB::Set_ObtainTaskReward(int itemID, int count) {
  CharacterDB* rider = Get_CharacterDB();
  const ItemData* row = Tables().Get_DBItem(itemID);
  if (!rider || !row) return;
  if (row->Check_ItemType(ITEM_TYPE::RESOURCE_GOLD) || row->Check_ItemType(ITEM_TYPE::RESOURCE_EXP)) {
    Progress_ObtainMoneyType(itemID, count, true);
  } else if (std::ranges::count(CHAR_STAT::kAll, row->itemType) > 0) {
    rider->Set_AddRaceStat(row->itemType);
  }
}

}  // namespace game
