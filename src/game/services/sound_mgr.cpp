/*
 * Plays single sounds through one audio source and at most one loop through another. PlayLoop
 * notes an owner, and OnUpdate ends the loop once that owner is gone.
 */
#include "game/services/sound_mgr.h"

#include "game/player/player_events.h"
#include "game/services/kept_service.h"

namespace game {

void SoundMgr::Play(std::string_view clip, float volume) {
  if (SoundMgr* sounds = Instance()) sounds->PlayOneShot(clip, volume);
}

void SoundMgr::OnCreate() {
  myAudio = GetNode().Get<AudioSource>();
  if (!myAudio) myAudio = GetNode().Add<AudioSource>();
  loopAudio = GetNode().Add<AudioSource>();
  loopAudio->loop = true;
  // Registering comes last, so whoever reaches the sounds through Instance finds both sources in
  // place.
  if (KeepAsOnlyInstance(*this)) PlayerEvents::Get().achievementRewardTaken.Connect(*this, &SoundMgr::PlayClickSound);
}

// A scene that unloads takes its nodes without ending their states, and this node outlives it.
void SoundMgr::OnUpdate() {
  if (!loopOwner && loopAudio->IsPlaying()) loopAudio->Stop();
}

void SoundMgr::PlayOneShot(std::string_view clip, float volume) {
  myAudio->SetVolume(volume);
  myAudio->PlayOneShot(clip);
}

void SoundMgr::PlayLoop(std::string_view clip, const Node& owner) {
  // The new owner replaces the former one, whose end then no longer stops the loop.
  loopOwner = owner;
  loopAudio->clip = clip;
  loopAudio->Play();
}

void SoundMgr::StopSound() {
  myAudio->Stop();
  loopAudio->Stop();
}

}  // namespace game
