/*
 * Draws a rider's portrait and keeps it current. Init_Portrait stores a pointer to the rider that
 * the later refreshes read, so the rider has to live as long as the portrait uses it. OnUpdate
 * counts frames and then calls the hook of the derived class, which redraws level, bar and markers
 * in the home, but only the markers in the other.
 */
#include "game/home/portrait.h"

#include "game/home/home_scene.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr int kFramesBetweenRefreshes = 100;
// The home shows a bar this full as the start of the next level.
constexpr float kAlmostFull = 0.999f;

void ShowMarker(Node& marker, WidgetTween& pulse, bool shown) {
  pulse.SetEnabled(shown);
  marker.SetActive(shown);
}

}  // namespace

void RiderPortrait::Init_Portrait(const CharacterDB& rider) {
  curDBPack = &rider;
  characterSprite->SetSprite(GlobalDataManager::Get_PortraitString(rider.bodyID));
  characterName->Set_TextKey(rider.bodyID);
  Refresh_Badge();
  RefreshPortraitInfo();
}

void RiderPortrait::Refresh_Badge() {
  const WorldGrandPrixBossData* boss = curDBPack->Get_LastBossClearData();
  playerBadge->SetSprite(boss ? boss->Get_TropyBadgeName() : "Icon_1_Disable");
}

void RiderPortrait::RefreshPortraitInfo() {
  Refresh_Markers();
  lvLabel->SetText("Lv." + curDBPack->Get_LevelString());
  Progress_RefreshExp(curDBPack->Get_Level());
}

void RiderPortrait::Refresh_Markers() {
  ShowMarker(*newAchievement, *achievementTween, curDBPack->Check_NewAchievement());
  ShowMarker(*newMail, *mailTween, curDBPack->Check_NewMail());
}

void RiderPortrait::Progress_RefreshExp(int level) {
  // Sets the bar directly, because the home's Progress_ShowExp would turn a full bar into an empty
  // one.
  if (level >= kMaxRiderLevel) return expSlider->SetValue(1);
  const LevelUpInfoData *row = Tables().Get_LevelUpInfoData(level), *next = Tables().Get_LevelUpInfoData(level + 1);
  if (!row || !next) return;
  // With a total of 250, a level that starts at 200 and a next one that costs 100, the bar stands
  // at 0.5.
  Progress_ShowExp(static_cast<float>(curDBPack->Get_TotalExp() - row->iTotalExp) / next->iLevelUpExp);
}

void RiderPortrait::OnUpdate() {
  // Without a rider the first test ends the condition, so the counter stands still until
  // Init_Portrait has run.
  if (!curDBPack || refreshCounter++ < kFramesBetweenRefreshes) return;
  refreshCounter = 0;
  Refresh_Periodically();
}

void HomePortrait::Progress_ShowExp(float fraction) { expSlider->SetValue(fraction > kAlmostFull ? 0 : fraction); }

void HomePortrait::Button_PortraitPopup() {
  HomeScene* home = HomeScene::Instance();
  if (home && !home->bScreenLock && ItemDB::Check_TutorialFinished_All()) home->Progress_ShowProfilePopup();
}

void MainCharacterPortrait::OnStart() {
  if (const CharacterDB* rider = ItemDB::Get_CharacterDB()) Init_Portrait(*rider);
}

void MainCharacterPortrait::Progress_ExpSlide(float target) {
  constexpr float kGlideRate = 5;
  const float value = expSlider->Value() > kAlmostFull ? 0 : expSlider->Value();
  // At 0.02 seconds a frame covers a tenth of the way: from 0.5 towards 0.7 it reaches 0.52. The
  // clamp keeps a long frame from overshooting.
  expSlider->SetValue(Lerp(value, target < value ? 1 : target, Clamp01(DeltaTime() * kGlideRate)));
}

}  // namespace game
