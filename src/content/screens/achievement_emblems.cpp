/*
 * Maps a statistics key to the picture of its achievement through a constant table, with a plain
 * trophy for keys that have no row.
 */
#include "content/screens/achievement_emblems.h"

#include <algorithm>

#include "game/tables/ids.h"

namespace content {
namespace {

using namespace game::E_STATISTICS_KEY;

// The search takes the first row that matches, so a second row with the same key would have no
// effect; otherwise the order is free. Some rows share a sprite and differ by their sign: the four
// MAX_ENCHANT rows of items use co_Street_Inven with the badge of their grade. A row that leaves
// the sign out gets the default of the struct.
constexpr AchievementEmblem kEmblems[] = {{KEY_RACE_1st, "ui_multiplay_result_1st"},
                                          {KEY_RACE_2nd, "ui_multiplay_result_2nd"},
                                          {KEY_RACE_3rd, "ui_multiplay_result_3rd"},
                                          {KEY_RACE_4th, "ui_multiplay_result_4th"},
                                          {KEY_WGP_BOSS_CLEAR_COUNT, "Icon_10_Gold"},
                                          {KEY_WGP_WIN, "co_Street_World"},
                                          {KEY_SKILL_LEAN, "co_Street_GameMode"},
                                          {KEY_SKILL_ENCHANT_MAX, "co_Street_GameMode", "Icon_Badge_5"},
                                          {KEY_ITEM_D_OBTAIN, "Icon_Badge_d"},
                                          {KEY_ITEM_C_OBTAIN, "Icon_Badge_c"},
                                          {KEY_ITEM_B_OBTAIN, "Icon_Badge_b"},
                                          {KEY_ITEM_A_OBTAIN, "Icon_Badge_a"},
                                          {KEY_ITEM_S_OBTAIN, "Icon_Badge_s"},
                                          {KEY_ITEM_SS_OBTAIN, "Icon_Badge_ss"},
                                          {KEY_ITEM_SET_OBTAIN, "Icon_Outfit_Teardrop_Cherry"},
                                          {KEY_ITEM_B_MAX_ENCHANT, "co_Street_Inven", "Icon_Badge_b"},
                                          {KEY_ITEM_A_MAX_ENCHANT, "co_Street_Inven", "Icon_Badge_a"},
                                          {KEY_ITEM_S_MAX_ENCHANT, "co_Street_Inven", "Icon_Badge_s"},
                                          {KEY_ITEM_SS_MAX_ENCHANT, "co_Street_Inven", "Icon_Badge_ss"},
                                          {KEY_ACTIVE_CONSUM_OBTAIN, "Icon_ActiveSpeed"},
                                          {KEY_PASSIVE_CONSUM_OBTAIN, "Icon_PassivePower"},
                                          {KEY_ENCHANT_OBTAIN, "tape"},
                                          {KEY_GOLD_OBTAIN, "image_gold_3"},
                                          {KEY_BOX_BRONZE_OBTAIN, "Image_Box_1"},
                                          {KEY_BOX_SILVER_OBTAIN, "Image_Box_2"},
                                          {KEY_BOX_GOLD_OBTAIN, "Image_Box_3"},
                                          {KEY_BOX_CRYSTAL_OBTAIN, "Image_Box_4"},
                                          {KEY_BOX_DIAMOND_OBTAIN, "Image_Box_5"},
                                          {KEY_TASK_OFFICE, "st_Office_NoteBook"},
                                          {KEY_TASK_GYM, "co_Gym_BenchPress"},
                                          {KEY_TASK_HOME, "st_Home_Sleep"},
                                          {KEY_DAYIL_QUEST_COMPLETE, "AttendanceStamp"}};
// Its key is NONE and not the key that was asked for, so a caller that needs the key must keep its
// own.
constexpr AchievementEmblem kPlainEmblem{NONE, "Race_Trophy"};

}  // namespace

// The reference points into constant data that lasts for the whole run, so it may be kept. An
// unknown key is no error.
const AchievementEmblem& EmblemOf(int statisticsKey) {
  // The projection compares the key of a row, not the whole row. KEY_GOLD_OBTAIN, for instance,
  // stops at image_gold_3, while a key without a row runs to the end of the table and takes the
  // trophy.
  const AchievementEmblem* found = std::ranges::find(kEmblems, statisticsKey, &AchievementEmblem::key);
  return found == std::end(kEmblems) ? kPlainEmblem : *found;
}

}  // namespace content
