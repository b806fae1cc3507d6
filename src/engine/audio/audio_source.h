// Plays sounds from a node: its own clip, once or in a loop, and any number of one-shots on top. Everything it plays
// stops when it is hidden.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  // The name of a baked sound.
  std::string clip;
  // Applies to `clip` from its next Play; a one-shot never repeats.
  bool loop = false;
  bool playOnShow = false;

  void OnCreate() override;
  void OnShow() override;
  void OnHide() override { Stop(); }

  // Starts `clip` from its beginning, and ends what the source was playing.
  void Play();
  void PlayOneShot(std::string_view name, float gain = 1);
  void Stop();
  // Whether `clip` is playing. Told by the run's clock, so it is the same with and without an audio device.
  bool IsPlaying() const;

  void SetVolume(float volume);

 private:
  Mixer& mixer = RunWide<Mixer>();
  Mixer::Group group = mixer.NewGroup();
  Mixer::Controls controls;
  double playsUntil = 0;
};

inline float ListenerVolume() { return RunWide<Mixer>().MasterVolume(); }
inline void SetListenerVolume(float volume) { RunWide<Mixer>().SetMasterVolume(volume); }

}  // namespace engine
