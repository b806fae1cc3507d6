// The animation states of the six spectator models.
#pragma once

#include <string>

#include "engine/core/namespaces.h"

namespace game {

// Values follow the order of declaration from 0, so CHEER_L_001 is 0, CHEER_R_001 is 7 and SIT_001
// is 14. Inserting a member shifts those after it.
enum class Npc01_01_AnimList {
  CHEER_L_001,
  CHEER_L_002,
  CHEER_L_003,
  CHEER_L_004,
  CHEER_L_005,
  CHEER_L_006,
  CHEER_L_007,
  CHEER_R_001,
  CHEER_R_002,
  CHEER_R_003,
  CHEER_R_004,
  CHEER_R_005,
  CHEER_R_006,
  CHEER_R_007,
  SIT_001,
  IDLE_L_001,
  IDLE_R_001
};

enum class Npc02_01_AnimList {
  CHEER_L_001,
  CHEER_L_002,
  CHEER_L_003,
  CHEER_L_004,
  CHEER_L_005,
  CHEER_L_006,
  CHEER_L_007,
  CHEER_R_001,
  CHEER_R_002,
  CHEER_R_003,
  CHEER_R_004,
  CHEER_R_005,
  CHEER_R_006,
  CHEER_R_007,
  SIT_001,
  IDLE_L_001,
  IDLE_R_001
};

// With six cheers a side, CHEER_R_001 is 6 here but 7 in the two enums above. A number saved from
// one model therefore means another state in the next.
enum class Npc03_01_AnimList {
  CHEER_L_001,
  CHEER_L_002,
  CHEER_L_003,
  CHEER_L_004,
  CHEER_L_005,
  CHEER_L_006,
  CHEER_R_001,
  CHEER_R_002,
  CHEER_R_003,
  CHEER_R_004,
  CHEER_R_005,
  CHEER_R_006,
  SIT_001,
  IDLE_L_001,
  IDLE_R_001
};

// The plain cheers come first, so the sided pair takes values 3 and 4 and SIT_001 is 5.
enum class Npc04_01_AnimList {
  CHEER_001,
  CHEER_002,
  CHEER_003,
  CHEER_L_004,
  CHEER_R_004,
  SIT_001,
  IDLE_001,
  IDLE_002,
  IDLE_003
};

enum class Npc05_01_AnimList {
  CHEER_L_001,
  CHEER_L_002,
  CHEER_L_003,
  CHEER_R_001,
  CHEER_R_002,
  CHEER_R_003,
  SIT_001,
  IDLE_L_001,
  IDLE_R_001
};

// The moving states come last: RUN_L_001 is 12 and WALK_R_001 is 15.
enum class Npc06_01_AnimList {
  CHEER_L_001,
  CHEER_L_002,
  CHEER_L_003,
  CHEER_L_004,
  CHEER_L_005,
  CHEER_R_001,
  CHEER_R_002,
  CHEER_R_003,
  CHEER_R_004,
  CHEER_R_005,
  IDLE_L_001,
  IDLE_R_001,
  RUN_L_001,
  RUN_R_001,
  WALK_L_001,
  WALK_R_001
};

// The name that a member stands for; empty when it has none.
namespace KeyEnum {
// These are scoped enums, so a plain number doesn't convert and must be cast to the right model's
// type first.
std::string GetKeyValue(Npc01_01_AnimList member);
std::string GetKeyValue(Npc02_01_AnimList member);
std::string GetKeyValue(Npc03_01_AnimList member);
std::string GetKeyValue(Npc04_01_AnimList member);
std::string GetKeyValue(Npc05_01_AnimList member);
std::string GetKeyValue(Npc06_01_AnimList member);
}  // namespace KeyEnum

}  // namespace game
