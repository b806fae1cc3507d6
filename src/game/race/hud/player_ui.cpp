/*
 * Connects one racer's controls and race data to the widgets of a panel. Init_Player must supply
 * the record first, since the bike is looked up through it on every use and may be missing.
 * Presses go to the trick input before they reach the bike, so a key can count for a trick even
 * when the bike ignores it. Gauges are polled on a slower tick, while the clock, speed and rank
 * are pushed in from outside. At the end the racing part is hidden and the result panel takes
 * over.
 */
#include "game/race/hud/player_ui.h"

#include "engine/ui/layout.h"
#include "engine/ui/widget_tween.h"
#include "game/player/item_db.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/hud_widgets.h"
#include "game/race/hud/minimap.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/race/hud/result_ui.h"
#include "game/race/hud/trick_feedback.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr float kSteer = 1.5f;
constexpr float kLeastGaugeForBoost = 0.2f;
constexpr float kActiveLabelSeconds = 1;
constexpr std::size_t kMostKeyIcons = 3;

bool Check_IsTutorial() { return CragfallRider::Instance()->Check_GameMode(RIDING_GAME_MODE::TUTORIAL); }

}  // namespace

void PlayerUI::Init_Player(PlayerRaceData* record) {
  // Set before anything else, because Get_Rider reads it.
  player = record;
  if (PlayerBike* bike = Get_Rider()) trickFeedback->Init_Rider(*bike);
  minimapUI->GetInTree<MinimapDataController>()->Init_Course();
  Refresh_ActiveItemSlot();
}

void PlayerUI::SetModeUI(RIDING_GAME_MODE mode) {
  const bool isSlalom = mode == RIDING_GAME_MODE::SLARUM_MODE_GAME;
  // Only the slalom and brake modes trim the panel; any other mode leaves it as built.
  if (!isSlalom && mode != RIDING_GAME_MODE::BRAKE_MODE_GAME) return;
  SetActiveJump(false);
  SetActiveBooster(false);
  SetActiveRaceRank(false);
  // Slalom gets its own overlay and keeps the brake button, while the brake mode loses that
  // button.
  isSlalom ? SetSlalomUI() : brakeTouchBtn->SetActive(false);
}

void PlayerUI::SetSlalomUI() {
  if (slalomPrefab) {
    Instantiate(slalomPrefab, "Slalom", &GetNode());
  } else {
    Instantiate(kSlalomOverlayTemplate, &GetNode());
  }
  SetActiveMinimap(false);
  SetTimer("00:30:00");
}

void PlayerUI::OnUpdate() {
  // The tick is tested first so that it advances even while there is no record.
  if (!gaugeTick.Tick() || !player) return;
  healthGage->Refresh_SliderValue(player->Get_HPGauge());
  boosterGage->Refresh_SliderValue(player->Get_BoosterGauge());
  boostReadyLook->SetActive(player->Get_BoosterGauge() > kLeastGaugeForBoost);
  Refresh_RetireWarning();
}

void PlayerUI::Refresh_RetireWarning() {
  const CragfallRider& race = *CragfallRider::Instance();
  retireWarning->SetActive(race.Check_WinnerGoalIn() && race.GetRetireTimer() > 0 && !player->raceFinish);
  // Rounded up, so 2.3 seconds left reads 3.
  const std::string seconds = std::to_string(static_cast<int>(std::ceil(race.GetRetireTimer())));
  // An unchanged figure ends here. Without this the tween would restart at every refresh instead
  // of once per new number.
  if (retireLabel->Text() == seconds) return;
  retireLabel->SetText(seconds);
  RestartTweens(retireLabel->GetNode());
}

PlayerBike* PlayerUI::Get_Rider() const { return player ? player->Get_Racer() : nullptr; }

// The key is passed on whether or not there is a bike, so callers must check the result for null
// before steering, jumping or braking.
PlayerBike* PlayerUI::SetInputSkillCode(int key) const {
  ItemDB::Get_CharacterDB()->skillManager.Progress_InputSkillKey(key);
  return Get_Rider();
}

void PlayerUI::LeftBtnPress() {
  if (PlayerBike* bike = SetInputSkillCode(kTrickKeyLeft)) bike->Set_Steer(-kSteer);
}

void PlayerUI::RightBtnPress() {
  if (PlayerBike* bike = SetInputSkillCode(kTrickKeyRight)) bike->Set_Steer(kSteer);
}

void PlayerUI::LeftBtnRelease() {
  if (PlayerBike* bike = Get_Rider()) bike->Set_Steer(0);
}

void PlayerUI::JumpBtnPress() {
  PlayerBike* bike = SetInputSkillCode(kTrickKeyJump);
  // In the air the press counts only as a trick key. On the ground it makes the bike lean, and the
  // jump itself is asked for on release.
  if (bike && !bike->Check_IsAir()) bike->Progress_LeaningForTheJump();
}

void PlayerUI::JumpBtnRelease() {
  if (PlayerBike* bike = Get_Rider()) bike->Progress_Jump();
}

void PlayerUI::BoostBtnPress() {
  if (PlayerBike* bike = SetInputSkillCode(kTrickKeyBoost)) bike->Progress_StartBoost();
}

void PlayerUI::BrakeBtnPress() {
  PlayerBike* bike = SetInputSkillCode(kTrickKeyBrake);
  if (bike && !bike->Check_IsAir()) bike->Set_Brake(true);
}

void PlayerUI::BrakeBtnRelease() {
  if (PlayerBike* bike = Get_Rider()) bike->Set_Brake(false);
}

void PlayerUI::Set_ButtonAble(Node& button, bool able) { button.Get<Button>()->SetEnabled(able); }

void PlayerUI::Set_TutoJumpButtonActive() {
  PositionTween& slideIn = *jumpTouchBtn->Get<PositionTween>();
  // Moved to its end position before being disabled, or the button would stay wherever the slide
  // had got to.
  slideIn.JumpToEnd();
  slideIn.SetEnabled(false);
}

void PlayerUI::SetActiveRaceRank(bool active) { raceRank->GetNode().SetActive(active); }
void PlayerUI::SetResultPanel(bool active) { resultUIPanel->GetNode().SetActive(active); }
void PlayerUI::SetTimer(std::string_view text) { timerLabel->SetText(text); }
void PlayerUI::UpdateSpeedLabel(int speed) { speedLabel->SetText(std::to_string(speed)); }
void PlayerUI::BoosterEffectActive(bool active) { boostEff->SetActive(active); }
bool PlayerUI::Check_OwnerGoalIn() const { return player && player->raceFinish; }

void PlayerUI::ShowSkillInput(bool open) {
  trickFeedback->ShowHints(open);
  skillInputedGrid->DestroyChildren();
  // The row stays hidden until CreatSkillInputUI adds the first key.
  skillInputedGrid->SetActive(false);
}

void PlayerUI::CreatSkillInputUI(int key) {
  Node* icon = Instantiate(kSkillInputIconTemplate, skillInputedGrid.Get());
  if (!icon) return;
  // Left and right share one picture, which is mirrored for the right key.
  icon->Get<Sprite>()->mirrorX = key == kTrickKeyRight;
  skillInputedGrid->SetActive(true);
  Grid& row = *skillInputedGrid->Get<Grid>();
  row.Reposition();
  for (Node* cell : row.Cells()) RestartTweens(*cell);
  // Three icons fit. The fourth key makes the count exceed the limit, and the whole row is emptied
  // to begin again.
  if (row.Cells().size() > kMostKeyIcons) skillInputedGrid->DestroyChildren();
}

void PlayerUI::RestartTouchBtn() {
  if (!Check_IsTutorial()) PlayUIManager::Instance()->Button_ReStart();
}

void PlayerUI::GoTitleTouchBtn() {
  if (!Check_IsTutorial()) PlayUIManager::Instance()->BackTitleScene();
}

void PlayerUI::InputSkillCode(int key) {
  player->Init_AllSkillObtain();
  player->skillManager->Progress_InputSkillKey(key);
}

void PlayerUI::Refresh_ActiveItemSlot() {
  const int key = ItemDB::Get_CharacterDB()->useActiveItem;
  // Key 0 means that no item is chosen, so the slot is hidden and no sprite is looked up.
  activeItemSlot->SetActive(key != 0);
  if (key != 0) activeItem->SetSprite(TableManager::Get_ConsumableItemSpriteName(key));
}

void PlayerUI::Button_ActiveConsum() {
  if (consumablePanel) consumablePanel->SetActive(true);
}

void PlayerUI::Button_UseActiveItem() {
  if (!CragfallRider::Instance()->Check_RacingState(RacingState::Raicng_Riding) || player->Get_HPGauge() <= 0) return;
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  // Kept in a local before the item is spent, so the effect and its label use the chosen key even
  // if spending clears the selection.
  const int key = rider.useActiveItem;
  if (rider.Process_SpendActiveItem()) {
    player->Progress_UseActiveItem(key);
    activeLabel->SetText(Get_ConsumableEffectName(key));
    activeLabel->GetNode().SetActive(true);
    RestartTweens(activeLabel->GetNode());
    CallAfter(kActiveLabelSeconds, [this] { activeLabel->GetNode().SetActive(false); });
  }
  // Runs after a failed attempt too, which brings the slot back in line with the stored selection.
  Refresh_ActiveItemSlot();
}

void PlayerUI::Progress_UsePassiveItem() {
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  const int key = rider.usePassiveItem;
  // The bike is tested before the spending call, so an item is not used up when there is no racer
  // to receive it.
  if (!Get_Rider() || !rider.Process_SpendPassiveItem()) return;
  passivePopup->Refresh_PassivePopup(key);
  player->Progress_UsePassiveItem(key);
}

void PlayerUI::Progress_PassiveNotShow() { passivePopup->GetNode().SetActive(false); }

void PlayerUI::Progress_ShowArrival() {
  controls->SetActive(false);
  // A racer who retired loses the controls as well, but gets no arrival banner.
  arrivalBanner->SetActive(!CragfallRider::Instance()->IsRetirePlayer(player->playerNum));
}

void PlayerUI::ShowPopUpResult() {
  Set_PlayUIActive(false);
  resultUIPanel->Refresh_ShowPopupResult(*player);
}

void PlayerUI::Progress_ShowRaceResult() {
  Set_PlayUIActive(false);
  resultUIPanel->Progress_ShowRaceResult(*player);
}

}  // namespace game
