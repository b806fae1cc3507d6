/*
 * Turns table indexes and ids into what a race uses: a rider's six stats, a rival's prefab and
 * tricks, and a boss's map, league, badge and head model. Stats are gathered one by one from
 * separate rows of the stat table, while boss facts come from fixed lists that start at the
 * champion. Row lookups go through Tables(), and a missing row falls back to zeros instead of
 * failing.
 */
#include "game/tables/race_rows.h"

#include <fmt/core.h>

#include "engine/scene/run.h"
#include "game/tables/defines.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr int kMapCount = 10;

// A list that starts at the champion; 0 past its end.
template <std::size_t Count>
int ByBoss(const int (&values)[Count], int bossId) {
  // The bound comes from the array because the lists differ in length: an id 25 past the
  // champion's still has a map, but its league is 0.
  return bossId >= kChampionBossId && bossId - kChampionBossId < static_cast<int>(Count)
             ? values[bossId - kChampionBossId]
             : 0;
}

// Each map has one host, whose number counts down as the map index counts up.
int BossHeadNumber(int bossId) {
  const auto* boss = Tables().GetWorldGrandPrixBossData(bossId);
  // Map 9 gives head 1 and map 0 gives head 10. An id without a row counts as map 0, so it also
  // gets 10.
  return kMapCount - (boss ? boss->Get_MapIndex() : 0);
}

InGameStatData StatRow(int index) {
  const auto* row = Tables().GetLvInGameStatData(index);
  return row ? *row : InGameStatData();
}

}  // namespace

InGameStatData::InGameStatData(float speed, float zeroToHundred, float durability, float jump, float handling,
                               float booster)
    : bikeTopSpeed(speed),
      ZTH(zeroToHundred),
      runTopSpeed(static_cast<int>(durability)),
      jumpPower(jump),
      maxPower(handling),
      powerCharge(booster) {}

// Each position reads a different field, so the order of the indexes matters. iIndex stays 0,
// since the result can mix several rows.
InGameStatData::InGameStatData(const StatIndexes& indexes)
    : InGameStatData(StatRow(indexes[0]).bikeTopSpeed, StatRow(indexes[1]).ZTH, StatRow(indexes[2]).runTopSpeed,
                     StatRow(indexes[3]).jumpPower, StatRow(indexes[4]).maxPower, StatRow(indexes[5]).powerCharge) {}

InGameStatData::InGameStatData(const AIData& rival)
    : InGameStatData(StatIndexes{rival.iSpeedIdx, rival.iZToHIdx, rival.runSpeedIndex, rival.jumpIndex,
                                 rival.maxBoosterIndex, rival.boosterChargeIndex}) {}

int InGameStatData::WithinTable(int index) {
  const auto& rows = Tables().dicLvPerInGameStatData.Rows();
  // Relies on the last row having the highest index. Only the top is limited: if that index is
  // 200, 230 becomes 200, while one below the first row passes unchanged and later reads as 0.
  return rows.empty() ? index : std::min(index, rows.back().iIndex);
}

std::string AIData::Get_AIPrefabPath() const {
  switch (iBodyID) {
    case TYPE_KEY::CHARACTER_DEVITO: return "Prefabs/AI/AI_Devito";
    case TYPE_KEY::CHARACTER_MARIE: return "Prefabs/AI/AI_Marie";
    default: return "Prefabs/AI/AI_Rudoz";
  }
}

int AIData::Get_RandSkillIdx(SKILL_HEIGHT height) const {
  // Rolled before the height check, so a height out of range still uses up a random number.
  const int roll = GameRandom().Range(0, 100);
  if (height < SKILL_HEIGHT::LOW || height > SKILL_HEIGHT::HIGH) return 0;
  const AISkillSlots& slots = height == SKILL_HEIGHT::HIGH     ? highSkillInfoDic
                              : height == SKILL_HEIGHT::MIDDLE ? middleSkillInfoDic
                                                               : lowSkillInfoDic;
  int sum = 0;
  for (const AISkillInfo& slot : slots) {
    sum += slot.iSkillRate;
    // With rates of 30 and 20, a roll of 29 takes the first slot, 30 to 49 the second, and 50 or
    // more neither. The strict comparison keeps a slot with rate 0 from being picked.
    if (sum > roll) return slot.iSkillID;
  }
  return 0;
}

std::string AIData::Get_RandSkillName(SKILL_HEIGHT height) const {
  // Makes a fresh draw, so the trigger need not match an earlier result of Get_RandSkillIdx.
  switch (Get_RandSkillIdx(height)) {
    case RudozSkill::SKILL_01: return "Skill02Trigger";
    case RudozSkill::SKILL_02: return "Skill05Trigger";
    case RudozSkill::SKILL_03: return "Skill01Trigger";
    case RudozSkill::SKILL_04: return "Skill04Trigger";
    case RudozSkill::SKILL_05: return "Skill03Trigger";
    case RudozSkill::SKILL_06: return "Skill06Trigger";
    default: return {};
  }
}

int WorldGrandPrixBossData::Get_MapIndex() const {
  static constexpr int kMaps[] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 8, 7, 6, 5, 4, 3, 2, 1, 0, 8, 7, 6, 5, 4, 3, 2, 1};
  return ByBoss(kMaps, iBossID);
}

std::string WorldGrandPrixBossData::Get_MapName() const { return fmt::format("World_{}", Get_MapIndex()); }

int WorldGrandPrixBossData::Get_League() const {
  static constexpr int kLeagues[] = {9, 8, 8, 8, 7, 7, 7, 6, 6, 6, 5, 5, 5, 4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1};
  return ByBoss(kLeagues, iBossID);
}

std::string WorldGrandPrixBossData::Get_TropyBadgeName() const {
  if (iBossID == kChampionBossId) return "Icon_10_Gold";
  // In league 8, a remainder of 1 gives Icon_9_Gold.
  const int remainder = iBossID % 3;
  return fmt::format("Icon_{}_{}", Get_League() + 1, remainder == 1 ? "Gold" : remainder == 2 ? "Silver" : "Bronze");
}

std::string TableManager::Get_BossAnimKey(int bossId) { return std::to_string(BossHeadNumber(bossId)); }

std::string TableManager::Get_WorldBossHead(int bossId) {
  return fmt::format("{}boss_{:02}_h_setup", Defines::ResourcePath::AllModelPath, BossHeadNumber(bossId));
}

}  // namespace game
