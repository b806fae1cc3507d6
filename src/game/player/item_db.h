// The player's data for the whole run, and the one door through which the game spends, obtains, checks and equips.
// Operations work on the selected rider (GlobalDataManager) and do nothing, or answer false or 0, without one. Only
// those that say so save. What the player sees of a change goes out through PlayerEvents.
#pragma once

#include <functional>
#include <optional>

#include "game/player/character_db.h"
#include "game/player/player_events.h"
#include "game/player/user_data.h"

namespace game {

class ItemDBObject;

// The time in which one action point comes back.
inline constexpr TimeSpan kActionPointInterval = TimeSpan::FromMinutes(6);

class ItemDB {
 public:
  ItemDB() = delete;

  // The one known, else one found in the scenes, else a new node "ItemDB" carrying it.
  static ItemDBObject& Get_Instance();
  static UserData& userData();
  static CharacterDB& dBPackRudoz() { return *Get_CharacterDB(TYPE_KEY::CHARACTER_RUDOZ); }
  static CharacterDB& dBPackDevito() { return *Get_CharacterDB(TYPE_KEY::CHARACTER_DEVITO); }
  static CharacterDB& dBPackMarie() { return *Get_CharacterDB(TYPE_KEY::CHARACTER_MARIE); }
  static Signal<int>& levelUpDelegate() { return PlayerEvents::Get().levelUp; }

  // The riders.
  static CharacterDB* Get_CharacterDB();
  static CharacterDB* Get_CharacterDB(int rider) { return userData().Get_CharacterDB(rider); }
  static int Get_CharacterLv();
  // The rider played last.
  static KEY_CHARACTER_LIST Get_CharacterEnum() { return userData().Get_PlayCharacterEnum(); }
  static void Set_RecentlyPlayCharacter(int rider) { userData().recentlyPlayCharacterID = rider; }
  static bool Check_UserHaveCharacter() { return userData().Check_HaveCharacter(); }
  static bool Check_HaveRecentlyPlayCharacter() { return userData().Check_HaveRecentlyPlayCharacter(); }
  // Report reached goals to the game service: all of every rider, or one of the selected rider.
  static void CheckAchievement();
  static void CheckAchievement(int key);

  // Setting riders up (rider_setup.cpp).
  static void Init_RaceCount();
  static void Init_CharacterStatTablePerLevel();
  // Gives each rider that owns nothing its starting goods, and leaves the last of them selected.
  static void Init_CharBasicDataInsert();
  // The same for one rider, which is then the selected one. A rider that owns anything is left alone.
  static void Init_RudozData();
  static void Init_DevitoData();
  static void Init_MarieData();
  // Turns a new account into one that has finished the tutorials with Rudoz and owns nothing extra. Saves.
  static void Init_ReturningAccount();
  // Swaps retired items for their replacements, once for each installation.
  static void ChangeDeprecateItem();

  // Money (economy.cpp), by TYPE_KEY. Obtaining and spending save; a negative amount is refused.
  static bool Check_EnoughMoneyType(int currency, int amount);
  // `statistic` counts gold as earned. One gain of action points is at most the level's maximum.
  static void Progress_ObtainMoneyType(int currency, int value, bool statistic);
  static void Set_ObtainMoneyType(int currency, int value, bool statistic) {
    Progress_ObtainMoneyType(currency, value, statistic);
  }
  static bool Process_SpendMoneyType(int currency, int value);
  // One reward row of a home task: gold, experience or a workout of a stat.
  static void Set_ObtainTaskReward(int itemID, int count);
  // The trick points that a gain from just below `firstLevel` up to `lastLevel` pays.
  static int Get_LevelUpTrickPoints(int firstLevel, int lastLevel);

  // Items.
  static bool Check_ItemInDB(int itemID);
  // Gives a copy of a catalogue item; `amount` only counts for materials. Returns the new uid of clothing or a bike
  // part, else 0.
  static int Set_ObtainItem(int itemID, int amount, std::optional<int> uid, bool isNew);
  static int Set_ObtainItem(int itemID, int amount = 1) { return Set_ObtainItem(itemID, amount, {}, false); }
  static int Set_ObtainItem(int itemID, bool isNew) { return Set_ObtainItem(itemID, 1, {}, isNew); }
  static int Progress_ObtainBasicItem(int itemID, int uid) { return Set_ObtainItem(itemID, 1, uid, false); }
  // The same for any rider.
  static int Progress_ObtainItem(CharacterDB& rider, int itemID, int amount, std::optional<int> uid, bool isNew);
  static void Progress_ObtainConsumableItem(int key, int amount);
  static void Set_DeleteItem(int uid);
  static bool Check_EnoughMaterial(int material, int amount);
  static void Progress_SpendMaterial(int material, int count);
  static bool Check_OwneEquipItem(int itemID);
  // Put on the first owned copy of an item.
  static void Set_EquipWearParts(int itemID);
  static void Set_EquipBikeParts(int itemID);
  // The uid of the owned item of a trick skill, else 0.
  static int Get_SkillID(int skillID);
  // False when the slots are full. The box is counted in the statistics all the same.
  static bool Process_ObtainRandomBox(int boxID);
  static void Progress_ObtainMail(int itemID, int titleTextID);

  // The tutorial's progress.
  static bool Check_TutorialFinished_All() { return userData().Check_TutorialFinished(); }
  static bool Check_TutorialFinished_Race() { return userData().Check_TutoFinishedRace(); }
  static bool Check_TutorialFinished_CharacterSelect() { return userData().Check_TutoFinishedCharacterSelect(); }
  static int Get_TutorialVersionKey() { return userData().tutorialVersionKey; }
  // Saves a raised key, together with all else that changes in this frame.
  static void Set_TutorialVersion(int key) {
    if (key > Get_TutorialVersionKey()) Progress_Save();
    userData().Set_TutorialVersionKey(key);
  }
  // Skips what is left of the tutorials, and saves.
  static void Set_FinishedTutorial();

  // Asks for a save. All that are asked for within a frame are written as one when it ends.
  static void Progress_Save() { PlayerEvents::Get().saveRequested.Emit(); }
  // The files and their cloud copy (save/).
  static void InitFile();
  static void Set_Load();
  static void Progress_CloudSave();
  // Calls `restored` once the cloud's texts have replaced the files; the app must then be relaunched.
  static void Progress_CloudLoad(const Tracked& owner, std::function<void()> restored);
};

}  // namespace game
