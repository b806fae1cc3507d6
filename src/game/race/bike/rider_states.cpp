/*
 * Turns the rider's animation states into sounds, effects and race logic: entering, updating and
 * leaving a state calls back into RiderControll, which holds the trick, the fall and the respawn.
 * Jump states handle the camera and the landing angle, trick states fire effects and test for a
 * failed landing, and the success state pays the reward. The fall states take the bike out of play
 * and put it back. The states keep little of their own beyond effects to hide again and flags that
 * make a step happen once.
 */
#include "game/race/bike/rider_states.h"

#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/race/cragfall_rider.h"
#include "game/services/sound_mgr.h"

namespace game {
namespace {

// In seconds. The bike is fetched this long before the fall's clip runs out, not after it.
constexpr float kRespawnBeforeEnd = 0.1f;

// One effect of one trick; a trick with several has several rows. The anchor is a pointer to a
// member, not a node, so that one constant table serves every rider.
struct TrickEffect {
  int skill;
  EffectMgr::EFFECT_TYPE type;
  // Null for the rider's own node.
  Handle<Node> RiderControll::*anchor = nullptr;
};

using namespace RudozSkill;
constexpr auto kFrame = &RiderControll::boneFrame, kSpine = &RiderControll::boneSpine;
constexpr auto kLeftFoot = &RiderControll::boneLFoot, kRightFoot = &RiderControll::boneRFoot;

// The effects of tricks 7 to 9 are numbered apart from the tricks.
constexpr TrickEffect kTrickEffects[] = {
    {SKILL_01, EffectMgr::PLAYSCENE_RIDE_SKILL_01, kFrame},
    {SKILL_01, EffectMgr::PLAYSCENE_RIDE_SKILL_01_01, kFrame},
    {SKILL_02, EffectMgr::PLAYSCENE_RIDE_SKILL_02},
    {SKILL_03, EffectMgr::PLAYSCENE_RIDE_SKILL_03},
    {SKILL_04, EffectMgr::PLAYSCENE_RIDE_SKILL_04},
    {SKILL_05, EffectMgr::PLAYSCENE_RIDE_SKILL_05, kLeftFoot},
    {SKILL_05, EffectMgr::PLAYSCENE_RIDE_SKILL_05_01, kFrame},
    {SKILL_06, EffectMgr::PLAYSCENE_RIDE_SKILL_06},
    {SKILL_07, EffectMgr::PLAYSCENE_RIDE_SKILL_08_C01},
    {SKILL_07, EffectMgr::PLAYSCENE_RIDE_SKILL_08_C02, kSpine},
    {SKILL_07, EffectMgr::PLAYSCENE_RIDE_SKILL_08_L, kLeftFoot},
    {SKILL_07, EffectMgr::PLAYSCENE_RIDE_SKILL_08_R, kRightFoot},
    {SKILL_08, EffectMgr::PLAYSCENE_RIDE_SKILL_09_C01},
    {SKILL_08, EffectMgr::PLAYSCENE_RIDE_SKILL_09_C02, kSpine},
    {SKILL_08, EffectMgr::PLAYSCENE_RIDE_SKILL_09_L, kLeftFoot},
    {SKILL_08, EffectMgr::PLAYSCENE_RIDE_SKILL_09_R, kRightFoot},
    {SKILL_09, EffectMgr::PLAYSCENE_RIDE_SKILL_07_C01},
    {SKILL_09, EffectMgr::PLAYSCENE_RIDE_SKILL_07_C02, kSpine},
    {SKILL_09, EffectMgr::PLAYSCENE_RIDE_SKILL_07_L, kLeftFoot},
    {SKILL_09, EffectMgr::PLAYSCENE_RIDE_SKILL_07_R, kRightFoot},
    {SKILL_10, EffectMgr::PLAYSCENE_RIDE_SKILL_10_C01},
    {SKILL_10, EffectMgr::PLAYSCENE_RIDE_SKILL_10_C02, kSpine},
    {SKILL_10, EffectMgr::PLAYSCENE_RIDE_SKILL_10_C03, kSpine},
    {SKILL_10, EffectMgr::PLAYSCENE_RIDE_SKILL_10_L, kLeftFoot},
    {SKILL_10, EffectMgr::PLAYSCENE_RIDE_SKILL_10_R, kRightFoot},
};

// Tricks 7 to 10 have no row, and so play no sound from here.
constexpr std::pair<int, const char*> kTrickSounds[] = {
    {SKILL_01, SoundMgr::skillRoller},   {SKILL_02, SoundMgr::skillAllEars},   {SKILL_03, SoundMgr::skillThomas},
    {SKILL_04, SoundMgr::skillSuperMan}, {SKILL_05, SoundMgr::skillRightKick}, {SKILL_06, SoundMgr::skill1990}};

bool Check_IsMultyGame() { return CragfallRider::Instance()->Check_GameMode(RIDING_GAME_MODE::MULTY_GAME); }

// In a multiplayer race the voice is that of the rider's own character; otherwise it is the one
// chosen in the global data. A character other than these three stays silent.
void PlayVoice(const RiderControll& rider, const char* rudoz, const char* devito, const char* marie) {
  switch (Check_IsMultyGame() ? rider.Get_CharacterID() : GlobalDataManager::eCharacterName()) {
    case TYPE_KEY::CHARACTER_RUDOZ: return SoundMgr::Play(rudoz);
    case TYPE_KEY::CHARACTER_DEVITO: return SoundMgr::Play(devito);
    case TYPE_KEY::CHARACTER_MARIE: return SoundMgr::Play(marie);
  }
}

}  // namespace

void JumpStartState::Enter(RiderControll& rider) {
  rider.Set_JumpCamera(true);
  // In a multiplayer race the rider's own skill manager starts the tricks, otherwise that of the
  // character database.
  if (Check_IsMultyGame()) {
    rider.playerData->skillManager->SkillStart(rider.playerNum);
  } else {
    ItemDB::Get_CharacterDB()->skillManager.SkillStart();
  }
  for (KeptEffect& effect : jumpEffects) effect.Show(&rider.GetNode());
}

void JumpStartState::Exit(RiderControll&) {
  for (KeptEffect& effect : jumpEffects) effect.Hide();
}

// Acts once, on the first update in which the bike is falling, and then lifts the body's freezes
// for the way down.
void JumpingState::Update(RiderControll& rider, const StateInfo&) {
  if (bHighest || rider.bike.body.Velocity().y >= 0) return;
  bHighest = true;
  rider.bike.body.frozen = {};
}

void JumpEndState::Enter(RiderControll& rider) {
  SoundMgr::Play(SoundMgr::bikeLandingSound);
  // Level with the ground that it lands on: level with the horizon, it would dig a wheel into every slope.
  const WheelCollider& wheel = rider.bike.rearWheel.IsGrounded() ? rider.bike.rearWheel : rider.bike.frontWheel;
  // The rear wheel decides if it touches, then the front one. With neither on the ground the
  // normal is straight up, and the pitch becomes 0.
  const Vec3 normal = wheel.IsGrounded() ? wheel.GroundNormal() : kUp;
  Node& node = rider.GetNode();
  const Vec3 euler = node.Euler(), heading = FromEuler({0, euler.y, 0}) * kForward;
  // Only the pitch changes; yaw and roll are kept. The heading is taken flat, so the bike's old
  // pitch does not enter. On a climb of 10 degrees the normal leans back against the heading, and
  // atan2(-0.17, 0.98) gives a pitch of -10.
  node.SetEuler({Degrees(std::atan2(Dot(normal, heading), normal.y)), euler.y, euler.z});

  if (rider.Check_IsBoost()) rider.myAnimator->SetTrigger("BoosterStartTrigger");
  jumpEndEffect.Show(&node);
}

void JumpEndState::Exit(RiderControll& rider) {
  rider.Set_JumpCamera(false);
  jumpEndEffect.Hide();
}

void RudozSkillState::Enter(RiderControll& rider) {
  // Brings the bones up to date before effects are hung on them, or these would start from an old
  // pose.
  rider.myAnimator->Pose();
  for (const TrickEffect& effect : kTrickEffects) {
    // No break, as one trick may match several rows: SKILL_05 fires one effect at the left foot
    // and one at the frame.
    if (effect.skill != skill) continue;
    Node* anchor = effect.anchor ? (rider.*effect.anchor).Get() : &rider.GetNode();
    skillEffects.emplace_back(EffectMgr::GetInstance().FireEffect(effect.type, anchor));
  }
  for (const auto& [soundSkill, sound] : kTrickSounds) {
    if (soundSkill == skill) SoundMgr::Play(sound);
  }
}

void RudozSkillState::Update(RiderControll& rider, const StateInfo&) {
  // Trails follow the bones, which would otherwise stand still in the frames that are not drawn.
  rider.myAnimator->Pose();
  rider.Progress_SkillFail();
}

// Ends what Enter fired. An effect may be gone already, hence the test, and the list is emptied so
// that the next trick does not end these again.
void RudozSkillState::Exit(RiderControll&) {
  for (const Handle<EffectObj>& effect : skillEffects) {
    if (effect) effect->DeadSelf();
  }
  skillEffects.clear();
}

void SkillSuccess::Enter(RiderControll& rider) {
  rider.Progress_SkillReward();
  PlayVoice(rider, SoundMgr::skillSuccessRudoz, SoundMgr::skillSuccessDevito, SoundMgr::skillSuccessMarie);
}

void CrashNormalState::Enter(RiderControll& rider) {
  // After the goal the rider is not marked as fallen, so Exit will not put the bike back on the
  // course.
  rider.fallBike = !rider.goalIn;
  rider.Set_BikeCollider(false);
  rider.Set_JumpCamera(false);
  rider.Progress_ResetSkillTriggers();
}

void CrashNormalState::Exit(RiderControll& rider) {
  // No longer down if something else has put the bike back meanwhile.
  if (std::exchange(rider.fallBike, false)) rider.Progress_Respawn();
  // Progress_SkillFail may have set this on several frames; one left over would throw the rider
  // down again.
  rider.myAnimator->ResetTrigger("FailSkillTrigger");
}

// Resets the flag and the clock, so that a second fall is timed from its own start.
void BikeFallCritialState::Enter(RiderControll& rider) {
  stateCrash = false;
  stateTime = 0;
  stunEffect.Show(rider.boneHead.Get());
  SoundMgr::Play(SoundMgr::stunSound);
  PlayVoice(rider, SoundMgr::bilkeCrashRudoz, SoundMgr::bikeCrashDevito, SoundMgr::bikeCrashMarie);
}

void BikeFallCritialState::Update(RiderControll& rider, const StateInfo& state) {
  stateTime += DeltaTime();
  // A clip of 2.5 s calls for the bike once the clock passes 2.4 s. The flag is only touched after
  // the time test holds, which makes it a single call for each fall.
  if (stateTime > state.length - kRespawnBeforeEnd && !std::exchange(stateCrash, true)) rider.Check_CarryBike();
}

}  // namespace game
