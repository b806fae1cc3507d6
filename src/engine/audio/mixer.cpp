/*
 * Keeps a list of voices which the game changes and Mix plays, both under the same lock. Stop only
 * marks voices; Mix fades them out and removes them once they have ended. A voice's level moves
 * towards its target frame by frame, so changes of volume are smoothed as well.
 */
#include "engine/audio/mixer.h"

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr std::size_t kMaxVoices = 32;
// The change of level per frame: going from 0 to 1 takes 8 milliseconds, about 353 frames.
constexpr float kLevelStep = 1 / (0.008f * kSampleRate);
constexpr float kCeiling = 0.95f;
constexpr float kLimiterRelease = 1 / (0.15f * kSampleRate);

}  // namespace

Mixer::Mixer() { voices.reserve(kMaxVoices); }

void Mixer::Play(Group group, std::shared_ptr<const AudioClip> clip, Controls controls, bool loop, float gain) {
  // An empty clip would never end, because AddVoice compares the position with the length only
  // after stepping past 0.
  if (!clip || clip->samples.empty()) return;
  const std::lock_guard lock(mutex);
  if (voices.size() == kMaxVoices) {
    // The oldest short sound gives way; a loop would be missed.
    const auto oldest =
        std::find_if(voices.begin(), voices.end(), [](const Voice& v) { return !v.loop || v.stopping; });
    // With 32 loops playing and none of them stopping, the new sound is dropped.
    if (oldest == voices.end()) return;
    voices.erase(oldest);
  }
  // A loop may start anywhere in its wave, so it fades in; a single sound keeps its attack.
  const float level = loop ? 0 : gain * controls.volume * masterVolume;
  voices.push_back({group, std::move(clip), controls, loop, gain, level});
}

void Mixer::Steer(Group group, Controls controls) {
  const std::lock_guard lock(mutex);
  for (Voice& voice : voices) {
    if (voice.group == group) voice.controls = controls;
  }
}

void Mixer::Stop(Group group) {
  const std::lock_guard lock(mutex);
  // Marks only the voices that exist now. One that is played in the same group afterwards is heard
  // while the old ones fade, which is how a source restarts its clip.
  for (Voice& voice : voices) voice.stopping |= voice.group == group;
}

void Mixer::SetMasterVolume(float volume) {
  const std::lock_guard lock(mutex);
  masterVolume = Clamp01(volume);
}

void Mixer::Mix(std::span<float> stereo) {
  std::fill(stereo.begin(), stereo.end(), 0.0f);
  const std::lock_guard lock(mutex);
  for (Voice& voice : voices) AddVoice(voice, stereo);
  std::erase_if(voices, [](const Voice& voice) { return voice.ended; });
  Limit(stereo);
}

void Mixer::AddVoice(Voice& voice, std::span<float> stereo) const {
  const AudioClip& clip = *voice.clip;
  const std::size_t length = clip.FrameCount();
  const float target = voice.stopping ? 0 : voice.gain * voice.controls.volume * masterVolume;
  for (std::size_t out = 0; out + 1 < stereo.size() && !voice.ended; out += 2) {
    voice.level = MoveTowards(voice.level, target, kLevelStep);
    if (voice.stopping && voice.level == 0) {
      voice.ended = true;
      return;
    }
    for (int side = 0; side < 2; ++side) {
      // The remainder sends a mono sample to both sides. Frame 5 is sample 5 twice in mono, and
      // samples 10 and 11 in stereo.
      const float sample = clip.samples[voice.position * clip.channels + side % clip.channels];
      stereo[out + side] += sample * voice.level / 32768;
    }
    if (++voice.position == length) {
      voice.position = 0;
      voice.ended = !voice.loop;
    }
  }
}

// Ducks at once on a peak and comes back slowly.
void Mixer::Limit(std::span<float> stereo) {
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    const float peak = std::max({std::abs(stereo[i]), std::abs(stereo[i + 1]), kCeiling});
    // The peak counts as at least the ceiling, so the gain never exceeds 1. A peak of 1.9 pulls it
    // down to 0.5 at once, which puts that sample at 0.95; it then rises by one small step per
    // frame, across calls of Mix too.
    limiterGain = std::min(limiterGain + kLimiterRelease, kCeiling / peak);
    stereo[i] *= limiterGain;
    stereo[i + 1] *= limiterGain;
  }
}

}  // namespace engine
