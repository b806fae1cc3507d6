/*
 * Runs the tutorial in the select scene as two steps. The first is a timed speech, which a routine
 * plays while OnUpdate watches for input; it ends either by handing over to the next step or by a
 * skip. The second speaks and keeps the riders out of reach until its own touch arrives.
 */
#include "game/tutorial/select_steps.h"

#include <algorithm>

#include "engine/scene/input.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr int kTextPickRider = 60002374;
constexpr float kWhiteSeconds = 2, kFadeSeconds = 0.5f;
// A touch or a key that comes sooner is the tail of the press that ended the race tutorial, which a phone's scene load
// would have absorbed.
constexpr float kPressTailSeconds = 0.5f;

}  // namespace

void SelectSceneMrLee::OnStart() {
  startedAt = RealTime();
  Set_Speaking(false);
  Progress_PopupSound();
  StartRoutine(Progress_Speech());
}

void SelectSceneMrLee::Set_Speaking(bool speaking) {
  mrLeeImg->GetNode().SetActive(speaking);
  mrLeeSpeech->SetActive(speaking);
  tutorialBack->SetActive(speaking);
  tutorialBackWhite->SetActive(!speaking);
}

Routine SelectSceneMrLee::Progress_Speech() {
  co_yield Seconds(kWhiteSeconds);
  Set_Speaking(true);
  mrLeeImg->UseNativeSize();
  mrSpeedLabel->SetText(std::string(Tables().Get_LocalizationText(speechKey)) + "\n\nTouch to screen : SKIP");
  // With the default timer of 6 the fade starts 5.5 seconds into the speech, half a second before
  // the hand-over.
  mrSpeedLabel->GetNode().Get<AlphaTween>()->After(timer - kFadeSeconds).Restart();
  co_yield Seconds(timer);
  Progress_HandOver();
}

void SelectSceneMrLee::OnUpdate() {
  if (RealTime() - startedAt < kPressTailSeconds) return;
  const Input& input = RunWide<Input>();
  if (input.AnyTouchBegan() || std::ranges::any_of(input.Keys(), &KeyEvent::down)) SkipTutorial();
}

void SelectSceneMrLee::SkipTutorial() {
  // A skip hides this step without showing the next one; listeners to onSkipped take it from
  // there.
  ItemDB::Set_FinishedTutorial();
  Progress_Hide();
  onSkipped.Emit();
}

void TutoCharacterSelect00::OnStart() {
  // Off until the speech has been touched away, so that the same touch cannot pick a rider.
  physicsRaycaster->SetEnabled(false);
  Progress_Speak(kTextPickRider);
}

void TutoCharacterSelect00::Button_NextTutorial() {
  Progress_Hide();
  for (const auto& arrow : activeArrows) arrow->SetActive(true);
  physicsRaycaster->SetEnabled(true);
}

}  // namespace game
