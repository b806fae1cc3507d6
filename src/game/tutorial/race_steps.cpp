/*
 * Runs the race tutorial from the welcome to the return to the select scene. A step usually pauses
 * the race and speaks in OnStart, then resumes in Button_NextTutorial and hides or hands over.
 * Others take no tap: they press the panel's buttons in the player's place or follow a timed
 * routine. The pause, the button states and the arrows belong to the shared HUD and outlast a
 * step, so a later step has to reset what an earlier one has set.
 */
#include "game/tutorial/race_steps.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "game/player/item_db.h"
#include "game/race/bike/rider_controll.h"
#include "game/race/camera/camera_rig.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/race/hud/player_ui.h"
#include "game/tables/scene_keys.h"
#include "game/tutorial/race_controls.h"

namespace game {
namespace {

using namespace race_controls;

constexpr int kTextWelcome = 60002348, kTextBrake = 60002349, kTextJump = 60002350, kTextTrick = 60002351;
constexpr int kTextEnd = 60002353, kTextCombo = 60002309;
constexpr int kRaceFinishedKey = 1;
constexpr float kHudSeconds = 1, kBrakeHoldBack = 1, kCeremonySeconds = 5;
constexpr float kTrickWindow = 0.2f, kBetweenKeys = 0.05f;
constexpr float kLouderRiding = 0.4f;
// Along the slope before the ramp, in metres a second.
constexpr Vec3 kRunUpVelocity{0, -2, 16};

void Set_ButtonArrows(bool shown) {
  const PlayerUI& panel = *Get_Panel();
  for (const auto& button : {panel.brakeTouchBtn, panel.leftTouchBtn, panel.rightTouchBtn}) {
    button->FindChild("Sprite_Arrow")->SetActive(shown);
  }
}

void Progress_TapLeft() {
  Get_Panel()->LeftBtnPress();
  Get_Panel()->LeftBtnRelease();
}

}  // namespace

void PlaySceneTuto00::OnStart() {
  Set_FirstButtons();
  Set_Paused(true);
  Progress_PopupSound();
  Progress_Speak(kTextWelcome);
}

void PlaySceneTuto01::OnStart() {
  Set_FirstButtons();
  // Ends the welcome's pause. The race runs for a second, then Progress_Input pauses it again for
  // the speech.
  Set_Paused(false);
  PlayUIManager::Instance()->Progress_TutorialUIActive();
  Get_Panel()->SetActiveMinimap(false);
  Set_ButtonsAble(true, false);
  Set_ButtonArrows(true);
  Set_Touchable(false);
  StartRoutine(Progress_Input());
}

Routine PlaySceneTuto01::Progress_Input() {
  co_yield Seconds(kHudSeconds);
  Progress_PopupSound();
  Set_Paused(true);
  speechObj->SetActive(true);
  Progress_Speak(kTextBrake, kBrakeHoldBack);
}

void PlaySceneTuto01::Button_NextTutorial() {
  PlayUIManager::Instance()->PlayTrafficEffect();
  Progress_Hide();
  Set_Paused(false);
}

void PlaySceneTuto15::OnStart() {
  Set_Paused(true);
  Get_Panel()->SetActiveJump(true);
  Get_Panel()->Set_TutoJumpButtonActive();
  // Takes back the arrows that PlaySceneTuto01 has shown.
  Set_ButtonArrows(false);
  Progress_PopupSound();
  Progress_Teleport(kBeforeRamp);
  Progress_Speak(kTextJump);
}

void PlaySceneTuto15::Button_NextTutorial() {
  Set_Paused(false);
  Set_ButtonsAble(false, false);
  // The jump has to come off however the player arrived: crawling, sideways, or with a thumb still down.
  Get_Panel()->LeftBtnRelease();
  Get_Panel()->BrakeBtnRelease();
  Rigidbody& body = Get_Rider().bike.body;
  // The teleport in OnStart keeps the old velocity, so it is replaced here: 16 forward along z and
  // 2 downward, without any spin.
  body.SetVelocity(kRunUpVelocity);
  body.SetAngularVelocity(Vec3(0));
  Progress_HandOver();
}

Routine PlaySceneTuto15::DrLeeSpeech() {
  co_yield NextFrame();
  Set_Paused(false);
  Progress_HandOver();
}

// The button stays pressed until PlaySceneTuto17JumpRelease lets it go, so the two steps have to
// run in this order.
void PlaySceneTuto16JumpPress::OnStart() { Get_Panel()->JumpBtnPress(); }

void PlaySceneTuto17JumpRelease::OnStart() {
  preTutorialElement->SetActive(false);
  Get_Panel()->JumpBtnRelease();
  Progress_Hide();
}

void PlaySceneTuto18::OnStart() {
  Set_Paused(true);
  skillCommand->Set_TextFormat("{0} :", kTextCombo, {});
  Progress_PopupSound();
  Progress_Speak(kTextTrick);
}

void PlaySceneTuto18::Button_NextTutorial() {
  // Resuming comes before the hand-over, so that a next step which pauses in its own OnStart is
  // not resumed by this one.
  Set_Paused(false);
  Progress_HandOver();
}

void PlaySceneTuto1802::OnStart() {
  Set_Paused(true);
  mobileUIObject->SetActive(true);
  Progress_ShowKey(0);
  Progress_PopupSound();
  StartRoutine(Progress_Speech());
  StartRoutine(skillInputTuto02());
}

void PlaySceneTuto1802::Progress_ShowKey(std::size_t stage) {
  // The last key is the right one and those before it are left: with three objects, stages 0 and 1
  // show the left finger and stage 2 the right. Adding 1 to the stage avoids subtracting from an
  // unsigned size of 0.
  const bool isRight = stage + 1 == skillInputObjs.size();
  fingerImgR->SetActive(isRight);
  fingerImgL->SetActive(!isRight);
  (isRight ? fingerImgR : fingerImgL)->GetInTree<RotationTween>()->Restart();
  for (std::size_t i = 0; i < skillInputObjs.size(); ++i) skillInputObjs[i]->SetActive(i == stage);
}

Routine PlaySceneTuto1802::Progress_Speech() {
  // The race is paused meanwhile, so the wait counts real time. This timer alone ends the step,
  // however far the display of the keys has come.
  co_yield RealSeconds(timer);
  Set_Paused(false);
  Progress_HandOver();
}

Routine PlaySceneTuto1802::Progress_ShowKeys(std::size_t count) {
  for (std::size_t stage = 1; stage < count; ++stage) {
    // With a skillInputTime of 1.5 the keys follow each other after 2 seconds. OnStart has already
    // shown stage 0, so the loop begins at 1, and a count of 1 goes straight to the last wait.
    co_yield RealSeconds(2 * skillInputTime - 1);
    Progress_ShowKey(stage);
  }
  co_yield RealSeconds(skillInputTime);
  Get_Rider().volumSet = kLouderRiding;
}

void PlaySceneTuto19Skill::OnStart() {
  // The window opens before the first tap. The second tap follows after 0.05 seconds and the
  // trigger at 0.1, or at 0.15 with the right key, which keeps the sequence inside the window of
  // 0.2.
  ItemDB::Get_CharacterDB()->skillManager.SkillStart(kTrickWindow);
  Progress_TapLeft();
  StartRoutine(Progress_SkillInput(false));
}

Routine PlaySceneTuto19Skill::Progress_SkillInput(bool endsWithRight) {
  co_yield Seconds(kBetweenKeys);
  Progress_TapLeft();
  if (endsWithRight) {
    co_yield Seconds(kBetweenKeys);
    Get_Panel()->RightBtnPress();
    Get_Panel()->RightBtnRelease();
  }
  co_yield Seconds(kBetweenKeys);
  Get_Rider().myAnimator->SetTrigger("RudozSkill02Trigger");
  Progress_Hide();
}

void PlaySceneTuto20::OnStart() {
  // Gives back the steering, brake and jump that PlaySceneTuto15 has switched off.
  Set_ButtonsAble(true, true);
  Progress_Hide();
}

void PlaySceneTuto21Booster::Init_Input() { Set_ButtonsAble(true, true); }

void PlaySceneTuto21Booster::Refresh_Rider() {
  constexpr Vec3 kRigPosition{-265.5785f, 435.7f, 177.4361f}, kRigEuler{7.253135f, 0.246211f, 0};
  Progress_Teleport(kRetry);
  Get_Rider().Init_SkillParameter();
  // The camera rig is moved along with the bike, to a spot about 1.2 above kRetry.
  Node& rig = CameraMgr::Instance()->GetCamBasePos(PlayerNum::Player_Num1)->GetNode();
  rig.SetPosition(kRigPosition);
  rig.SetEuler(kRigEuler);
}

void PlaySceneTuto21Booster::Progress_OldBoosterInput() {
  Progress_Teleport(kBoostStart);
  Get_Panel()->BoostBtnPress();
  Progress_Hide();
}

void PlaySceneTuto26TutoEnd::OnStart() {
  speechObj->SetActive(false);
  Set_Touchable(false);
  StartRoutine(Progress_End());
}

Routine PlaySceneTuto26TutoEnd::Progress_End() {
  co_yield Seconds(kCeremonySeconds);
  Progress_PopupSound();
  // The result panel has to go before the speech appears.
  Get_Panel()->SetResultPanel(false);
  speechObj->SetActive(true);
  Progress_Speak(kTextEnd);
}

void PlaySceneTuto26TutoEnd::Button_NextTutorial() {
  CragfallRider::Instance()->CallDestroyGamdObj();
  LoadScene(KeyEnum::GetKeyValue(KEY_SCENE_LIST::KEY_SELECT_SCENE));
  ItemDB::Set_TutorialVersion(kRaceFinishedKey);
}

}  // namespace game
