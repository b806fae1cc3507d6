// What the player's bike tells its animation, its sounds and its effects.
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/race/bike/race_effect_controller.h"
#include "game/race/bike/rider_controll.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/services/sound_mgr.h"

namespace game {
namespace {

// A drift outlasts the steering by this long, so that a thumb that slips does not end it.
constexpr float kDriftTailSeconds = 0.2f / 3;
// This share of the remaining way is covered on every refresh, whatever the frame time. From 0
// towards a steer of 1 the animator gets 0.5, 0.75, then 0.875.
constexpr float kSteerEasing = 0.5f;

}  // namespace

// A drift needs brake, steering and ground together to begin or to renew itself. Letting go of the
// brake while still steering ends it at once, since the tail only counts with the steering at 0.
void RiderControll::Refresh_Drift() {
  const bool wasDrift = isDrift;
  if (brake && fSteer != 0 && Check_IsGround()) {
    isDrift = true;
    driftSide = fSteer;
    driftDelayTime = 0;
  } else {
    // The clock only advances while a drift is on and the steering is at 0. With frames of 0.02 s
    // the drift survives 0.02, 0.04 and 0.06 and ends at 0.08.
    isDrift = wasDrift && fSteer == 0 && (driftDelayTime += DeltaTime()) <= kDriftTailSeconds;
  }
  if (isDrift && !wasDrift) SoundMgr::Play(SoundMgr::driftSound);
}

bool RiderControll::Check_IsDamageState() const {
  static constexpr std::string_view kDamageStates[] = {"Damage.BikeFallCriticalFront", "Damage.BikeFallCriticalLeft",
                                                       "Damage.BikeFallCriticalRight", "Damage.damageLeft",
                                                       "Damage.damageRight"};
  return std::ranges::any_of(kDamageStates, [this](std::string_view state) { return myAnimator->IsIn(state); });
}

void RiderControll::Refresh_AnimationParameters() {
  Refresh_Drift();
  Animator& animator = *myAnimator;
  animator.SetFloat("Steer", Mix(animator.GetFloat("Steer"), fSteer, kSteerEasing));
  animator.SetBool("bSteer", fSteer != 0);
  animator.SetBool("Drift", isDrift);
  animator.SetBool("Stop", Check_IsStop());
  animator.SetBool("Brake", brake);
  animator.SetBool("Booster", boostUp);
  animator.SetBool("IsInAir", Check_IsAir());
  animator.SetBool("Grounded", Check_IsGround());
  animator.SetBool("Willy", Check_IsWilly());
  // Comes last, so the animator and the drift have already used this frame's steering when a
  // wheelie cancels it.
  if (Check_IsWilly()) fSteer = 0;
}

void RiderControll::Refresh_SoundAndEffects() {
  // In the air and in a fall the loops are muted, not stopped, because the swap below needs one of
  // them to be playing.
  const float volume = Check_IsAir() || fallBike ? 0 : volumSet;
  ridingSoundNormal->SetVolume(volume);
  ridingSoundFast->SetVolume(volume);

  const bool fast = Check_IsHighSpeed() && !fallBike;
  AudioSource &fitting = fast ? *ridingSoundFast : *ridingSoundNormal,
              &other = fast ? *ridingSoundNormal : *ridingSoundFast;
  // Swaps only when the wrong loop is playing. Once Progress_StopSoundAndEffects has stopped both,
  // nothing here starts them again.
  if (other.IsPlaying()) {
    other.Stop();
    fitting.Play();
    if (fast) PlayUIManager::Instance()->Set_HighSpeedEffect(playerNum, true);
  }
  if (!fast && !boostUp) PlayUIManager::Instance()->Set_HighSpeedEffect(playerNum, false);

  effHighSpeed.Show(&GetNode(), fast);
  brakeEffect.Show(&GetNode(), brake && !Check_IsStop());
  effectController->Set_DriftEffect(isDrift && !Check_IsStop() ? driftSide : 0, fast);
}

void RiderControll::Progress_StopSoundAndEffects() {
  ridingSoundNormal->Stop();
  ridingSoundFast->Stop();
  effHighSpeed.Hide();
  brakeEffect.Hide();
  effectController->Set_PlayerEffectActive(false);
  Set_BoostEffects(false);
}

}  // namespace game
