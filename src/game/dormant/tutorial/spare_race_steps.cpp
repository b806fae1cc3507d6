/*
 * Runs two kinds of tutorial step. A speech pauses the race, shows its text and hands over after a
 * wait in real time. A move looks up nothing by name: its RaceMove row says which button handlers
 * of the panel to call, where to put the bike and how the step ends. OnStart applies those parts
 * in that order, and both kinds do nothing when there is no panel.
 */
#include "game/dormant/tutorial/spare_race_steps.h"

#include "engine/scene/scenes.h"
#include "game/race/bike/rider_controll.h"
#include "game/race/hud/player_ui.h"
#include "game/tables/table_manager.h"
#include "game/tutorial/race_manager.h"

namespace game {
namespace {

using namespace race_controls;
using enum RaceMove::End;

constexpr RaceMove::Touch kLeftDown = &PlayerUI::LeftBtnPress, kLeftUp = &PlayerUI::LeftBtnRelease;
constexpr RaceMove::Touch kRightDown = &PlayerUI::RightBtnPress, kRightUp = &PlayerUI::RightBtnRelease;
constexpr RaceMove::Touch kBrakeDown = &PlayerUI::BrakeBtnPress, kBrakeUp = &PlayerUI::BrakeBtnRelease;

// Rows with one touch leave the second slot null. PlaySceneTuto02Brake, for example, presses the
// brake, releases it after the step's timer (1 second by default) and hides 1 second later.
// RaceMoveStep keeps a reference to its row, so a row must outlive its step, as these constants
// do.
constexpr RaceMove kMoves[] = {
    {.name = "PlaySceneTuto02Brake",
     .touches{kBrakeDown},
     .end = AfterTimer,
     .timedTouch = kBrakeUp,
     .lingerSeconds = 1},
    {"PlaySceneTuto04Left", {kLeftDown}, AfterTimer},
    {"PlaySceneTuto05LeftEnd", {kLeftUp}, AtOnce, &kAfterLeftBend},
    {.name = "PlaySceneTuto05Right", .touches{kRightDown}, .end = AfterTimer, .timedTouch = kRightUp},
    {"PlaySceneTuto07RDrift", {kRightDown, kBrakeDown}, AfterTimer, &kDriftEntry},
    {"PlaySceneTuto08RDriftEnd", {kBrakeUp, kRightUp}, AtOnce},
    {"PlaySceneTuto09RightStart", {kRightDown}, Never},
    {"PlaySceneTuto10RightEnd", {kRightUp}, Never},
    {"PlaySceneTuto11Right", {kRightDown}, AtOnce, &kDriftExit},
    {"PlaySceneTuto12RightEnd", {kRightUp}, AtOnce, &kStraight, true},
    {"PlaySceneTuto13Right", {kRightDown}, AtOnce, &kEarlyDriftExit},
    {"PlaySceneTuto14RightEnd", {kRightUp}, Never, &kEarlyStraight, true},
    {"PlaySceneTuto22Left", {kLeftDown}, Never, &kAfterLanding},
    {"PlaySceneTuto23LeftEnd", {kLeftUp}, Never, &kValleyBend},
    {"PlaySceneTuto24Right", {kRightDown}, Never},
    {"PlaySceneTuto25RightEnd", {kRightUp}, Never, &kValleyEnd},
};

}  // namespace

void TimedRaceSpeech::OnStart() {
  if (!Get_Panel()) return;
  Init_Buttons();
  Set_Paused(true);
  mrLeeImg->SetSprite(tutorialMgrPlay->GetMrLeeImgPath());
  mrLeeImg->UseNativeSize();
  // A missing row leaves the label's text as it was; the speech still runs.
  if (const TextData* row = Tables().GetTextData(drLeeSpeedTextIdx)) mrLeeSpeech->SetText(row->strEnText);
  Progress_PopupSound();
  mobileUIObject->SetActive(true);
  StartRoutine(Progress_Speech());
}

Routine TimedRaceSpeech::Progress_Speech() {
  // The race stays paused through this wait, so it counts real seconds.
  co_yield RealSeconds(timer);
  Set_Paused(false);
  Progress_HandOver();
}

void PlaySceneTuto06::Init_Buttons() {
  rightTouchTweenScale->SetEnabled(true);
  leftTouchTweenScale->SetEnabled(false);
  brakeTouchBtnImg2->SetActive(false);
}

Routine PlaySceneTuto06::InpuyScale() {
  co_yield RealSeconds(timer / 2);
  // Has to come before the last line, because Init_Buttons hides brakeTouchBtnImg2.
  Init_Buttons();
  leftTouchTweenScale->GetNode().SetLocalScale(Vec3(1));
  brakeTouchBtnImg->SetActive(false);
  brakeTouchBtnImg2->SetActive(true);
}

std::span<const RaceMove> RaceMoveStep::Get_Moves() { return kMoves; }

void RaceMoveStep::OnStart() {
  if (!Get_Panel()) return;
  for (const RaceMove::Touch touch : move.touches) {
    // An unfilled slot is a null member pointer, which must not be called.
    if (touch) (Get_Panel()->*touch)();
  }
  // On failure the touches have already been made, but no ending is started.
  if (move.teleport && !Progress_Teleport()) return;
  if (move.end == AtOnce) Progress_Hide();
  if (move.end == AfterTimer) StartRoutine(Progress_Timer());
}

bool RaceMoveStep::Progress_Teleport() const {
  // The heading is looked up before the bike moves, so a missing node leaves the bike where it
  // was.
  const Node* heading = move.facesStraight ? FindNode(kStraightHeadingNode) : nullptr;
  if (move.facesStraight && !heading) return false;
  // Qualified because the member function of the same name hides the free one.
  race_controls::Progress_Teleport(*move.teleport);
  if (heading) Get_Rider().GetNode().SetLocalRotation(heading->LocalRotation());
  return true;
}

Routine RaceMoveStep::Progress_Timer() {
  co_yield Seconds(timer);
  // The release comes before the linger, so the button is already up while the step is still
  // shown.
  if (move.timedTouch) (Get_Panel()->*move.timedTouch)();
  if (move.lingerSeconds > 0) co_yield Seconds(move.lingerSeconds);
  Progress_Hide();
}

}  // namespace game
