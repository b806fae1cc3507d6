// The rows that feed a race: stats, computer riders, outfits and the boss ladder.
#pragma once

#include <array>
#include <string>

#include "game/tables/enums.h"
#include "game/tables/ids.h"

namespace game {

struct AIData;

// A row of the race stat table, or a rider's stats, each taken from the row that the rider's index for it names.
struct InGameStatData {
  // In the order of CHAR_STAT::kAll.
  using StatIndexes = std::array<int, CHAR_STAT::kAll.size()>;

  InGameStatData() = default;
  InGameStatData(float speed, float zeroToHundred, float durability, float jump, float handling, float booster);
  // An index without a row gives 0.
  explicit InGameStatData(const StatIndexes& indexes);
  explicit InGameStatData(const AIData& rival);
  // From a rider's record, which is declared above the tables. The gym can raise an index without end, so one beyond
  // the table takes its last row.
  template <class Rider>
  static InGameStatData OfRider(Rider& rider) {
    StatIndexes indexes;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
      indexes[i] = WithinTable(rider.Get_TotalStatTableID(CHAR_STAT::kAll[i]));
    }
    return InGameStatData(indexes);
  }

  int iIndex = 0;
  float bikeTopSpeed = 0;
  float ZTH = 0;
  int runTopSpeed = 0;
  float jumpPower = 0;
  float maxPower = 0;
  float powerCharge = 0;

 private:
  static int WithinTable(int index);
};

struct AISkillInfo {
  SKILL_HEIGHT skillHeight = SKILL_HEIGHT::NONE;
  int iSkillID = 0;
  int iSkillTier = 0;
  // In percent.
  int iSkillRate = 0;
};
using AISkillSlots = std::array<AISkillInfo, 11>;

// A computer rider. A boss has the row of its own id.
struct AIData {
  std::string Get_AIPrefabPath() const;
  // Draws a trick for a jump of that height; what the rates leave of 100 gives none (0, or an empty trigger).
  int Get_RandSkillIdx(SKILL_HEIGHT height) const;
  std::string Get_RandSkillName(SKILL_HEIGHT height) const;

  int iAIIndex = 0;
  std::string aiName;
  int iVsPlayerLv = 0;
  int iSpeedIdx = 0, iZToHIdx = 0, runSpeedIndex = 0, jumpIndex = 0, maxBoosterIndex = 0, boosterChargeIndex = 0;
  AISkillSlots highSkillInfoDic, middleSkillInfoDic, lowSkillInfoDic;
  std::string strBossIconA, strBossIconB, strBossIconC;
  int iBodyID = 0;
  std::string helmatPath, helmatTexturePath;
  std::string jerseyPath, jerseyTexturePath;
  std::string pantsPath, pantsTexturePath;
  std::string glovesPath, glovesTexturePath;
  std::string shoesPath, shoesTexturePath;
  std::string safePadPath, safePadTexturePath;
  std::string bFramePath, bFrameTexturePath;
  std::string bSusPath, bSusTexturePath;
  std::string bGearPath, bGearTexturePath;
  std::string bFrontWheelPath, bFrontWheelTexturePath;
  std::string bRearWheelPath, bRearWheelTexturePath;
  std::string bSaddlePath, bSaddleTexturePath;
};

struct RewardInfo {
  int iRewardIdx = 0;
  int iRewardVal = 0;
  bool operator==(const RewardInfo&) const = default;
};

// One rung of the boss ladder.
struct WorldGrandPrixBossData {
  int Get_MapIndex() const;
  std::string Get_MapName() const;
  int Get_League() const;
  std::string Get_TropyBadgeName() const;

  int iBossID = 0;
  int iBossNameID = 0;
  int iBossLv = 0;
  int iBossCommentID = 0;
  // The rider level needed to challenge.
  int iBossLvCap = 0;
  int iChallengeCost = 0;
  int iChallengeCostVal = 0;
  RewardInfo clearReward;
  RewardInfo repeatReward;
};

// A complete racing outfit.
struct MultyRacingClothData {
  int iIndex = 0;
  int iBodyID = 0;
  std::string strHelmatPath, strHelmatMatPath;
  std::string strJerseyPath, strJerseyMatPath;
  std::string strPantsPath, strPantsMatPath;
  std::string strGlovePath, strGloveMatPath;
  std::string strShosePath, strShoseMatPath;
  std::string strSafePadPath, strSafePadMatPath;
  std::string strFramePath, strFrameMatPath;
  std::string strSusPath, strSusMatPath;
  std::string strCrankPath, strCrankMatPath;
  std::string strFrontWPath, strFrontWMatPath;
  std::string strRearWPath, strRearWMatPath;
  std::string strSeatPath, strSeatMatPath;
};

}  // namespace game
