#include "game/services/sound_mgr.h"

#include "game/services/kept_service.h"

namespace game {

void SoundMgr::Play(std::string_view clip, float volume) {
  if (SoundMgr* sounds = Instance()) sounds->PlayOneShot(clip, volume);
}

void SoundMgr::OnCreate() {
  myAudio = GetNode().Get<AudioSource>();
  if (!myAudio) myAudio = GetNode().Add<AudioSource>();
  KeepAsOnlyInstance(*this);
}

void SoundMgr::PlayOneShot(std::string_view clip, float volume) {
  myAudio->SetVolume(volume);
  myAudio->PlayOneShot(clip);
}

}  // namespace game
