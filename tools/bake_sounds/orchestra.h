// Plays note lists on the instruments of a General MIDI sound font.
#pragma once

#include <fluidsynth.h>

#include <memory>

#include "recipe.h"

namespace bake {

class Orchestra {
 public:
  explicit Orchestra(const std::string& soundFont);

  // With time for the last notes to ring out.
  Stereo Play(const std::vector<Track>& tracks);

 private:
  void RenderUntil(double seconds, Stereo& mix);

  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings;
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth;
  int font;
};

}  // namespace bake
