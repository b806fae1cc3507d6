// What outlives every scene without being saved: the selected rider, the boss to race, the stage to offer next.
#pragma once

#include <string>
#include <string_view>

#include "game/tables/enums.h"

namespace game {

class GlobalDataManager {
 public:
  static GlobalDataManager& GetInstance();

  static KEY_CHARACTER_LIST eCharacterName() { return GetInstance().selectedRider; }
  static void Set_CharacterEnum(int rider) { GetInstance().selectedRider = static_cast<KEY_CHARACTER_LIST>(rider); }
  static bool Check_Character(int rider) { return eCharacterName() == rider; }
  static std::string Get_CharacterEnName();
  static std::string Get_PortraitString() { return Get_PortraitString(eCharacterName()); }
  static std::string Get_PortraitString(int bodyID);

  // The course scene of the chosen boss; empty without one.
  static std::string Get_WorldMap();
  // The text id of a boss's name, which the rungs on one course share.
  static int Get_BossNameKey(int bossID);
  static int Get_BossNameKey() { return Get_BossNameKey(GetInstance().iEnemyCharIdx); }

  // Sets nextChapter and nextStage to the stage after this one; the very last is followed by itself.
  void Set_CurrentChapterAndStage(int chapter, int stage);

  // The account's language. An account without one takes the device's, and keeps it.
  static ELANGUAGE Get_Language();
  static ELANGUAGE Get_SystemLanguage();
  // For a code as SystemLanguage() gives it; English for any that the game does not pick by itself.
  static ELANGUAGE Get_LanguageOfCode(std::string_view code);

  // The boss chosen on the ladder, 0 for none.
  int iEnemyCharIdx = 0;
  // The home is to open the map select at nextChapter and nextStage.
  bool goNextStage = false;
  int nextChapter = 0;
  int nextStage = 0;
  // The course scene of the race being set up or ridden.
  std::string miniMapName;

 private:
  KEY_CHARACTER_LIST selectedRider = KEY_CHARACTER_LIST::KEY_CHARACTER_RUDOZ;
};

}  // namespace game
