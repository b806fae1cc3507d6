/*
 * Plays tracks of notes through FluidSynth into an interleaved stereo mix. Play gives each track a
 * channel of its own and sorts the starts and ends of all notes into one list; before each event
 * is sent, RenderUntil renders the sound up to its time. The length of the mix is the clock, so
 * rendering has to start with an empty mix. The synth lives on between calls, which is why Play
 * first silences whatever still rings.
 */
#include "orchestra.h"

#include "engine/audio/audio_clip.h"

namespace bake {
namespace {

constexpr int kDrumBank = 128;
constexpr int kVolumeControl = 7, kPanControl = 10, kReverbControl = 91;
// Rendered after the last event, so that released notes and the reverb can fade out.
constexpr double kRingOutSeconds = 2.5;

struct Event {
  double time;
  int channel, key;
  // Zero ends the note.
  int velocity;
};

fluid_synth_t* NewSynth(fluid_settings_t* settings) {
  fluid_settings_setnum(settings, "synth.sample-rate", engine::kSampleRate);
  fluid_settings_setnum(settings, "synth.gain", 2);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  // Unpacks only the instruments that are used.
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  return new_fluid_synth(settings);
}

}  // namespace

// Members are initialized in the order of their declaration, which must be that of this list: the
// synth needs the settings, and loading the font needs the synth.
Orchestra::Orchestra(const std::string& soundFont)
    : settings(new_fluid_settings(), delete_fluid_settings),
      synth(NewSynth(settings.get()), delete_fluid_synth),
      font(fluid_synth_sfload(synth.get(), soundFont.c_str(), 0)) {
  if (font == FLUID_FAILED) throw engine::StartupError("cannot read the sound font " + soundFont);
}

Stereo Orchestra::Play(const std::vector<Track>& tracks) {
  std::vector<Event> events;
  fluid_synth_all_sounds_off(synth.get(), -1);
  for (int channel = 0; const Track& track : tracks) {
    const bool drums = track.program == Track::kDrums;
    if (fluid_synth_program_select(synth.get(), channel, font, drums ? kDrumBank : 0, drums ? 0 : track.program) != 0) {
      throw engine::StartupError(fmt::format("the sound font has no instrument {}", track.program));
    }
    fluid_synth_cc(synth.get(), channel, kVolumeControl, track.volume);
    fluid_synth_cc(synth.get(), channel, kPanControl, track.pan);
    fluid_synth_cc(synth.get(), channel, kReverbControl, drums ? 20 : 45);
    for (const Note& note : track.notes) {
      events.push_back({note.start, channel, note.key, note.velocity});
      events.push_back({note.start + note.length, channel, note.key, 0});
    }
    ++channel;
  }
  // Stable, so that events at the same time keep the order in which they were added. When a key
  // ends at 1.0 s and the track's next note strikes it again at 1.0 s, the end goes first and does
  // not cut off the new note.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });

  Stereo mix;
  for (const Event& event : events) {
    RenderUntil(event.time, mix);
    fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
  }
  // Without any notes the mix stays empty, so a recipe made only of layers gets no extra silence.
  if (!events.empty()) RenderUntil(events.back().time + kRingOutSeconds, mix);
  return mix;
}

void Orchestra::RenderUntil(double seconds, Stereo& mix) {
  // `done` counts samples, two a frame. The target is reckoned from the start of the piece and not
  // from the previous event, so rounding does not add up. Events at the same time leave no frames
  // to render.
  const int done = static_cast<int>(mix.size()), frames = static_cast<int>(seconds * engine::kSampleRate) - done / 2;
  if (frames <= 0) return;
  mix.resize(done + 2 * frames);
  // Left goes to the even places and right to the odd ones, each in steps of two, starting where
  // the mix ended before it grew.
  fluid_synth_write_float(synth.get(), frames, mix.data(), done, 2, mix.data(), done + 1, 2);
}

}  // namespace bake
