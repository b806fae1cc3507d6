/*
 * Fills the profile's first tab in one pass from the rider's record and the tables, and runs again
 * at each opening. The task icons come from a CharacterButtonInfo built for the rider's body and
 * dropped when Refresh_TasksSprite returns, so the pointers that ShowTasks collects are good only
 * during its call.
 */
#include "game/home/profile/profile_info.h"

#include <algorithm>

#include "game/home/tasks/character_button_info.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr Color kLockedTask = kBlack.WithAlpha(0.5f);

// In the order of the room's cards.
void ShowTasks(const HomeButtonTable& room, const std::vector<Handle<Sprite>>& sprites) {
  std::vector<const HomeTaskInfo*> tasks;
  for (const auto& [type, info] : room) {
    if (!info.Check_ReinforceButton()) tasks.push_back(&info);
  }
  // Sorting pointers leaves the room's table as it is, and tasks with the same location keep the
  // table's order.
  std::ranges::stable_sort(tasks, {}, [](const HomeTaskInfo* task) { return task->Get_TaskRow()->iTaskLocation; });
  // The shorter list sets the end: of five tasks on three sprites, the first three are shown.
  for (std::size_t i = 0; i < std::min(tasks.size(), sprites.size()); ++i) {
    sprites[i]->SetSprite(tasks[i]->sIcon);
    sprites[i]->color = tasks[i]->Check_TaskLevel() ? kWhite : kLockedTask;
  }
}

}  // namespace

void ProfileSkill::Refresh_SkillInfo() {
  const SkillManager& skills = ItemDB::Get_CharacterDB()->skillManager;
  const bool isOwned = skills.Check_SkillHave(skillKey);
  skillSprite->alpha = isOwned ? 1 : 0;
  if (isOwned) skillBadgeSprite->SetSprite(Get_BadgeName(skills.Get_SkillTier(skillKey)));
}

void ProfileInfo::Refresh_Contents() {
  const CharacterDB& rider = *ItemDB::Get_CharacterDB();
  Refresh_CharacterInfo(rider);
  Refresh_Trophies(rider);
  for (const auto& skill : profileSkills) skill->Refresh_SkillInfo();
  Refresh_TasksSprite(rider);
}

void ProfileInfo::Refresh_CharacterInfo(const CharacterDB& rider) {
  charPortrait->SetSprite(GlobalDataManager::Get_PortraitString());
  charName->Set_TextKey(rider.bodyID);
  charLevel->SetText("Lv." + rider.Get_LevelString());
  totalExp->SetText(std::to_string(rider.Get_TotalExp()));

  const int level = rider.Get_Level();
  // Either row may be missing. The top level is decided without them, and for a lower one the bar
  // then keeps its value.
  const LevelUpInfoData *row = Tables().Get_LevelUpInfoData(level), *next = Tables().Get_LevelUpInfoData(level + 1);
  if (level >= kMaxRiderLevel) {
    expSlider->SetValue(1);
  } else if (row && next) {
    // A total of 1300 in a level that starts at 1000, with 400 to the next, gives 0.75 and the
    // text [75%].
    expSlider->SetValue(static_cast<float>(rider.Get_TotalExp() - row->iTotalExp) / next->iLevelUpExp);
  }
  // Read back from the bar, so text and bar agree whichever branch was taken.
  currentExpPercent->SetText(FormatText("[{0:0}%]", expSlider->Value() * 100));
  for (const auto& gauge : stats) gauge->Refresh_All();
}

void ProfileInfo::Refresh_Trophies(const CharacterDB& rider) {
  // Resets each league to its disabled picture, numbered from 1 for index 0, before the bosses
  // beaten replace theirs.
  for (int league = 0; league < std::ssize(trophySprites); ++league) {
    trophySprites[league]->SetSprite(FormatText("Icon_{0}_Disable", league + 1));
  }
  for (const WorldGrandPrixBossData& boss : rider.Get_BossClearList()) {
    const int league = boss.Get_League();
    // If several bosses share a league, the last in the list sets its picture.
    if (league > 0 && league < std::ssize(trophySprites)) trophySprites[league]->SetSprite(boss.Get_TropyBadgeName());
  }
}

void ProfileInfo::Refresh_TasksSprite(const CharacterDB& rider) {
  const CharacterButtonInfo buttons(rider.bodyID);
  ShowTasks(buttons.dicGymButton, gymTaskSprites);
  ShowTasks(buttons.dicHomeButton, homeTaskSprites);
  ShowTasks(buttons.dicWorkButton, officeTaskSprites);
}

}  // namespace game
