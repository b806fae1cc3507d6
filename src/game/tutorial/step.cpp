/*
 * Shows, hides and voices the steps of the tutorials, and holds back the touch that ends a speech.
 */
#include "game/tutorial/step.h"

#include "engine/audio/audio_source.h"
#include "game/services/sound_mgr.h"

namespace game {

void TutorialStep::Progress_HandOver() {
  Progress_Hide();
  // A step without a successor just hides, which ends its chain.
  if (nextTutorialElement) nextTutorialElement->SetActive(true);
}

void TutorialStep::Progress_PopupSound() { SoundMgr::Play(SoundMgr::popupSound); }

void TutorialStep::Progress_HomePopupSound() {
  // Without a sound manager the step goes on silently.
  if (const SoundMgr* sounds = SoundMgr::Instance()) sounds->myAudio->PlayOneShot(SoundMgr::popupSound);
}

void SpeechStep::Progress_Speak(int textId, float holdBack) {
  mrLeeSpeech->Set_TextKey(textId);
  StartRoutine(Progress_HoldBack(holdBack));
}

void SpeechStep::Set_Touchable(bool touchable) {
  buttonCollider->SetEnabled(touchable);
  skipObj->SetActive(touchable);
}

Routine SpeechStep::Progress_HoldBack(float realSeconds) {
  // Closed before the first wait, so the step takes no touch until the time is up.
  Set_Touchable(false);
  co_yield RealSeconds(realSeconds);
  Set_Touchable(true);
}

}  // namespace game
