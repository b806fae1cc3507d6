// What the player's records tell the rest of the game. Whoever cares subscribes; with nobody there, nothing happens.
#pragma once

#include "engine/core/signal.h"
#include "game/tables/enums.h"

namespace game {

struct SkillDataInfo;

struct PlayerEvents {
  // The run's own.
  static PlayerEvents& Get();

  // For the home.
  Signal<> goldChanged;
  Signal<> gemsChanged;
  Signal<> actionPointsChanged;
  // Once for a gain of experience that brings one level or more, with the old level + 1, after the gain is booked.
  Signal<int> levelUp;
  // Whenever a booked gain has changed the level, after its `levelUp`.
  Signal<> levelChanged;
  Signal<> newItemObtained;
  Signal<> boxesChanged;
  // For each draw of a box being opened: RANDOMBOX_EQUIPMENT, _ENCHANTITEM or _CONSUMABLEITEM, the item id, the count.
  Signal<int, int, int> boxItemDrawn;
  Signal<> gymStatGained;
  Signal<> dailyQuestsChanged;

  // For the race: whose key display is to show or hide, a key that the trick window took, and the owned trick that the
  // keys came to. Whether the bike can do it now is for the race to say.
  Signal<PlayerNum, bool> trickWindowShown;
  Signal<int> trickKeyEntered;
  Signal<const SkillDataInfo&> trickMatched;

  // For the services.
  Signal<> saveRequested;
  // A map race is over and the tutorials are done: time for an interstitial.
  Signal<> raceFinished;
  // A goal that the game service keeps has been reached; gives its statistics key.
  Signal<int> achievementCleared;
  Signal<> achievementRewardTaken;
};

}  // namespace game
