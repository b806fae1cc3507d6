/*
 * Runs the effects and sounds of a rider's task from the entering and leaving of animator states.
 * On entry, the state's name is looked up in the rider's choreography, and the matching task's
 * effects go into slots that the behaviour holds until they are replaced or cleared. On exit, the
 * state's tag picks the closing sound, the end of the animation is announced and the slots are
 * emptied. The finish states hold nothing, because their effects are fired with a lifetime.
 */
#include "game/home/riders/task_states.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "game/home/riders/characters.h"
#include "game/home/riders/choreography.h"
#include "game/services/delegate_event.h"
#include "game/services/sound_mgr.h"

namespace game {
namespace {

constexpr int kFinishEffectSeconds = 1;
constexpr Vec3 kGymEffectOffset{0, 0.05f, 0}, kRestEffectOffset{0, 2.8f, 0};

// Picks the node an effect hangs from. A bone's handle may be empty, which gives null; an anchor
// without a case gives the rider's own node.
Node* Get_EffectParent(const CharacterBase& rider, EffectAnchor anchor) {
  switch (anchor) {
    case EffectAnchor::Dummy: return rider.effectDummy.Get();
    case EffectAnchor::Head: return rider.effBipHead.Get();
    case EffectAnchor::HandL: return rider.effBipHandL.Get();
    case EffectAnchor::HandR: return rider.effBipHandR.Get();
    default: return &rider.GetNode();
  }
}

// Goes by the tag alone, so a state with none of the three tags ends silently.
void Progress_AnimFinishSound(const StateInfo& state) {
  if (state.tag == Get_RoomTag(HOME_ROOM::GYM_ROOM)) {
    // Stopping comes before the closing clip, so that the stop cannot cut that clip off.
    if (SoundMgr* sounds = SoundMgr::Instance()) sounds->StopSound();
    SoundMgr::Play(SoundMgr::completeExcercise);
  } else if (state.tag == Get_RoomTag(HOME_ROOM::OFFICE_ROOM)) {
    SoundMgr::Play(SoundMgr::office_Task_Finish);
  } else if (state.tag == Get_RoomTag(HOME_ROOM::HOME_ROOM)) {
    SoundMgr::Play(SoundMgr::restComplete);
  }
}

// A run or a ride goes on for the whole task, and so does its sound.
void Progress_TaskSound(std::string_view clip, const Node& rider) {
  SoundMgr* sounds = SoundMgr::Instance();
  if (!sounds || clip.empty()) return;
  // These two clips are started with the rider's node through calls of their own; any other clip
  // is a one-shot without a node. An empty name means a task without sound.
  if (clip == SoundMgr::steminaSound) return sounds->PlayStaminaSound(rider);
  if (clip == SoundMgr::cyclesSound) return sounds->PlayCycleSound(rider);
  sounds->PlayOneShot(clip);
}

AudioSource* Get_WalkingAudio(const Animator& animator) {
  const CharacterBase* rider = animator.GetNode().Get<CharacterBase>();
  return rider ? rider->walkingAudio.Get() : nullptr;
}

}  // namespace

const char* Get_RoomTag(HOME_ROOM room) {
  // The last branch takes in every room but the gym and the office, so an unforeseen room is
  // tagged "Home" as well.
  return room == HOME_ROOM::GYM_ROOM ? "Gym" : room == HOME_ROOM::OFFICE_ROOM ? "Office" : "Home";
}

void AnimationStateManager::OnEnter(Animator& animator, const StateInfo& state) {
  const CharacterBase* rider = animator.GetNode().Get<CharacterBase>();
  if (!rider) return;
  if (auto* rudoz = animator.GetNode().Get<RudozCharacter>()) rudozCharacter = *rudoz;
  // Slot 2 is left alone here. Its effect survives into the next state unless OnExit clears it or
  // a task with three effects replaces it.
  To_ClearSlots(2);
  for (const TaskStaging& task : rider->choreography.tasks) {
    // The name has to match exactly what the choreography gives for the task. The loop goes on
    // after a match, and a state that no task names gets neither effects nor sound.
    if (rider->choreography.Get_StateName(task) != state.name) continue;
    auto* marie = animator.GetNode().Get<MarieCharacter>();
    if (marie && task.anim == KEY_ANIM_LIST::KEY_MA_HOME_PEDICURE) marie->TakeOffShose();
    // Effects beyond the slots are not fired: a task with four shows its first three, and a task
    // with one fills slot 0 only.
    for (std::size_t slot = 0; slot < std::min(task.effects.size(), kSlots); ++slot) {
      const TaskEffect& effect = task.effects[slot];
      To_FillSlot(slot, EffectMgr::GetInstance().FireEffect(effect.type, Get_EffectParent(*rider, effect.anchor)));
    }
    Progress_TaskSound(task.sound, animator.GetNode());
  }
}

void AnimationStateManager::OnExit(Animator& animator, const StateInfo& state) {
  // Only a rider's node ends a task; on another node neither the sound nor the notice goes out.
  if (!animator.GetNode().Get<CharacterBase>()) return;
  Progress_AnimFinishSound(state);
  DelegateEvent::NotifyPlayCharacterAnimationEnd(nullptr, KEY_ANIM_LIST::NONE);
  To_ClearSlots(kSlots);
}

void AnimationStateManager::To_FillSlot(std::size_t slot, EffectObj* effect) {
  // The slot takes the new effect before the old one is told to die, so it never refers to an
  // effect that is going out. An empty slot has nothing to end, and passing null just clears.
  if (const Handle<EffectObj> held = std::exchange(effectSlots[slot], effect)) held->DeadSelf();
}

void AnimationStateManager::To_ClearSlots(std::size_t count) {
  for (std::size_t slot = 0; slot < count; ++slot) To_FillSlot(slot, nullptr);
}

// Works only after OnEnter has stored rudozCharacter on this same behaviour. The glow sits in slot
// 1, so the next OnEnter puts it out, as does OnExit.
void AnimationStateManager::RudozOnTv() {
  if (!rudozCharacter) return;
  To_FillSlot(1, EffectMgr::GetInstance().FireEffect(EffectMgr::HOME_SCENE_ST_HOME_TV_01, &rudozCharacter->GetNode()));
}

void AnimationStateManager::Progress_RudozAnimFinish(const StateInfo& state) {
  const Choreography& rudoz = RudozChoreography();
  for (const TaskStaging& task : rudoz.tasks) {
    // A stretch is no exercise.
    const bool isExercise = task.room == HOME_ROOM::GYM_ROOM && task.anim != KEY_ANIM_LIST::KEY_GYM_STRETCH;
    if (isExercise && rudoz.Get_StateName(task) == state.name) {
      // Returning at the first match keeps the clip to one play, even if two tasks share a state
      // name.
      return SoundMgr::Play(SoundMgr::completeExcercise);
    }
  }
}

void TaskStateFinish::OnEnter(Animator& animator, const StateInfo&) {
  const CharacterBase* rider = animator.GetNode().Get<CharacterBase>();
  if (!rider) return;
  const auto fire = [rider](EffectMgr::EFFECT_TYPE type, Vec3 offset) {
    // The effect ends by itself after kFinishEffectSeconds, so no handle to it is kept and there
    // is no OnExit to clear it.
    EffectMgr::GetInstance().FireEffectByDeadTime(type, rider->effectDummy.Get(), kFinishEffectSeconds, offset);
  };
  switch (room) {
    case HOME_ROOM::GYM_ROOM: return fire(EffectMgr::HOME_SCENE_COMPLETE_GYM, kGymEffectOffset);
    case HOME_ROOM::OFFICE_ROOM: return fire(EffectMgr::HOME_SCENE_COMPLETE_OFFICE, Vec3(0));
    // The rest effect differs by rider and is read from the choreography; the gym and the office
    // have one effect for everybody.
    default: return fire(rider->choreography.restCompleteEffect, kRestEffectOffset);
  }
}

void RudozOfficeStateFinish::OnEnter(Animator& animator, const StateInfo& state) {
  // The base call fires the office effect; overriding without it would lose the sparkle.
  TaskStateFinish::OnEnter(animator, state);
  Node* file = animator.GetNode().FindChild(KeyEnum::GetKeyValue(KEY_LIST::KEY_NAME_OFFICEGRAYFILE));
  if (file) file->SetActive(false);
}

// Undoes the TakeOffShose of AnimationStateManager::OnEnter. It waits for the exit, so the shoes
// stay off throughout the finish state.
void PedicureStateFinish::OnExit(Animator& animator, const StateInfo&) {
  if (auto* marie = animator.GetNode().Get<MarieCharacter>()) marie->TakeOnShose();
}

void HomeMoveState::OnEnter(Animator& animator, const StateInfo&) {
  // Get_WalkingAudio gives null for a node without a CharacterBase and for a rider without walking
  // audio; both move silently.
  if (AudioSource* steps = Get_WalkingAudio(animator)) steps->Play();
}

void HomeMoveState::OnExit(Animator& animator, const StateInfo&) {
  if (AudioSource* steps = Get_WalkingAudio(animator)) steps->Stop();
}

}  // namespace game
