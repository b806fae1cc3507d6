// What a .sounds file describes: sounds made of synthesized layers and of notes. See docs/sounds.md.
#pragma once

#include <string>
#include <vector>

#include "engine/core/data_file.h"

namespace bake {

// Interleaved left and right.
using Stereo = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise, Voice };

struct Layer {
  Wave wave = Wave::Sine;
  float start = 0, length = 0, gain = 1;
  // The pitch glides between these; for noise they are the middle of its band.
  float fromHz = 0, toHz = 0;
  float attack = 0.003f;
  // Zero: the layer dies away from its attack on. Otherwise it holds, and fades over its last `release` seconds.
  float release = 0;
  float sharpness = 1;
  float lowpassHz = 0;
  float vibratoHz = 0, vibratoDepth = 0;
  float tremoloHz = 0, tremoloDepth = 0;
  std::string vowels = "aa";
  int repeats = 1;
  float repeatEvery = 0, scatter = 0;
};

struct Note {
  double start, length;
  int key, velocity;
};

struct Track {
  static constexpr int kDrums = -1;
  int program = 0, volume = 100, pan = 64;
  std::vector<Note> notes;
};

struct Recipe {
  std::string name;
  // The loudness of the loudest stretch, in dB below full scale.
  float level = -18;
  // Zero for a sound that plays once.
  double loopSeconds = 0;
  bool stereo = false;
  std::vector<Layer> layers;
  std::vector<Track> tracks;
};

std::vector<Recipe> ParseRecipes(std::vector<engine::DataLine> lines);

}  // namespace bake
