// The account: settings, the tutorial's progress, the riders and which of them the player has opened.
#pragma once

#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "game/tables/enums.h"
#include "game/tables/ids.h"

namespace game {

class CharacterDB;

// The last value of the tutorial's progress key.
inline constexpr int kTutorialFinishedKey = 11;

// By rider id.
using RiderTable = OrderedMap<int, std::shared_ptr<CharacterDB>>;

struct UserData {
  // The waits before a second and a third rider may be opened, in minutes.
  static constexpr int secondCharacter = 1440;
  static constexpr int thirdCharacter = 2880;
  static constexpr int kBestQuality = 2;

  // A new account, with three empty rider records.
  UserData();

  bool Check_HaveCharacter() const { return !openCharacter.empty(); }
  bool Check_HaveCharacter(int rider) const { return openCharacter.contains(rider); }
  int Get_OpenCharacterCount() const { return static_cast<int>(openCharacter.size()); }
  int Get_HaveCharacterCount() const { return Get_OpenCharacterCount(); }
  // After the tutorials this starts the wait for the next rider.
  void Progress_AddOpenCharacter(const CharacterDB* character);
  bool Check_CanGetCharacter() const;
  std::string Get_LeftNextCharacterSelectTime() const;
  // Only an open rider: files out of step may name one who is still locked.
  bool Check_HaveRecentlyPlayCharacter() const { return Check_HaveCharacter(recentlyPlayCharacterID); }
  KEY_CHARACTER_LIST Get_PlayCharacterEnum() const;
  // Null for an id that is none of the three riders.
  CharacterDB* Get_CharacterDB(int rider) const;

  bool Check_TutorialFinished() const { return tutorialVersionKey >= kTutorialFinishedKey; }
  bool Check_TutoFinishedRace() const { return tutorialVersionKey > 0; }
  bool Check_TutoFinishedCharacterSelect() const { return tutorialVersionKey > 1; }
  // The key only rises. Reaching its end starts the wait for the next rider.
  void Set_TutorialVersionKey(int key);
  void Init_TutoTaskCount() { taskCount = 0; }
  void Progress_AddTutorialCount();
  bool Check_TutoTaskFinish() const { return taskCount > 1; }

  void Progress_QualityDown();
  void Progress_QualityUp();
  void Refresh_Sound() const;
  void Progress_Mute();
  void Progress_UnMute();
  bool Check_Language(ELANGUAGE check) const { return language == check; }
  void Progress_NextLanguage();
  void Progress_PrevLanguage();

  // The game sets none of these three; it keeps what a save file holds.
  std::string UID;
  std::string userName;
  std::string mailAddress;
  // Free street boxes taken towards the gem bonus, 0..5.
  int Randombox_Cnt = 0;
  // Today's bonus for clearing all daily quests has been taken.
  bool is4StQuestObtain = false;
  DateTime LastRandomboxTime;
  DateTime CRAGFALL_LAST_BACKUPTIME;
  // Gems that the home is still to grant, and whether it has.
  int PlusZemCount = 0;
  bool isZemPlus = false;
  int graphicQuality = 1;
  float soundVolume = 1;
  ELANGUAGE language = ELANGUAGE::NONE;
  int tutorialVersionKey = -1;
  int taskCount = 0;
  int recentlyPlayCharacterID = 0;
  // Only marks who is open: the records that the game works on are those of allCharacter.
  RiderTable openCharacter;
  RiderTable allCharacter;
  // When the wait for the next rider began.
  DateTime nextCharacterTime;
  bool firstWorldGrandPrix = true;
  bool firstFreeMode = true;
};

}  // namespace game
