// The kinds that several parts of the game share. Save files store some of them by value or by name.
#pragma once

#include <functional>

#include "engine/core/namespaces.h"

namespace game {

// Unscoped within its own namespace, so that a rider also reads as its body id.
namespace rider_key {
// The ids are not consecutive: Marie's does not follow Devito's, so they can be neither counted
// through nor used as an index.
enum KEY_CHARACTER_LIST : int {
  NONE = 0,
  KEY_CHARACTER_RUDOZ = 21010001,
  KEY_CHARACTER_DEVITO = 21010002,
  KEY_CHARACTER_MARIE = 21020001
};
}  // namespace rider_key
using rider_key::KEY_CHARACTER_LIST;

// The value 1 is skipped and parts run from 2 to 7, so an array indexed by part needs eight
// places.
enum class COSTUME_PARTS {
  NONE = 0,
  PARTS_HELMET = 2,
  PARTS_JERSEY = 3,
  PARTS_PANTS = 4,
  PARTS_SHOES = 5,
  PARTS_GLOVE = 6,
  PARTS_SAFEPAD = 7
};
// These share the numbers 2 to 7 with COSTUME_PARTS. A bare 2 may mean a helmet or a frame, so a
// stored number needs its kind beside it.
enum class BIKESET_PARTS {
  NONE = 0,
  PARTS_FRAME = 2,
  PARTS_FORK = 3,
  PARTS_GEAR = 4,
  PARTS_FRONT_TIRE = 5,
  PARTS_REAR_TIRE = 6,
  PARTS_SADDLE = 7
};
enum class PathType { ModlePath, MaterialPath, OffModlePath, IconPath };
enum class UseLogType { Obtained, Used };
enum class CHARACTER_COUSTUME_LIST { NONE, COUSTUME_COLOR_CHANGE };

enum class RIDING_GAME_MODE {
  NONE,
  MULTY_GAME,
  PVE_4PLAYER,
  WORLD_GRAND_PRIX,
  SLARUM_MODE_GAME,
  BRAKE_MODE_GAME,
  FREE_MODE,
  TUTORIAL
};
// GetPlayerSuffix relies on these values: players 2 to 4 must stay adjacent and keep their own
// number.
enum class PlayerNum {
  Player_Num_None,
  Player_Num1,
  Player_Num2,
  Player_Num3,
  Player_Num4,
  Player_NumAI,
  Player_NumGhost
};
// Starts at 1, so a zero-initialized value is neither mode.
enum class RideMode { RideBike = 1, CarryBike = 2 };
enum class RacingState { Racing_Start, Raicng_Riding, Racing_Ending };
// By value a retired rider, 5, sorts after fourth place, but one still playing, 0, sorts before
// the winner.
enum class ResultRank { Rank_Playing, Rank_1ST, Rank_2ST, Rank_3ST, Rank_4ST, Rank_Retire };
enum class RiderCrashSide { CrashSide_None, CrashSide_Left, CrashSide_Right, CrashSide_Front };
enum class SKILL_HEIGHT { NONE, LOW, MIDDLE, HIGH };
enum class PLAY_MODE { NONE, PLAY_SOLO_MODE, PLAY_GHOST_MODE };
// TUTO06 stands before TUTO05, which makes them 6 and 7. Putting them in numerical order would
// swap their values and any comparison between them.
enum class PLAYSCENE_TUTO {
  TUTO_NONE,
  TUTO00,
  TUTO01,
  TUTO02,
  TUTO03,
  TUTO04,
  TUTO06,
  TUTO05,
  TUTO07,
  TUTO08,
  TUTO09,
  TUTO10,
  TUTO11,
  TUTO12,
  TUTO13,
  TUTO14,
  TUTO15,
  TUTO16,
  TUTO17,
  TUTO18,
  TUTO19,
  TUTO20,
  TUTO21,
  TUTO22,
  TUTO23,
  TUTO24,
  TUTO25,
  TUTO26,
  TUTO27,
  TUTO28
};

// The enumerator HOME_ROOM shares the type's name; the room itself is HOME_ROOM::HOME_ROOM, with
// the value 3.
enum class HOME_ROOM { NONE, OFFICE_ROOM, GYM_ROOM, HOME_ROOM, STREET_ROOM };
enum class GAMECENTER_TYPE { NONE, GAMECENTER_TRICK, GAMECENTER_SLARUM };
enum class PLATFORM { MOBILE, PC, PS4 };
enum class PSKEY_LIST {
  NONE,
  PSKEY_UP,
  PSKEY_DOWN,
  PSKEY_RIGHT,
  PSKEY_LEFT,
  PSKEY_L1,
  PSKEY_L2,
  PSKEY_R1,
  PSKEY_R2,
  PSKEY_O,
  PSKEY_X,
  PSKEY_TRIANGLE,
  PSKEY_SQUARE
};

// A language's name is also its column in the text tables.
enum class ELANGUAGE {
  // Takes the value 0, so the languages run from ENText = 1 to THText = 17.
  NONE,
  ENText,
  KRText,
  CHSText,
  CHTText,
  JPNText,
  DANText,
  ITAText,
  NLDText,
  NORText,
  PTRText,
  RUSText,
  SVText,
  VIEText,
  DEText,
  ESText,
  FrenchText,
  THText
};
// Leaves out NONE and is kept by hand, so a new language must raise it. A loop over the languages
// runs from 1 up to and including this number.
inline constexpr int kLanguageCount = 17;

// Calling an empty one throws std::bad_function_call, so test it first where a callback is
// optional.
template <class T>
using Progress = std::function<void(T)>;

}  // namespace game
