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
  if (KeepAsOnlyInstance(*this)) PlayerEvents::Get().achievementRewardTaken.Connect(*this, &SoundMgr::PlayClickSound);
}

void SoundMgr::PlayOneShot(std::string_view clip, float volume) {
  myAudio->SetVolume(volume);
  myAudio->PlayOneShot(clip);
}

}  // namespace game
