// The record of one rider: money, items, equipment, progress and timers. Money changes only through ItemDB.
// The operations are in character_db.cpp, character_items.cpp, character_progress.cpp and box_opening.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/player/achievements.h"
#include "game/player/campaign.h"
#include "game/player/daily_gates.h"
#include "game/player/home_tasks.h"
#include "game/player/ledger.h"
#include "game/player/mail_box.h"
#include "game/player/quests.h"
#include "game/player/random_box.h"
#include "game/player/skill_manager.h"
#include "game/tables/item_data.h"
#include "game/tables/race_rows.h"

namespace game {

inline constexpr int kFreeRacesPerDay = 5;

// An owned item is one object, shared by every table that lists it.
using OwnedItem = std::shared_ptr<ItemData>;
using ItemList = std::vector<OwnedItem>;
using ItemTable = OrderedMap<int, OwnedItem>;
// The owned copies of each item id, in the order obtained.
using ItemListTable = OrderedMap<int, ItemList>;
// For each stat, the item last put on that has it.
using StatItemTable = OrderedMap<int, ItemTable>;

class CharacterDB {
 public:
  explicit CharacterDB(int riderID = 0) : bodyID(riderID) {}

  // Money and level. A ledger takes any amount; ItemDB decides what is allowed.
  void Set_InsertGoldLog(int goldAmount, UseLogType logType);
  void Set_InsertCashLog(int cashAmount, UseLogType logType);
  void Set_InsertHealthPointLog(int healthPointAmount, UseLogType logType);
  // Does nothing at the top level.
  void Set_InsertExpLog(int expAmount);
  int Get_TotalGoldDataFromLog(UseLogType type) const { return goldLogDic.Get_Total(type); }
  int Get_TotalCashDataFromLog(UseLogType type) const { return cashLogDic.Get_Total(type); }
  int Get_TotalAPFromLog(UseLogType type) const { return actionPointLogDic.Get_Total(type); }
  int Get_FinalGold() const { return goldLogDic.Get_Balance(); }
  int Get_FinalCash() const { return cashLogDic.Get_Balance(); }
  int Get_FinalAP() const { return actionPointLogDic.Get_Balance(); }
  int Get_TotalExp() const { return expLogDic.Get_Balance(); }
  // Copy the ledger's balance into moneyItemDic; the first three also tell the home.
  void Update_Gold();
  void Update_Cash();
  void Update_AP();
  void Update_Exp();
  int Get_Level() const;
  // "07"
  std::string Get_LevelString() const;
  // Whether that gain brings a level-up notice, which the top level does not. Sets isNewSkill when it does.
  bool Check_LevelUp(int addExp);
  int Get_MaxAP() const;
  bool Check_APIsFull() const { return Get_FinalAP() >= Get_MaxAP(); }

  // Owned items.
  bool Check_HaveItem(int itemUID) const { return ownedItemsContainer.contains(itemUID); }
  // Null when not owned. A negative uid that is not owned is tried again without its sign.
  OwnedItem Get_OwnedItem(int itemUID) const;
  // The owned item, else the catalogue's basic item of that type; null for a set.
  const ItemData* Get_OwnedWearItem(int itemUID, int itemType) const;
  const ItemData* Get_OwnedBikeItem(int itemUID, int itemType) const;
  bool Check_WearEquipItemHave(int itemID) const { return wearEquipmentDic.contains(itemID); }
  bool Check_BikeEquipmentHave(int itemID) const { return bikeEquipmentDic.contains(itemID); }
  // The copies of each item id, as the inventory shows them: part by part, sets last, the highest id first.
  std::vector<ItemList> Get_WearItemData();
  std::vector<ItemList> Get_BikeItemData();
  // Takes one piece of clothing or bike part away; other kinds stay.
  void Set_DeleteItem(int itemUID);

  // Materials and consumables.
  bool Check_MaterialHave(int itemID) const { return materialItemDic.contains(itemID); }
  bool Check_HaveEnoughMaterial(int itemID, int amount) const;
  int Get_MaterialCount(int itemID) const;
  void Progress_ObtainEnchantItem(int itemID, const OwnedItem& newItem, int amount);
  bool Process_SpendMaterial(int itemID, int amount);
  int Get_ConsumAbleItemCount(int key) const;
  // Use up the chosen consumable; false when none is chosen or held.
  bool Process_SpendActiveItem();
  bool Process_SpendPassiveItem();

  // Equipment. A `type` is the ITEM_TYPE of a slot; an empty slot holds 0.
  int Get_EquipedItemUID(int type) const;
  OwnedItem Get_EquipedItem(int type) const { return Get_OwnedItem(Get_EquipedItemUID(type)); }
  int Get_EquipedItemID(int type) const;
  bool Check_ItemIsEquip(int itemUID) const;
  // A set takes off the parts of its kind, and a part takes off the set.
  void Progress_EquipItem(int itemUID);
  void Set_EquipedItemUID(int type, int itemUID);
  void Progress_EquipState();

  // Stats, by CHAR_STAT.
  int Get_WearStat(int stat) const;
  int Get_BikeStat(int stat) const;
  // The rider's own share, with the gym's bonus.
  int Get_CharacterStatTableIndex(int stat) const;
  // That plus the equipment's: the row of the race stat table to ride with.
  int Get_TotalStatTableID(int stat) const;

  // The campaign, the boss ladder and the free race. Times are in milliseconds.
  ChapterData& Get_ChapterDataFromIndex(int index);
  void Set_ChapterClear(int chapterIndex, int stageIndex, int stars);
  void Progress_RaceFinish() const;
  void Set_BossClear(const WorldGrandPrixBossData& bossData);
  // Also true for the rung below the ladder's first.
  bool Check_BossClear(int bossID) const;
  bool Check_BossIsClear(int bossID) const { return dicClearBossData.contains(bossID); }
  // In the order first beaten.
  std::vector<WorldGrandPrixBossData> Get_BossClearList() const;
  const WorldGrandPrixBossData* Get_LastBossClearData() const;
  // Renews the free races on a new calendar day.
  bool Check_IsNewDay();
  // These three renew them first.
  int Get_LeftFreeModeCount();
  bool Check_LeftFreeModeCount() { return Get_LeftFreeModeCount() > 0; }
  void Progress_FreeModeCountReduce();
  void Set_FreeModeRecord(std::int64_t newTime);
  std::string Get_FreeModeRecord() const { return Get_RaceTimeText(freeModeRecord); }

  // Reward boxes.
  bool Process_ObtainRandBox(int boxID);
  bool Check_CanObtainBox() const { return Get_RandomBoxAmount() < RandomBoxContainer::kSlotCount; }
  int Get_RandomBoxAmount() const { return randomBoxContainer.Get_BoxAmount(); }
  std::shared_ptr<RandomBox> Get_RandomBox(int index) const { return randomBoxContainer.Get_RandomBox(index); }
  int Get_RandomBoxIndex(const RandomBox* box) const { return randomBoxContainer.Get_BoxIndex(box); }
  // Draws and grants the contents of a held box and removes it. Does not save.
  void Progress_ObtainItemFromRandomBox(const RandomBox* box);

  // Statistics and achievements, by E_STATISTICS_KEY. Nothing counts before the tutorials are done.
  void Add_StatisticsValue(int key, int value);
  float Get_StatisticsData(int key) const;
  void Add_StatisticsObserverKey(int key, std::shared_ptr<IReciver> reciver);
  void Progress_RemoveReciver(int key, const IReciver* reciver);
  // Gives every achievement of the table a tracker that listens to its counter.
  void Progress_SyncAchievementData();
  bool Check_NewAchievement() const { return achievementManager.Check_Achieved(); }
  bool Check_AchievementRewarCanObtain(int key) const;
  void Progress_ObtainAchievementReward(int key);
  int Get_AchievementRank(int key) const;
  void Set_AchievementDirty(bool dirty) { achievementManager.isDirty = dirty; }
  // Report the game service's goals that have been reached.
  void CheckAllAchievementProgress() const;
  void CheckAchievementProgress(int key) const;

  // Daily quests and mail.
  DailyQuestList Get_DailyQuestGoals();
  DailyQuestList Get_ForceDailyQuestGoals();
  bool Check_AllDailyQuestFinish() const { return questManager.Check_AllDailyQuestFinished(); }
  bool Check_NewMail() const { return mailBoxContainer.Check_IsDirty(); }
  const MailList& Get_MailList() { return mailBoxContainer.Get_MailList(); }
  void Progress_ObtainMail(const MailData& newMail) { mailBoxContainer.Add(newMail); }
  void Progress_ObtainMail(int itemID, int titleTextID);
  void Progress_RemoveMail(const MailData* mail) { mailBoxContainer.RemoveMail(mail); }

  // Life at home. Cool-downs are by task id, in seconds.
  TaskTable* Get_TaskData(HOME_ROOM room);
  // Keeps a cool-down that is still running, and ignores one of a second or less.
  void Set_CoolTime(int taskID, float seconds);
  bool Check_CoolTimeIsDone(int taskID);
  float Get_CoolTime(int taskID) const;
  void Set_AddRaceStat(int stat) { gymManager.Process_AddGymCount(stat); }
  int Get_GymCount(int stat) const { return gymManager.Get_GymCount(stat); }
  int Get_StatModifier(int stat) const { return gymManager.Get_StatModifier(stat); }

  // Attendance and the monthly pass.
  bool Check_NewDay() const { return Check_DayHasPassed(attendanceCheck.checkTime); }
  int Get_AttendanceWeek() const;
  int Get_AttendanceDay() const;
  void Progress_NewDayAttendance() { attendanceCheck.Progress_NextDay(); }
  void Progress_MonthPurched() { monthEventCheck.Progress_Purch(); }
  void Progress_MonthEvetDontShowNextDay(bool dontShow);
  bool Check_MontEventShowDay() const { return monthEventCheck.Check_ShowDay(); }

  // What videos pay for. A `type` is a RefillType.
  int Get_LeftRefill(int type) { return adManager.Get_LeftRefill(type); }
  int Get_MaxRefill(int type) { return adManager.Get_MaxRefill(type); }
  std::string Get_RefillLeftTime(int type) { return adManager.Get_RefillLeftTime(type); }
  bool Check_CanRefill(int type) { return adManager.Check_CanRefill(type); }
  void Progress_ShowAdd(int type) { adManager.Progress_Refilled(type); }
  void Progress_ShowBoxSkipAD() { adManager.Progress_ShowBoxAD(); }
  std::string Get_BoxSkipLeftCount() { return adManager.Get_BoxAdLeft(); }
  int Get_BoxSkipLeft() { return adManager.Get_BoxSkipLeft(); }
  bool Check_FreeBoxTimer() const { return adManager.Check_CanObtain(); }
  std::string Get_FreeBoxTimer() const { return adManager.Get_BoxLeftTime(); }
  // Mails a bronze box and restarts the timer.
  void Progress_ObtainFreeBox();

  // The fields, in the order of the rider files. Some are only carried from one save to the next.
  int UIDINDEX = 0;  // the last uid handed out
  int raceCount = 0;
  int bodyID;
  int playTime = 0;  // the number of the last entry in any ledger
  int curGoldLogUID = 0;
  int curCashLogID = 0;
  int curExpLogUID = 0;
  int curActionPointLogUID = 0;
  TaskTable dicHomeTaskInfo;
  TaskTable dicOfficeTaskInfo;
  TaskTable dicGymTaskInfo;
  OrderedMap<int, TaskCoolTimeData> dicCoolTime;
  ItemTable ownedItemsContainer;      // by uid
  OrderedMap<int, int> moneyItemDic;  // a copy of the balances; nothing decides on it
  OrderedMap<int, int> consumableItemContainer;
  int useActiveItem = 0;  // the consumables chosen for the next race
  int usePassiveItem = 0;
  Ledger goldLogDic;
  Ledger cashLogDic;
  Ledger expLogDic;
  Ledger actionPointLogDic;
  ItemListTable characterItemDic;
  ItemListTable wearEquipmentDic;
  ItemListTable bikeEquipmentDic;
  ItemTable materialItemDic;  // by item id; the item's count is the stock
  OrderedMap<int, int> dicShopPurchaseId;
  OrderedMap<int, WorldGrandPrixBossData> dicClearBossData;
  OrderedMap<int, int> characterStat;
  StatItemTable wearEquipItems;
  StatItemTable bikeEquipItems;
  SkillManager skillManager;
  ChapterInfoContainer chapterDataContainer;
  RandomBoxContainer randomBoxContainer;
  QuestContainer questManager;
  AchievementContainer achievementManager;
  GymManager gymManager;
  MailBoxContainer mailBoxContainer;
  StatisticsContainer statistics;
  AttendanceCheck attendanceCheck;
  MonthEventCheck monthEventCheck;
  ADManager adManager;
  int adTaskFillCount = 0;
  int adActionPointFillCount = 0;
  int toDayFreeModeCount = kFreeRacesPerDay;
  DateTime loginedDay;  // when the free races were last renewed
  std::int64_t freeModeRecord = kNoRecord;
  bool isNewSkill = false;  // a level has come since the trick tree was last opened
  bool bIsFinishedTutorial = false;
  int iSkillPoint = 0;
  int iCharSpeed = 0;
  int iEquipStatSpeed = 0;
  int iCharZeroToHundred = 0;
  int iEquipStatZeroToHundress = 0;
  int iCharJump = 0;
  int iEquipStatJump = 0;
  int iCharRunSpeed = 0;
  int iEquipStatDurability = 0;
  int iCharTotalPower = 0;
  int iEquipStatHandling = 0;
  int iCharBoosterCharge = 0;
  int iEquipStatBoosterCharge = 0;
  int iCharTotalAbility = 0;
  int equipedCostumUID = 0;
  int equipedHelmtUID = 0;
  int equipedUpperBodyUID = 0;
  int equipedLowerBodyUID = 0;
  int equipedGlovesUID = 0;
  int equipedShoesUID = 0;
  int equipedSafePadsUID = 0;
  int equipedBikeSetItemUID = 0;
  int equipedBikeFrameUID = 0;
  int equipedBikeSusUID = 0;
  int equipedBikeGearUID = 0;
  int equipedBikeSadUID = 0;
  int equipedBikeFrontUID = 0;  // the REAR tire, as existing files have it
  int equipedBikeRearUID = 0;   // the FRONT tire
  int taskSlotNum = 6;
  DateTime apChargeDateTime;  // when the next action point is due

 private:
  void To_Book(Ledger& ledger, int& lastID, int amount, UseLogType type);
  bool To_SpendConsumable(int& chosen, int statistic);
};

}  // namespace game
