/*
 * Answers questions about the selected rider, the chosen boss and the game's language, and works
 * out which stage to offer next. The rider, boss and next stage live in the one instance behind
 * GetInstance(), while the language is kept in the account that ItemDB holds. The text lookups
 * start from a key and fall back to a fixed answer when nothing matches.
 */
#include "game/player/global_data_manager.h"

#include <utility>

#include "engine/platform/system.h"
#include "engine/scene/run.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

// The boss names count down from here by course.
constexpr int kFirstBossNameKey = 29000010;

// Dutch is left out on purpose: only the options choose it.
constexpr std::pair<std::string_view, ELANGUAGE> kDeviceLanguages[] = {
    {"da", ELANGUAGE::DANText}, {"fr", ELANGUAGE::FrenchText},   {"de", ELANGUAGE::DEText},
    {"it", ELANGUAGE::ITAText}, {"ja", ELANGUAGE::JPNText},      {"ko", ELANGUAGE::KRText},
    {"no", ELANGUAGE::NORText}, {"pt", ELANGUAGE::PTRText},      {"ru", ELANGUAGE::RUSText},
    {"es", ELANGUAGE::ESText},  {"sv", ELANGUAGE::SVText},       {"th", ELANGUAGE::THText},
    {"vi", ELANGUAGE::VIEText}, {"zh-Hans", ELANGUAGE::CHSText}, {"zh-Hant", ELANGUAGE::CHTText},
};

}  // namespace

GlobalDataManager& GlobalDataManager::GetInstance() { return RunWide<GlobalDataManager>(); }

std::string GlobalDataManager::Get_CharacterEnName() {
  // A rider that matches neither test is given the last name here, whereas Get_PortraitString
  // gives an empty string for an id it does not know.
  if (Check_Character(TYPE_KEY::CHARACTER_MARIE)) return "MARIE";
  return Check_Character(TYPE_KEY::CHARACTER_DEVITO) ? "DEVITO" : "RUDOZ";
}

std::string GlobalDataManager::Get_PortraitString(int bodyID) {
  if (bodyID == TYPE_KEY::CHARACTER_RUDOZ) return "Character_Select_Rudoz";
  if (bodyID == TYPE_KEY::CHARACTER_DEVITO) return "Character_Select_Devito";
  return bodyID == TYPE_KEY::CHARACTER_MARIE ? "Character_Select_Marie" : "";
}

std::string GlobalDataManager::Get_WorldMap() {
  const WorldGrandPrixBossData* boss = Tables().GetWorldGrandPrixBossData(GetInstance().iEnemyCharIdx);
  return boss ? boss->Get_MapName() : "";
}

int GlobalDataManager::Get_BossNameKey(int bossID) {
  const WorldGrandPrixBossData* boss = Tables().GetWorldGrandPrixBossData(bossID);
  // Counts downwards: map index 3 gives 29000007. A boss without a row counts as index 0 and so
  // gives 29000010.
  return kFirstBossNameKey - (boss ? boss->Get_MapIndex() : 0);
}

void GlobalDataManager::Set_CurrentChapterAndStage(int chapter, int stage) {
  // Chapters and stages count from 0. Were kStagesPerChapter 5, stage 4 of chapter 0 would lead to
  // stage 0 of chapter 1.
  if (stage + 1 < kStagesPerChapter) {
    nextChapter = chapter;
    nextStage = stage + 1;
  } else if (chapter + 1 < kChapterCount) {
    nextChapter = chapter + 1;
    nextStage = 0;
  } else {
    nextChapter = kChapterCount - 1;
    nextStage = kStagesPerChapter - 1;
  }
}

ELANGUAGE GlobalDataManager::Get_Language() {
  // A reference, so the device's language found below is written into the account. No save is
  // asked for here.
  ELANGUAGE& language = ItemDB::userData().language;
  if (language == ELANGUAGE::NONE) language = Get_SystemLanguage();
  return language;
}

ELANGUAGE GlobalDataManager::Get_SystemLanguage() { return Get_LanguageOfCode(SystemLanguage()); }

ELANGUAGE GlobalDataManager::Get_LanguageOfCode(std::string_view code) {
  for (const auto& [known, language] : kDeviceLanguages) {
    // The whole code must match: "zh-Hans" is found, but "zh" or "fr-CA" falls through to English.
    if (known == code) return language;
  }
  return ELANGUAGE::ENText;
}

}  // namespace game
