// A sound: 16-bit samples at the mixer's rate, mono or stereo. The build bakes assets/sounds/ into WAV files.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/namespaces.h"

namespace engine {

inline constexpr int kSampleRate = 44100;

struct AudioClip {
  int channels = 1;
  // Interleaved.
  std::span<const std::int16_t> samples;
  // Keeps the samples alive.
  std::shared_ptr<const void> storage;

  std::size_t FrameCount() const { return samples.size() / channels; }
  double Duration() const { return static_cast<double>(FrameCount()) / kSampleRate; }
};

AudioClip MakeAudioClip(int channels, std::vector<std::int16_t> samples);

std::string EncodeWav(const AudioClip& clip);
// Reads what EncodeWav writes, and nothing else. The clip points into `bytes`.
std::optional<AudioClip> DecodeWav(std::string_view bytes);

// The baked sound of that name, kept for the run. A missing one is logged and gives null.
std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view name);
// Forgets the long clips that nothing is playing; they load again when they are wanted.
void DropIdleMusic();

}  // namespace engine
