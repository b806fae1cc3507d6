/*
 * Turns a spectator's animation member into the full state name, which is the model's prefix
 * followed by the action, an optional side and a number. There is one overload for each model, and
 * the enum type of the argument selects it, so the same member name yields a different text for
 * each model. Each overload searches a constant table of its own through FindKeyText. The tables
 * are written by hand next to the enums in the header, and a member added there needs a row here
 * as well, or it gets an empty name.
 */
#include "game/tables/spectator_keys.h"

#include "game/tables/internal/key_text.h"

namespace game::KeyEnum {

std::string GetKeyValue(Npc01_01_AnimList member) {
  using enum Npc01_01_AnimList;
  // Each row pairs a member with its text explicitly, so the rows need not follow the order of the
  // enum. CHEER_R_003 gives npc01_01_cheer_R_003.
  static constexpr KeyText<Npc01_01_AnimList> kTexts[] = {
      {CHEER_L_001, "npc01_01_cheer_L_001"}, {CHEER_L_002, "npc01_01_cheer_L_002"},
      {CHEER_L_003, "npc01_01_cheer_L_003"}, {CHEER_L_004, "npc01_01_cheer_L_004"},
      {CHEER_L_005, "npc01_01_cheer_L_005"}, {CHEER_L_006, "npc01_01_cheer_L_006"},
      {CHEER_L_007, "npc01_01_cheer_L_007"}, {CHEER_R_001, "npc01_01_cheer_R_001"},
      {CHEER_R_002, "npc01_01_cheer_R_002"}, {CHEER_R_003, "npc01_01_cheer_R_003"},
      {CHEER_R_004, "npc01_01_cheer_R_004"}, {CHEER_R_005, "npc01_01_cheer_R_005"},
      {CHEER_R_006, "npc01_01_cheer_R_006"}, {CHEER_R_007, "npc01_01_cheer_R_007"},
      {SIT_001, "npc01_01_sit_001"},         {IDLE_L_001, "npc01_01_idle_L_001"},
      {IDLE_R_001, "npc01_01_idle_R_001"},
  };
  return FindKeyText(kTexts, member);
}

std::string GetKeyValue(Npc02_01_AnimList member) {
  using enum Npc02_01_AnimList;
  // The same 17 actions as for the first model, but every text carries the npc02_01 prefix. A row
  // copied from the table above without changing the prefix would still compile and would name a
  // state of the other model.
  static constexpr KeyText<Npc02_01_AnimList> kTexts[] = {
      {CHEER_L_001, "npc02_01_cheer_L_001"}, {CHEER_L_002, "npc02_01_cheer_L_002"},
      {CHEER_L_003, "npc02_01_cheer_L_003"}, {CHEER_L_004, "npc02_01_cheer_L_004"},
      {CHEER_L_005, "npc02_01_cheer_L_005"}, {CHEER_L_006, "npc02_01_cheer_L_006"},
      {CHEER_L_007, "npc02_01_cheer_L_007"}, {CHEER_R_001, "npc02_01_cheer_R_001"},
      {CHEER_R_002, "npc02_01_cheer_R_002"}, {CHEER_R_003, "npc02_01_cheer_R_003"},
      {CHEER_R_004, "npc02_01_cheer_R_004"}, {CHEER_R_005, "npc02_01_cheer_R_005"},
      {CHEER_R_006, "npc02_01_cheer_R_006"}, {CHEER_R_007, "npc02_01_cheer_R_007"},
      {SIT_001, "npc02_01_sit_001"},         {IDLE_L_001, "npc02_01_idle_L_001"},
      {IDLE_R_001, "npc02_01_idle_R_001"},
  };
  return FindKeyText(kTexts, member);
}

std::string GetKeyValue(Npc03_01_AnimList member) {
  using enum Npc03_01_AnimList;
  // The cheers stop at 006 on both sides, so this model has 15 states, two fewer than the first
  // two models.
  static constexpr KeyText<Npc03_01_AnimList> kTexts[] = {
      {CHEER_L_001, "npc03_01_cheer_L_001"}, {CHEER_L_002, "npc03_01_cheer_L_002"},
      {CHEER_L_003, "npc03_01_cheer_L_003"}, {CHEER_L_004, "npc03_01_cheer_L_004"},
      {CHEER_L_005, "npc03_01_cheer_L_005"}, {CHEER_L_006, "npc03_01_cheer_L_006"},
      {CHEER_R_001, "npc03_01_cheer_R_001"}, {CHEER_R_002, "npc03_01_cheer_R_002"},
      {CHEER_R_003, "npc03_01_cheer_R_003"}, {CHEER_R_004, "npc03_01_cheer_R_004"},
      {CHEER_R_005, "npc03_01_cheer_R_005"}, {CHEER_R_006, "npc03_01_cheer_R_006"},
      {SIT_001, "npc03_01_sit_001"},         {IDLE_L_001, "npc03_01_idle_L_001"},
      {IDLE_R_001, "npc03_01_idle_R_001"},
  };
  return FindKeyText(kTexts, member);
}

std::string GetKeyValue(Npc04_01_AnimList member) {
  using enum Npc04_01_AnimList;
  // Only the fourth cheer has a left and a right form. The first three cheers and the three idles
  // carry no side in their text, so code that builds names by adding L or R would miss them.
  static constexpr KeyText<Npc04_01_AnimList> kTexts[] = {
      {CHEER_001, "npc04_01_cheer_001"},     {CHEER_002, "npc04_01_cheer_002"},     {CHEER_003, "npc04_01_cheer_003"},
      {CHEER_L_004, "npc04_01_cheer_L_004"}, {CHEER_R_004, "npc04_01_cheer_R_004"}, {SIT_001, "npc04_01_sit_001"},
      {IDLE_001, "npc04_01_idle_001"},       {IDLE_002, "npc04_01_idle_002"},       {IDLE_003, "npc04_01_idle_003"},
  };
  return FindKeyText(kTexts, member);
}

std::string GetKeyValue(Npc05_01_AnimList member) {
  using enum Npc05_01_AnimList;
  // Three cheers for each side, then one seated state and an idle for each side: nine in all.
  static constexpr KeyText<Npc05_01_AnimList> kTexts[] = {
      {CHEER_L_001, "npc05_01_cheer_L_001"}, {CHEER_L_002, "npc05_01_cheer_L_002"},
      {CHEER_L_003, "npc05_01_cheer_L_003"}, {CHEER_R_001, "npc05_01_cheer_R_001"},
      {CHEER_R_002, "npc05_01_cheer_R_002"}, {CHEER_R_003, "npc05_01_cheer_R_003"},
      {SIT_001, "npc05_01_sit_001"},         {IDLE_L_001, "npc05_01_idle_L_001"},
      {IDLE_R_001, "npc05_01_idle_R_001"},
  };
  return FindKeyText(kTexts, member);
}

std::string GetKeyValue(Npc06_01_AnimList member) {
  using enum Npc06_01_AnimList;
  // The only model with run and walk states, and the only one without a seated one. Code that
  // handles all six models alike can't count on SIT_001 being there.
  static constexpr KeyText<Npc06_01_AnimList> kTexts[] = {
      {CHEER_L_001, "npc06_01_cheer_L_001"}, {CHEER_L_002, "npc06_01_cheer_L_002"},
      {CHEER_L_003, "npc06_01_cheer_L_003"}, {CHEER_L_004, "npc06_01_cheer_L_004"},
      {CHEER_L_005, "npc06_01_cheer_L_005"}, {CHEER_R_001, "npc06_01_cheer_R_001"},
      {CHEER_R_002, "npc06_01_cheer_R_002"}, {CHEER_R_003, "npc06_01_cheer_R_003"},
      {CHEER_R_004, "npc06_01_cheer_R_004"}, {CHEER_R_005, "npc06_01_cheer_R_005"},
      {IDLE_L_001, "npc06_01_idle_L_001"},   {IDLE_R_001, "npc06_01_idle_R_001"},
      {RUN_L_001, "npc06_01_run_L_001"},     {RUN_R_001, "npc06_01_run_R_001"},
      {WALK_L_001, "npc06_01_walk_L_001"},   {WALK_R_001, "npc06_01_walk_R_001"},
  };
  return FindKeyText(kTexts, member);
}

}  // namespace game::KeyEnum
