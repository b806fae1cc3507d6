// The members of every saved record, in the order of the files. The printer and the reader both walk these lists, so
// they cannot disagree. Names and order are the file format: a new member goes last, and is optional.
#pragma once

#include "game/player/character_db.h"
#include "game/player/save/internal/enum_names.h"
#include "game/player/user_data.h"

namespace game::saved {

// What the lists tell the visitor about a member that a file may lack, hold as null or carry
// without use. The value is worked out at each call, so it may depend on the record, as with
// bestTime and obtainedReward.
enum Presence {
  kRequired,
  kNullable,  // null keeps the new record's value
  kOptional,  // so does its absence
  kUnset,     // optional, and left out of this file
  // Keeps its name and place in the file, but the value there does not reach the record.
  kNotRead,
};

// The forms that a value takes where its type alone does not say.

// "2024-1-5 07:03:09" in place of ISO 8601.
struct ShortDate {
  // A reference, as in the wrappers below, so that the reader can fill the record's own field
  // through a wrapper that lives only for the call.
  DateTime& date;
};
// Read with its fraction of a second, which other dates lose.
struct ExactDate {
  DateTime& date;
};
// A name that is read without any quotes and backslashes in it.
struct Unquoted {
  std::string& text;
};
// 1 in place of 1.0.
struct BareNumber {
  float& number;
};
// Written as a number, read as a number or a name.
struct Named {
  int& value;
  const EnumNames& names;
};
// A table whose keys are written as names.
template <class Table>
struct ByName {
  Table& table;
  const EnumNames& names;
};
// A table in which an entry whose key is taken moves up to the next free one.
template <class Table>
struct FirstFreeKey {
  // With 3 and 4 taken, a second entry under 3 lands on 5, so no entry is dropped.
  Table& table;
};
// By stat name. One stat's table may be broken without harm to the rest.
struct StatTables {
  StatItemTable& tables;
};
// Each ledger has its own names for the members of an entry.
struct LedgerAs {
  Ledger& ledger;
  std::string_view id, amount, type;
};

// `member` is called once per line with the name in the file, the value and, where given, a
// Presence. The record is not const, because the same list serves to print it and to fill it; a
// printer too needs a record that it could change.
void ListMembers(TaskData& r, auto&& member) {
  // All of these are optional, so a file that lacks some of them still loads, and the fields keep
  // the values of a new TaskData.
  member("iCurTaskID", r.iCurTaskID, kOptional);
  member("maxCount", r.maxCount, kOptional);
  member("currentCount", r.currentCount, kOptional);
  member("coolTime", r.coolTime, kOptional);
  // Another form would drop the fraction: 07:03:09.750 would come back as 07:03:09.
  member("progressTime", ExactDate{r.progressTime}, kOptional);
  member("taskIdList", r.taskIdList, kOptional);
  member("todayRefill", r.todayRefill, kOptional);
  member("prevRefillTime", ExactDate{r.prevRefillTime}, kOptional);
}

void ListMembers(TaskCoolTimeData& r, auto&& member) { member("finishTime", r.finishTime); }

void ListMembers(ItemAttributeInfo& r, auto&& member) {
  member("statKey", r.statKey);
  member("statValue", r.statValue);
}

void ListMembers(ItemData& r, auto&& member) {
  // Negative for a basic part, whose uid is minus its item id, so the sign has to survive.
  member("uID", r.uID);
  member("itemID", r.itemID);
  member("itemKey", Unquoted{r.itemKey});
  member("itemType", Named{r.itemType, kItemTypeNames});
  member("itemNameTextID", r.itemNameTextID);
  member("itemDescTextID", r.itemDescTextID);
  member("lookOutInfo", Unquoted{r.lookOutInfo});
  member("iconInfo", r.iconInfo);
  member("iRestrictionLv", r.iRestrictionLv);
  member("itemGrade", Named{r.itemGrade, kGradeNames});
  member("fixPrice", r.fixPrice);
  member("maxDurabilityVal", r.maxDurabilityVal);
  member("curDurabilityVal", r.curDurabilityVal);
  member("enchantCount", r.enchantCount);
  member("maxEnchantVal", r.maxEnchantVal);
  member("curEnchantVal", r.curEnchantVal);
  member("attributeList", r.attributeList);
  member("itemCount", r.itemCount);
  // ReplaceRetiredItems acts on this target, and the value it meets is not the one in the save
  // file.
  member("ItemChangeTarget", r.ItemChangeTarget, kNotRead);
  member("isNew", r.isNew);
}

void ListMembers(RewardInfo& r, auto&& member) {
  member("iRewardIdx", r.iRewardIdx, kOptional);
  member("iRewardVal", r.iRewardVal, kOptional);
}

void ListMembers(WorldGrandPrixBossData& r, auto&& member) {
  member("iBossID", r.iBossID);
  member("iBossNameID", r.iBossNameID);
  member("iBossLv", r.iBossLv);
  member("iBossCommentID", r.iBossCommentID);
  member("iBossLvCap", r.iBossLvCap);
  member("iChallengeCost", r.iChallengeCost);
  member("iChallengeCostVal", r.iChallengeCostVal);
  member("clearReward", r.clearReward, kOptional);
  member("repeatReward", r.repeatReward, kOptional);
}

void ListMembers(SkillDataInfo& r, auto&& member) {
  member("iItemUID", r.iItemUID);
  member("iItemID", r.iItemID);
  member("iSkillTier", r.iSkillTier);
  member("skill", Named{r.skill, kSkillNames});
  member("strAniTriggerName", Unquoted{r.strAniTriggerName});
}

void ListMembers(SkillManager& r, auto&& member) {
  member("dicSkillDataInfo", r.dicSkillDataInfo);
  member("dicSkillInputInfo", r.dicSkillInputInfo);
  member("inputList", r.inputList);
  member("skillInputTime", r.skillInputTime);
}

void ListMembers(UnLockData& r, auto&& member) {
  member("clear", r.clear);
  member("unlock", r.unlock);
  member("unlockEffectShow", r.unlockEffectShow);
}

// A nested record has a list of its own, so the visitor can go from chapters to stages to their
// flags by the same call.
void ListMembers(StageData& r, auto&& member) { member("unlockData", r.unlockData); }

void ListMembers(ChapterData& r, auto&& member) {
  member("unlockData", r.unlockData);
  member("stageDataList", r.stageDataList);
  // While kNoRecord stands, the member is left out of the file. When a record without a time is
  // being filled, the same choice gives kUnset, so a reader has to treat that as optional and
  // still take a time that is there.
  member("bestTime", r.bestTime, r.bestTime == kNoRecord ? kUnset : kOptional);
}

void ListMembers(ChapterInfoContainer& r, auto&& member) { member("chapters", FirstFreeKey{r.chapters}); }

void ListMembers(RandomBox& r, auto&& member) {
  member("boxID", r.boxID);
  member("boxDismantling", r.boxDismantling);
  member("boxOpeningTime", r.boxOpeningTime);
  member("openStartTimer", ShortDate{r.openStartTimer});
  // This form carries whole seconds, so an end time of 12:00:00.900 comes back as 12:00:00, and a
  // box may finish up to a second earlier after loading.
  member("openEndTime", ShortDate{r.openEndTime});
}

void ListMembers(RandomBoxContainer& r, auto&& member) {
  // The record has no such field; the null only holds the member's place in the file.
  member("openBox", nullptr, kNotRead);
  member("randomBoxes", r.randomBoxes, kNullable);
}

void ListMembers(GuideQuestGoal& r, auto&& member) {
  member("nextGuidQuestKey", r.nextGuidQuestKey);
  // Unlike in DailyQuestGoal, progress and reward are not taken from the file; only the key of the
  // next quest is.
  member("currentAmount", r.currentAmount, kNotRead);
  member("obtainReward", r.obtainReward, kNotRead);
}

void ListMembers(DailyQuestData& r, auto&& member) {
  member("id", r.id);
  member("goalAmount", r.goalAmount);
  member("rewardType", Named{r.rewardType, kTypeKeyNames});
  member("rewardAmount", r.rewardAmount);
}

void ListMembers(DailyQuestGoal& r, auto&& member) {
  member("questData", r.questData);
  member("currentAmount", r.currentAmount, kOptional);
  member("obtainReward", r.obtainReward, kOptional);
}

void ListMembers(QuestContainer& r, auto&& member) {
  member("guideQuest", FirstFreeKey{r.guideQuest});
  member("dailyQuest", FirstFreeKey{r.dailyQuest});
  member("prevResetTime", ShortDate{r.prevResetTime});
}

void ListMembers(DBAchievementInfo& r, auto&& member) {
  // The table around the entry already gives the key, by its name, so this copy is not needed for
  // reading.
  member("key", r.key, kNotRead);
  member("difficult", r.difficult);
  // Written only once the reward has been taken; without it the new record's value stands.
  member("obtainedReward", r.obtainedReward, r.obtainedReward ? kOptional : kUnset);
}

void ListMembers(AchievementContainer& r, auto&& member) {
  // Renaming a member of kStatisticsNames would cut this table off from the files that hold the
  // old name.
  member("achievements", ByName{r.achievements, kStatisticsNames});
  member("isDirty", r.isDirty);
}

void ListMembers(GymManager& r, auto&& member) {
  member("statModifier", r.statModifier);
  member("gymCount", r.gymCount);
}

void ListMembers(MailData& r, auto&& member) {
  member("mailTitleKey", r.mailTitleKey);
  member("obtainTime", r.obtainTime);
  member("itemKey", r.itemKey);
  member("itemAmount", r.itemAmount);
}

void ListMembers(MailBoxContainer& r, auto&& member) {
  member("mail", r.mail, kNullable);
  member("isDirty", r.isDirty);
}

void ListMembers(StatisticsData& r, auto&& member) { member("value", r.value); }

void ListMembers(StatisticsObserver& r, auto&& member) {
  member("observer", ByName{r.observer, kStatisticsNames}, kOptional);
}

void ListMembers(StatisticsContainer& r, auto&& member) {
  member("statisticsList", ByName{r.statisticsList, kStatisticsNames}, kOptional);
  member("statisticsObserver", r.statisticsObserver, kOptional);
}

void ListMembers(AttendanceCheck& r, auto&& member) {
  member("week", r.week, kOptional);
  member("obtainDay", r.obtainDay, kOptional);
  member("checkTime", ShortDate{r.checkTime}, kOptional);
}

void ListMembers(MonthEventCheck& r, auto&& member) {
  // The spelling belongs to the file. Under any other name the member would count as absent, and
  // kOptional would then keep the new record's value without an error.
  member("purched", r.purched, kOptional);
  member("purchedTime", r.purchedTime, kOptional);
  member("dontShowTime", r.dontShowTime, kOptional);
}

void ListMembers(FreeBox& r, auto&& member) { member("obtainTime", r.obtainTime, kOptional); }

void ListMembers(AdRefillAction& r, auto&& member) {
  member("maxRefill", r.maxRefill);
  member("todayLeft", r.todayLeft);
  member("obtainTime", r.obtainTime);
}

void ListMembers(ADManager& r, auto&& member) {
  member("freeBox", r.freeBox, kOptional);
  member("actionCardRefill", r.actionCardRefill, kOptional);
  member("actionCountRefill", r.actionCountRefill, kOptional);
  member("boxAdSkipCount", r.boxAdSkipCount, kOptional);
}

// Walks one rider in full. The nested records go through their own lists, so a change inside one
// of them belongs in its overload and not here.
void ListMembers(CharacterDB& r, auto&& member) {
  member("UIDINDEX", r.UIDINDEX);
  member("raceCount", r.raceCount);
  member("bodyID", r.bodyID);
  member("playTime", r.playTime);
  member("curGoldLogUID", r.curGoldLogUID);
  member("curCashLogID", r.curCashLogID);
  member("curExpLogUID", r.curExpLogUID);
  member("curActionPointLogUID", r.curActionPointLogUID);
  // Init_HomeSceneTaskInfo fills the three task tables only when all of them are empty, so one
  // loaded entry keeps the slots as saved.
  member("dicHomeTaskInfo", r.dicHomeTaskInfo);
  member("dicOfficeTaskInfo", r.dicOfficeTaskInfo);
  member("dicGymTaskInfo", r.dicGymTaskInfo);
  member("dicCoolTime", r.dicCoolTime, kNullable);
  // Init_Rider takes a rider with an entry in here for one already set up, so losing this member
  // on loading would bring the starting goods again.
  member("ownedItemsContainer", r.ownedItemsContainer);
  member("moneyItemDic", r.moneyItemDic);
  member("consumableItemContainer", r.consumableItemContainer);
  member("useActiveItem", r.useActiveItem, kOptional);
  member("usePassiveItem", r.usePassiveItem, kOptional);
  // The ledgers share one type but not their names in the file, so each line gives its own three:
  // id, amount and type.
  member("goldLogDic", LedgerAs{r.goldLogDic, "goldLogUID", "goldAmount", "goldLog"});
  member("cashLogDic", LedgerAs{r.cashLogDic, "cashLogUID", "cashAmount", "cashLog"});
  member("expLogDic", LedgerAs{r.expLogDic, "expLogUID", "expAmount", ""});
  // The file says healthPoint where the field says action point; both must stay as they are.
  member("actionPointLogDic",
         LedgerAs{r.actionPointLogDic, "healthPointLogUID", "healthPointAmount", "healthPointLogType"});
  member("characterItemDic", r.characterItemDic);
  member("wearEquipmentDic", r.wearEquipmentDic);
  member("bikeEquipmentDic", r.bikeEquipmentDic);
  member("materialItemDic", r.materialItemDic);
  member("dicShopPurchaseId", r.dicShopPurchaseId);
  member("dicClearBossData", r.dicClearBossData);
  member("characterStat", ByName{r.characterStat, kStatNames});
  member("wearEquipItems", StatTables{r.wearEquipItems}, kOptional);
  member("bikeEquipItems", StatTables{r.bikeEquipItems}, kOptional);
  member("skillManager", r.skillManager);
  member("chapterDataContainer", r.chapterDataContainer);
  member("randomBoxContainer", r.randomBoxContainer);
  member("questManager", r.questManager);
  member("achievementManager", r.achievementManager, kNullable);
  member("gymManager", r.gymManager, kNullable);
  member("mailBoxContainer", r.mailBoxContainer, kNullable);
  member("statistics", r.statistics, kOptional);
  member("attendanceCheck", r.attendanceCheck);
  member("monthEventCheck", r.monthEventCheck);
  member("adManager", r.adManager);
  member("adTaskFillCount", r.adTaskFillCount);
  member("adActionPointFillCount", r.adActionPointFillCount);
  member("toDayFreeModeCount", r.toDayFreeModeCount, kOptional);
  member("loginedDay", r.loginedDay, kOptional);
  member("freeModeRecord", r.freeModeRecord, kOptional);
  member("isNewSkill", r.isNewSkill);
  member("bIsFinishedTutorial", r.bIsFinishedTutorial);
  member("iSkillPoint", r.iSkillPoint);
  // The rider's own stats and the iEquipStat values are saved apart, in turn.
  // Init_CharacterStatTablePerLevel sets only the iChar fields, and not iCharTotalAbility.
  member("iCharSpeed", r.iCharSpeed);
  member("iEquipStatSpeed", r.iEquipStatSpeed);
  member("iCharZeroToHundred", r.iCharZeroToHundred);
  member("iEquipStatZeroToHundress", r.iEquipStatZeroToHundress);
  member("iCharJump", r.iCharJump);
  member("iEquipStatJump", r.iEquipStatJump);
  member("iCharRunSpeed", r.iCharRunSpeed);
  member("iEquipStatDurability", r.iEquipStatDurability);
  member("iCharTotalPower", r.iCharTotalPower);
  member("iEquipStatHandling", r.iEquipStatHandling);
  member("iCharBoosterCharge", r.iCharBoosterCharge);
  member("iEquipStatBoosterCharge", r.iEquipStatBoosterCharge);
  member("iCharTotalAbility", r.iCharTotalAbility);
  member("equipedCostumUID", r.equipedCostumUID);
  member("equipedHelmtUID", r.equipedHelmtUID);
  member("equipedUpperBodyUID", r.equipedUpperBodyUID);
  member("equipedLowerBodyUID", r.equipedLowerBodyUID);
  member("equipedGlovesUID", r.equipedGlovesUID);
  member("equipedShoesUID", r.equipedShoesUID);
  member("equipedSafePadsUID", r.equipedSafePadsUID);
  member("equipedBikeSetItemUID", r.equipedBikeSetItemUID);
  member("equipedBikeFrameUID", r.equipedBikeFrameUID);
  member("equipedBikeSusUID", r.equipedBikeSusUID);
  member("equipedBikeGearUID", r.equipedBikeGearUID);
  member("equipedBikeSadUID", r.equipedBikeSadUID);
  member("equipedBikeFrontUID", r.equipedBikeFrontUID);
  member("equipedBikeRearUID", r.equipedBikeRearUID);
  member("taskSlotNum", r.taskSlotNum);
  member("apChargeDateTime", ShortDate{r.apChargeDateTime});
}

// Holds settings and other values that belong to no single rider. No rider's record is listed, so
// filling this one brings none of them back.
void ListMembers(UserData& r, auto&& member) {
  member("UID", r.UID);
  member("userName", r.userName);
  member("mailAddress", r.mailAddress);
  member("graphicQuality", r.graphicQuality);
  member("soundVolume", BareNumber{r.soundVolume});
  member("language", r.language);
  member("tutorialVersionKey", r.tutorialVersionKey);
  member("taskCount", r.taskCount);
  member("recentlyPlayCharacterID", r.recentlyPlayCharacterID);
  // The two dates further down use this form too. Dropping the wrapper would switch the text to
  // ISO 8601 and so change the file format.
  member("nextCharacterTime", ShortDate{r.nextCharacterTime});
  member("firstWorldGrandPrix", r.firstWorldGrandPrix);
  member("firstFreeMode", r.firstFreeMode);
  member("LastRandomboxTime", ShortDate{r.LastRandomboxTime});
  member("PlusZemCount", r.PlusZemCount);
  member("isZemPlus", r.isZemPlus);
  member("CRAGFALL_LAST_BACKUPTIME", ShortDate{r.CRAGFALL_LAST_BACKUPTIME});
  member("is4StQuestObtain", r.is4StQuestObtain);
  member("Randombox_Cnt", r.Randombox_Cnt);
}

}  // namespace game::saved
