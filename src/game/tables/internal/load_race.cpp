/*
 * Fills four racing tables and then derives the rival lists per level. LoadRaceTables gives
 * LoadTable one reader per table, and each reader turns a single row into a finished record, so no
 * state passes between rows. LoadTable takes the id column itself and fails the row when an id
 * comes twice. The lists per level come from no file but from the loaded rivals, which is why that
 * step has to run last.
 */
#include <fmt/core.h>

#include "game/tables/internal/loaders.h"

namespace game {
namespace {

InGameStatData ReadStats(const TableRow& row) {
  // The constructor takes the stats by position, so a swap of two Float columns would still
  // compile.
  InGameStatData stats(row.Float("indexspeed"), row.Float("indexztoh"), row.Int("indexrun"), row.Float("indexjump"),
                       row.Float("indexpower"), row.Float("indexPcharge"));
  stats.iIndex = row.Int("index");
  return stats;
}

WorldGrandPrixBossData ReadBoss(const TableRow& row) {
  return {.iBossID = row.Int("BossID"),
          .iBossNameID = row.Int("BossNameID"),
          .iBossLv = row.Int("BossLv"),
          .iBossCommentID = row.Int("BossCommentID"),
          .iBossLvCap = row.Int("BossLvCap"),
          .iChallengeCost = row.Int("ChallengeCost"),
          .iChallengeCostVal = row.Int("ChallengeCostVal"),
          .clearReward = {row.Int("RewardIdx01"), row.Int("RewardVal01")},
          .repeatReward = {row.Int("RewardIdx02"), row.Int("RewardVal02")}};
}

MultyRacingClothData ReadOutfit(const TableRow& row) {
  MultyRacingClothData outfit{row.Int("Index"), row.Int("bodyID")};
  // Each part has two columns made from one prefix: "mHelmat" reads mHelmatModel and mHelmatMat. A
  // column that the row lacks gives an empty path and no error, so the prefixes must match the
  // table letter for letter.
  const auto readPart = [&](const std::string& part, std::string& model, std::string& material) {
    model = row.ModelPath(part + "Model");
    material = row.MaterialPath(part + "Mat");
  };
  readPart("mHelmat", outfit.strHelmatPath, outfit.strHelmatMatPath);
  readPart("mJersey", outfit.strJerseyPath, outfit.strJerseyMatPath);
  readPart("mPant", outfit.strPantsPath, outfit.strPantsMatPath);
  readPart("mGlove", outfit.strGlovePath, outfit.strGloveMatPath);
  readPart("mShose", outfit.strShosePath, outfit.strShoseMatPath);
  readPart("mSafePad", outfit.strSafePadPath, outfit.strSafePadMatPath);
  readPart("mFrame", outfit.strFramePath, outfit.strFrameMatPath);
  readPart("mSus", outfit.strSusPath, outfit.strSusMatPath);
  readPart("mCrank", outfit.strCrankPath, outfit.strCrankMatPath);
  readPart("mFrontW", outfit.strFrontWPath, outfit.strFrontWMatPath);
  readPart("mRearW", outfit.strRearWPath, outfit.strRearWMatPath);
  readPart("mSeat", outfit.strSeatPath, outfit.strSeatMatPath);
  return outfit;
}

// The number of slots comes from the array type, not from the table. A slot without columns keeps
// the given height and reads 0 for the rest.
AISkillSlots ReadTricks(const TableRow& row, SKILL_HEIGHT height, char letter) {
  AISkillSlots slots;
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    // Slot 0 with the letter H gives the stem Skill00H, and so the columns Skill00HID,
    // Skill00HTier and Skill00HRate.
    const std::string stem = fmt::format("Skill{:02}{}", slot, letter);
    slots[slot] = {height, row.Int(stem + "ID"), row.Int(stem + "Tier"), row.Int(stem + "Rate")};
  }
  return slots;
}

AIData ReadRival(const TableRow& row) {
  AIData rival{.iAIIndex = row.Int("Index"),
               .aiName = row.Text("aiName"),
               .iVsPlayerLv = row.Int("VsPlayerLv"),
               .iSpeedIdx = row.Int("speedIdx"),
               .iZToHIdx = row.Int("zToHIdx"),
               .runSpeedIndex = row.Int("runIdx"),
               .jumpIndex = row.Int("jumpIdx"),
               .maxBoosterIndex = row.Int("powerIdx"),
               .boosterChargeIndex = row.Int("ChargeIdx"),
               .highSkillInfoDic = ReadTricks(row, SKILL_HEIGHT::HIGH, 'H'),
               .middleSkillInfoDic = ReadTricks(row, SKILL_HEIGHT::MIDDLE, 'M'),
               .lowSkillInfoDic = ReadTricks(row, SKILL_HEIGHT::LOW, 'L'),
               .iBodyID = row.Int("bodyID")};
  // An empty icon or "0" leaves the three names as they are. An icon called boss gives boss__a,
  // boss__b and boss__c.
  if (const std::string& icon = row.Text("icon_info"); !icon.empty() && icon != "0") {
    rival.strBossIconA = icon + "__a";
    rival.strBossIconB = icon + "__b";
    rival.strBossIconC = icon + "__c";
  }
  // Unlike in the outfits, the model column is the bare part name: "helmat" goes with
  // helmatTexture.
  const auto readPart = [&](const std::string& part, std::string& model, std::string& material) {
    model = row.ModelPath(part);
    material = row.MaterialPath(part + "Texture");
  };
  readPart("helmat", rival.helmatPath, rival.helmatTexturePath);
  readPart("jersey", rival.jerseyPath, rival.jerseyTexturePath);
  readPart("pants", rival.pantsPath, rival.pantsTexturePath);
  readPart("gloves", rival.glovesPath, rival.glovesTexturePath);
  readPart("shoes", rival.shoesPath, rival.shoesTexturePath);
  readPart("safePad", rival.safePadPath, rival.safePadTexturePath);
  readPart("bFrame", rival.bFramePath, rival.bFrameTexturePath);
  readPart("bSus", rival.bSusPath, rival.bSusTexturePath);
  readPart("bGear", rival.bGearPath, rival.bGearTexturePath);
  readPart("bFrontWheel", rival.bFrontWheelPath, rival.bFrontWheelTexturePath);
  readPart("bRearWheel", rival.bRearWheelPath, rival.bRearWheelTexturePath);
  readPart("bSaddle", rival.bSaddlePath, rival.bSaddleTexturePath);
  return rival;
}

void ListRivalsByLevel(TableManager& tables) {
  // Each level gets a fresh list, so a level without rivals can still be looked up and a second
  // load doesn't append to old lists.
  for (int level = 1; level <= kStageLevelCount; ++level) tables.dicPveAiPerLvData[level] = {};
  for (const AIData& rival : tables.dicAIData) {
    // Indexing would add a list for an unknown level, so find is used and such rivals are left
    // out, as are those from kChampionBossId up.
    const auto list = tables.dicPveAiPerLvData.find(rival.iVsPlayerLv);
    const bool isBoss = rival.iAIIndex >= kChampionBossId;
    if (!isBoss && list != tables.dicPveAiPerLvData.end()) list->second.push_back(rival.iAIIndex);
  }
}

}  // namespace

void LoadRaceTables(TableManager& tables, const TableManager::Source& source) {
  LoadTable(source, "IndexPerInGameStat", "index", tables.dicLvPerInGameStatData, ReadStats);
  LoadTable(source, "WorldGrandPrixBoss", "BossID", tables.dicWorldGrandPrixBossData, ReadBoss);
  LoadTable(source, "MultyModeRacingCloth", "Index", tables.dicMultyRaingClothData, ReadOutfit);
  LoadTable(source, "AIData", "Index", tables.dicAIData, ReadRival);
  ListRivalsByLevel(tables);
}

}  // namespace game
