/*
 * Turns a finished race into screens and payment. A pop-up names the rank until the banners of the
 * mode come up; raising them sets showsBanners, which blocks both a later pop-up and a second
 * payment. One delayed call then follows, chosen by mode: map and boss races open a result screen,
 * add statistics and save, while free mode only opens a panel.
 */
#include "game/race/hud/result_ui.h"

#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/player/race_setup.h"
#include "game/race/cragfall_rider.h"
#include "game/services/sound_mgr.h"
#include "game/tables/extension_method.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr float kRewardDelay = 4;
constexpr float kBossRewardDelay = 2;
// The tutorial's progress once its guided map race has paid.
constexpr int kFirstBoxTutorialKey = 8;
constexpr int kTopBoss = 29000001;
constexpr int kTopBossPrizes[] = {42010099, 41010099};
constexpr int kTopBossMailTitle = 60002367;
constexpr int kBossFirstClearStatistic = 500000062;

RIDING_GAME_MODE Mode() { return CragfallRider::Instance()->gameMode; }

// Indexed by the enum's value, with 1ST at 1, so the table's order has to follow ResultRank.
std::string_view Get_RankSprite(ResultRank rank) {
  constexpr std::string_view kSprites[] = {"",
                                           "ui_multiplay_result_1st",
                                           "ui_multiplay_result_2nd",
                                           "ui_multiplay_result_3rd",
                                           "ui_multiplay_result_4th",
                                           "ui_multiplay_result_retire"};
  return kSprites[static_cast<int>(rank)];
}

}  // namespace

ResultPanel& ResultUI::Get_ResultPanel() const {
  if (Mode() == RIDING_GAME_MODE::WORLD_GRAND_PRIX) return *worldResultPanel;
  return Mode() == RIDING_GAME_MODE::FREE_MODE ? *freeResultPanel : *normalResultPanel;
}

void ResultUI::Progress_ActivePanel(const Node& panel) {
  GetNode().SetActive(true);
  // Panels are told apart by address: a node that is not one of these four leaves all of them
  // hidden.
  for (Node* node : {popUpResultPanel.Get(), &worldResultPanel->GetNode(), &normalResultPanel->GetNode(),
                     &freeResultPanel->GetNode()}) {
    node->SetActive(node == &panel);
  }
}

void ResultUI::Refresh_ShowPopupResult(const PlayerRaceData& player) {
  if (player.playerNum == PlayerNum::Player_Num_None || showsBanners) return;
  // The tutorial race celebrates a first place whatever the rank was.
  const ResultRank rank = Mode() == RIDING_GAME_MODE::TUTORIAL ? ResultRank::Rank_1ST : player.resultRank;
  popUpRank->SetSprite(Get_RankSprite(rank));
  celebration->SetActive(rank == ResultRank::Rank_1ST);
  Progress_ActivePanel(*popUpResultPanel);
}

void ResultUI::Progress_ShowRaceResult(const PlayerRaceData& player) {
  using enum RIDING_GAME_MODE;
  const RIDING_GAME_MODE mode = Mode();
  // The other modes leave before showsBanners is set, so their pop-up still works.
  if ((mode != PVE_4PLAYER && mode != WORLD_GRAND_PRIX && mode != FREE_MODE) || showsBanners) return;
  showsBanners = true;
  Progress_ActivePanel(Get_ResultPanel().GetNode());
  const ResultRank rank = player.resultRank;
  SoundMgr::Play(mode == FREE_MODE || rank == ResultRank::Rank_1ST ? SoundMgr::singleWin : SoundMgr::singleLose);
  // The rank is copied now, so the delayed payment does not need the player's record.
  if (mode == PVE_4PLAYER) CallAfter(kRewardDelay, [this, rank] { Progress_MapReward(rank); });
  if (mode == WORLD_GRAND_PRIX) CallAfter(kBossRewardDelay, [this, rank] { Progress_BossReward(rank); });
  if (mode == FREE_MODE) CallAfter(kRewardDelay, [this] { noBoxResultUI->Active_FreePanel(); });
}

bool ResultUI::Progress_RankResultRandomBox(ResultRank rank, int boxID) {
  // Read before the progress is set below, so the guided racer still counts as guided in the
  // return line. There, a loser past the tutorial never reaches Process_ObtainRandomBox.
  const bool isGuided = !ItemDB::Check_TutorialFinished_All();
  if (isGuided) ItemDB::Set_TutorialVersion(kFirstBoxTutorialKey);
  return (isGuided || rank == ResultRank::Rank_1ST) && ItemDB::Process_ObtainRandomBox(boxID);
}

void ResultUI::Progress_ShowBox(ResultRank rank, int boxID) {
  const bool granted = Progress_RankResultRandomBox(rank, boxID);
  randomBoxResultUI->Active_Panel(boxID, granted);
}

void ResultUI::Progress_MapReward(ResultRank rank) {
  // The tutorial pays a bronze box for any rank; after it, a winner gets the chapter's box and the
  // others a panel without one.
  if (!ItemDB::Check_TutorialFinished_All()) {
    Progress_ShowBox(rank, TYPE_KEY::ITEM_RANDOMBOX_BRONZE);
  } else if (rank == ResultRank::Rank_1ST) {
    Progress_ShowBox(rank, TableManager::Get_RandomBoxReward(GameStruct::Instance().chapterIndex));
  } else {
    noBoxResultUI->Active_Panel(rank);
  }
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  rider.Progress_RaceFinish();
  rider.Add_StatisticsValue(ExtensionMethod::Get_RaceResultStatisticsKey(rank), 1);
  ItemDB::Progress_Save();
}

void ResultUI::Progress_BossReward(ResultRank rank) {
  rank == ResultRank::Rank_1ST ? Progress_BossWin() : noBoxResultUI->Active_Panel(rank);
  ItemDB::Get_CharacterDB()->Add_StatisticsValue(ExtensionMethod::Get_WGPResultStatisticsKey(rank), 1);
  ItemDB::Progress_Save();
}

void ResultUI::Progress_BossWin() {
  const WorldGrandPrixBossData* boss =
      Tables().GetWorldGrandPrixBossData(GlobalDataManager::GetInstance().iEnemyCharIdx);
  // A win over a rival without a boss row pays nothing and records no clear; the caller still
  // counts the result.
  if (!boss) return noBoxResultUI->Active_Panel(ResultRank::Rank_1ST);
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  // Asked before Set_BossClear at the end records this win, because prize and statistic both
  // depend on the earlier state.
  const bool isFirstClear = !rider.Check_BossClear(boss->iBossID);
  // The first win over the top boss sends two prizes by mail and swaps the banners for the grand
  // master screen, with no box. Beating that boss again takes the other branch and pays
  // repeatReward.
  if (isFirstClear && boss->iBossID == kTopBoss) {
    for (int prize : kTopBossPrizes) ItemDB::Progress_ObtainMail(prize, kTopBossMailTitle);
    worldResultPanel->GetNode().SetActive(false);
    grandMasterResultUI->SetActive(true);
  } else {
    Progress_ShowBox(ResultRank::Rank_1ST, (isFirstClear ? boss->clearReward : boss->repeatReward).iRewardIdx);
  }
  if (isFirstClear) rider.Add_StatisticsValue(kBossFirstClearStatistic, 1);
  rider.Set_BossClear(*boss);
}

}  // namespace game
