// Adds up the sounds that are playing. The game starts and steers voices; the audio device pulls samples from its own
// thread, and nothing the game decides depends on whether it does.
#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class Mixer {
 public:
  // Voices are steered in groups; each source is one.
  using Group = std::uint32_t;
  struct Controls {
    float volume = 1;
  };

  Mixer();

  Group NewGroup() { return ++lastGroup; }
  void Play(Group group, std::shared_ptr<const AudioClip> clip, Controls controls, bool loop, float gain = 1);
  void Steer(Group group, Controls controls);
  // Fades the group's voices out over a few milliseconds, which avoids a click.
  void Stop(Group group);

  // The listener's volume, over everything.
  float MasterVolume() const { return masterVolume; }
  void SetMasterVolume(float volume);

  // Fills `stereo` with interleaved left and right samples, limited so that they never clip.
  void Mix(std::span<float> stereo);

 private:
  struct Voice {
    Group group;
    std::shared_ptr<const AudioClip> clip;
    Controls controls;
    bool loop;
    float gain;
    float level;
    // The next frame of the clip to play.
    std::size_t position = 0;
    bool stopping = false;
    bool ended = false;
  };

  void AddVoice(Voice& voice, std::span<float> stereo) const;
  void Limit(std::span<float> stereo);

  std::mutex mutex;
  std::vector<Voice> voices;
  Group lastGroup = 0;
  float masterVolume = 1;
  float limiterGain = 1;
};

}  // namespace engine
