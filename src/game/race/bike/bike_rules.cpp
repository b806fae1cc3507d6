/*
 * Switches a bike between wheels and box, sets it down at rest, and decides when it needs a
 * respawn. StuckWatch carries two timers from frame to frame, one for standing still and one for
 * being off the ground, and either can report the bike. The other functions ask the race and the
 * HUD for their state or fire the respawn's sound and flash.
 */
#include "game/race/bike/bike_rules.h"

#include "game/common/effect_mgr.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/services/sound_mgr.h"

namespace game {
namespace {

constexpr float kLeastMovePerFrame = 0.05f;
constexpr float kStuckSeconds = 2;
constexpr float kLongestFlightSeconds = 7;
constexpr int kRespawnEffectSeconds = 8;

}  // namespace

void BikeParts::Set_OnWheels(bool on) const {
  frontWheel.GetNode().SetActive(on);
  rearWheel.GetNode().SetActive(on);
  box.SetActive(!on);
}

void BikeParts::Set_Place(Vec3 position, Quat rotation) const {
  body.GetNode().SetPosition(position);
  body.GetNode().SetRotation(rotation);
  // Otherwise the bike would leave its new place with the old speed and spin.
  body.SetVelocity(Vec3(0));
  body.SetAngularVelocity(Vec3(0));
}

bool StuckWatch::Check_Stuck(const BikeParts& bike, bool mayStandStill) {
  fallingSeconds = bike.Check_EitherWheelGrounded() ? 0 : fallingSeconds + DeltaTime();
  // While standing still is allowed, stillSeconds is held, neither counted up nor cleared.
  if (!mayStandStill) {
    const Vec3 position = bike.body.GetNode().Position();
    // The first frame has no last position and counts as moved. At 60 frames a second, 0.05 a
    // frame is a speed of 3.
    const bool moved = !lastPosition || Distance(*lastPosition, position) >= kLeastMovePerFrame;
    stillSeconds = moved ? 0 : stillSeconds + DeltaTime();
    lastPosition = position;
  }
  if (stillSeconds <= kStuckSeconds && fallingSeconds <= kLongestFlightSeconds) return false;
  *this = {};
  return true;
}

bool Check_RespawnAllowed() {
  const CragfallRider& race = *CragfallRider::Instance();
  return !race.Check_GameMode(RIDING_GAME_MODE::BRAKE_MODE_GAME) &&
         !race.Check_GameMode(RIDING_GAME_MODE::SLARUM_MODE_GAME);
}

bool Check_RacePaused() { return PlayUIManager::Instance()->Check_IsPause(); }

void Progress_RespawnEffect(Node& racer, float volume) {
  SoundMgr::Play(SoundMgr::respawnSound, volume);
  EffectMgr::GetInstance().FireEffectByDeadTime(EffectMgr::PLAYSCENE_RIDE_RESPAWN, &racer, kRespawnEffectSeconds);
}

}  // namespace game
