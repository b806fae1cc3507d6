/*
 * Fills the parts of the result screen from a finishing place, a time and the current game mode.
 * Banners are filled one by one as racers arrive, whereas the two closing screens are shown whole,
 * with or without a reward box. A boss race is judged differently from the others throughout: only
 * first place counts as a win. Each part sets its contents before it makes its own node visible.
 * The box screen works in two steps, since the result stored by Active_Panel is read later in
 * TweenEvent_ShowInfo.
 */
#include "game/race/hud/result_panels.h"

#include "engine/ui/widget_tween.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/hud_widgets.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

// The texts for the second and third place follow it.
constexpr int kFirstPlaceText = 60002271;
constexpr int kBoxCountText = 60002372;

bool IsMode(RIDING_GAME_MODE mode) { return CragfallRider::Instance()->Check_GameMode(mode); }

bool IsRider(int bodyID) {
  using namespace TYPE_KEY;
  return bodyID == CHARACTER_RUDOZ || bodyID == CHARACTER_DEVITO || bodyID == CHARACTER_MARIE;
}

void Refresh_Stars(const std::vector<Handle<Sprite>>& stars, int filled) {
  // Fills from the left: a count of 2 lights the first two stars and sets the rest to the empty
  // picture, and 0 empties them all.
  for (int i = 0; i < std::ssize(stars); ++i)
    stars[i]->SetSprite(i < filled ? "Icon_Racing_Star_1" : "Icon_Racing_Star_2");
}

}  // namespace

void MatchResultsBanner::Refresh_MatchResult(PlayerNum num, int rank, const std::string& time, int bodyID) {
  Refresh_Name(bodyID);
  const bool retired = CragfallRider::Instance()->IsRetirePlayer(num);
  matchRecord->SetText(retired ? Get_RaceTimeText(kNoRecord) : time);
  // Retired racers get no stars, and in a boss race neither does anyone but the winner.
  const bool earnsStars = !retired && (rank == 1 || !IsMode(RIDING_GAME_MODE::WORLD_GRAND_PRIX));
  Refresh_Stars(raceStarts, earnsStars ? Get_StarCount(static_cast<ResultRank>(rank)) : 0);
  GetNode().SetActive(true);
}

void MatchResultsBanner::Refresh_Name(int bodyID) {
  if (IsRider(bodyID)) {
    // The cast gives all four entries the same pointer type, which a braced list in a loop needs.
    for (Label* label : {rankLabel.Get(), rankSuffix.Get(), matchRecord.Get(), static_cast<Label*>(playerName.Get())}) {
      label->color = kBlack;
      label->outlineColor = label->shadowColor = playerLabelShadow;
    }
    banner->color = playerBanerColor;
    playerName->Set_TextKey(GlobalDataManager::eCharacterName());
  } else if (IsMode(RIDING_GAME_MODE::WORLD_GRAND_PRIX)) {
    playerName->Set_TextKey(GlobalDataManager::Get_BossNameKey());
  } else if (const AIData* rival = Tables().GetAIData(bodyID)) {
    playerName->SetText(rival->aiName);
  }
}

void ResultPanel::Init_RiderResultData(int index, PlayerNum num, int rank, const std::string& time, int bodyID) {
  // Places beyond the last banner are skipped, so a layout may have fewer banners than racers.
  if (index < std::ssize(matchResultsBanners)) matchResultsBanners[index]->Refresh_MatchResult(num, rank, time, bodyID);
}

void NoBoxResultUI::Active_Panel(ResultRank rank) {
  const bool isBossRace = IsMode(RIDING_GAME_MODE::WORLD_GRAND_PRIX);
  // Outside a boss race any place that earns a star counts as won.
  const bool won = isBossRace ? rank == ResultRank::Rank_1ST : Get_StarCount(rank) > 0;
  winPanel->SetActive(won);
  losePanel->SetActive(!won && !isBossRace);
  worldLosePanel->SetActive(!won && isBossRace);
  // Place 1 uses the base text and place 2 gives 60002271 + 2 - 1 = 60002272.
  if (won) winLabel->Set_TextKey(kFirstPlaceText + static_cast<int>(rank) - 1);
  Refresh_Stars(winStars, Get_StarCount(rank));
  GetNode().SetActive(true);
}

void NoBoxResultUI::Active_FreePanel() {
  freeRecordLabel->SetText(ItemDB::Get_CharacterDB()->Get_FreeModeRecord());
  freePanel->SetActive(true);
  GetNode().SetActive(true);
}

void RandomBoxResultUI::Active_Panel(int boxID, bool obtained) {
  // Kept for TweenEvent_ShowInfo, which runs after the box has appeared and has no argument to
  // tell it the outcome.
  boxObtain = obtained;
  boxSprite->SetSprite(TableManager::Get_BoxSprite(boxID));
  RestartTweens(boxSprite->GetNode());
  boxName->Set_TextKey(boxID);
  boxCount->SetText(FormatText("{0} : {1} / 5", Tables().Get_LocalizationText(kBoxCountText),
                               ItemDB::Get_CharacterDB()->Get_RandomBoxAmount()));
  // Each set of buttons belongs to one mode; in any other mode both are hidden.
  worldButtons->SetActive(IsMode(RIDING_GAME_MODE::WORLD_GRAND_PRIX));
  normalButtons->SetActive(IsMode(RIDING_GAME_MODE::PVE_4PLAYER));
  GetNode().SetActive(true);
}

void RandomBoxResultUI::TweenEvent_ShowInfo() {
  cantObtainBoxPanel->SetActive(!boxObtain);
  if (!boxObtain) boxRemoveAlpha->Restart();
  const bool isGuided = !ItemDB::Check_TutorialFinished_All();
  // While the tutorial is unfinished every cover is shown except index 2. Afterwards the same loop
  // hides them all.
  for (std::size_t i = 0; i < blockPanels.size(); ++i) blockPanels[i]->SetActive(isGuided && i != kHomeBlockPanel);
  tutoArrowObj->SetActive(isGuided);
}

}  // namespace game
