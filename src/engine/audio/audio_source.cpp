/*
 * Plays all of a component's sounds in one mixer group, so that stopping and volume reach the clip
 * and its one-shots alike.
 */
#include "engine/audio/audio_source.h"

#include <limits>

namespace engine {

void AudioSource::OnCreate() {
  // Read now, so that the first Play does not stall a frame.
  if (!clip.empty()) LoadAudioClip(clip);
}

void AudioSource::OnShow() {
  if (playOnShow) Play();
}

void AudioSource::Play() {
  // Comes before the checks, so a source that is hidden or lacks its sound falls silent too.
  Stop();
  const auto sound = IsShown() && !clip.empty() ? LoadAudioClip(clip) : nullptr;
  if (!sound) return;
  mixer.Play(group, sound, controls, loop);
  // A clip of 2 seconds started at 10 counts as playing until 12.
  playsUntil = loop ? std::numeric_limits<double>::infinity() : Run::Current().RealTime() + sound->Duration();
}

void AudioSource::PlayOneShot(std::string_view name, float gain) {
  if (IsShown() && !name.empty()) mixer.Play(group, LoadAudioClip(name), controls, false, gain);
}

void AudioSource::Stop() {
  mixer.Stop(group);
  playsUntil = 0;
}

bool AudioSource::IsPlaying() const { return Run::Current().RealTime() < playsUntil; }

void AudioSource::SetVolume(float volume) {
  controls.volume = Clamp01(volume);
  mixer.Steer(group, controls);
}

}  // namespace engine
