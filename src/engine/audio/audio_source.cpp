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
  Stop();
  const auto sound = IsShown() && !clip.empty() ? LoadAudioClip(clip) : nullptr;
  if (!sound) return;
  mixer.Play(group, sound, controls, loop);
  playsUntil =
      loop ? std::numeric_limits<double>::infinity() : Run::Current().RealTime() + sound->Duration() / controls.pitch;
}

void AudioSource::PlayOneShot(std::string_view name, float gain) {
  if (IsShown() && !name.empty()) mixer.Play(group, LoadAudioClip(name), controls, false, gain);
}

void AudioSource::Stop() {
  mixer.Stop(group);
  controls.paused = false;
  playsUntil = 0;
}

bool AudioSource::IsPlaying() const { return !controls.paused && Run::Current().RealTime() < playsUntil; }

void AudioSource::SetVolume(float volume) {
  controls.volume = Clamp01(volume);
  mixer.Steer(group, controls);
}

void AudioSource::SetPitch(float pitch) {
  controls.pitch = pitch > 0.1f ? std::min(pitch, 4.0f) : 0.1f;
  mixer.Steer(group, controls);
}

void AudioSource::SetPaused(bool paused) {
  if (controls.paused == paused) return;
  controls.paused = paused;
  const double now = Run::Current().RealTime();
  if (paused) pausedAt = now;
  playsUntil += now - pausedAt;
  mixer.Steer(group, controls);
}

}  // namespace engine
