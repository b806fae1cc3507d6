#include "game/tutorial/select_steps.h"

#include <algorithm>

#include "engine/scene/input.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr int kTextPickRider = 60002374;
constexpr float kWhiteSeconds = 2, kFadeSeconds = 0.5f;
// A touch that begins sooner is the tail of the tap that ended the race tutorial, which a phone's scene load would have
// absorbed.
constexpr float kTapTailSeconds = 0.5f;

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
  mrSpeedLabel->GetNode().Get<AlphaTween>()->After(timer - kFadeSeconds).Restart();
  co_yield Seconds(timer);
  Progress_HandOver();
}

void SelectSceneMrLee::OnUpdate() {
  const Input& input = RunWide<Input>();
  const bool touched = input.AnyTouchBegan() && RealTime() - startedAt >= kTapTailSeconds;
  if (touched || std::ranges::any_of(input.Keys(), &KeyEvent::down)) SkipTutorial();
}

void SelectSceneMrLee::SkipTutorial() {
  ItemDB::Set_FinishedTutorial();
  Progress_Hide();
  onSkipped.Emit();
}

void TutoCharacterSelect00::OnStart() {
  physicsRaycaster->SetEnabled(false);
  Progress_Speak(kTextPickRider);
}

void TutoCharacterSelect00::Button_NextTutorial() {
  Progress_Hide();
  for (const auto& arrow : activeArrows) arrow->SetActive(true);
  physicsRaycaster->SetEnabled(true);
}

}  // namespace game
