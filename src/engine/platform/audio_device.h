// Sends a mixer's output to the speakers for as long as it lives. Without an audio device the game runs silent.
#pragma once

#include <cstdint>

namespace engine {

class Mixer;

class AudioDevice {
 public:
  explicit AudioDevice(Mixer& mixer);
  AudioDevice(const AudioDevice&) = delete;
  ~AudioDevice();

 private:
  bool initialized = false;
  std::uint32_t device = 0;
};

}  // namespace engine
