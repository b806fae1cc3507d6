/*
 * Turns a Layer into samples and adds them to an interleaved stereo mix. AddLayer spreads the
 * layer over its repeats, varying start, pitch and loudness by its scatter, and AddStroke computes
 * each repeat sample by sample: frequency, wave, filter, tremolo, envelope. Phase and filters
 * start afresh with every stroke; only the random generator carries over, so the order of the
 * calls affects the result. Samples are added and never replaced, so strokes and layers may
 * overlap each other and the music already in the mix.
 */
#include "layers.h"

#include "engine/audio/audio_clip.h"

namespace bake {
namespace {

using namespace engine;

// A state-variable filter, which stays stable while its frequency sweeps.
class Filter {
 public:
  struct Output {
    float low, band;
  };

  // `first` and `second` are the filter's memory, so one Filter must serve one signal, with its
  // samples in order. Dividing the band by the sharpness keeps the peak at the centre frequency at
  // 1, however narrow the band.
  Output Pass(float input, float hz, float sharpness) {
    // The tangent goes to infinity at half the sample rate, hence the cap on the frequency.
    const float g = std::tan(kPi * std::min(hz, 18000.0f) / kSampleRate);
    const float band = (first + g * (input - second)) / (1 + g * (g + 1 / sharpness));
    const float low = second + g * band;
    first = 2 * band - first;
    second = 2 * low - second;
    return {low, band / sharpness};
  }

 private:
  float first = 0, second = 0;
};

// The three resonances of the mouth, at `t` along a string of vowels.
Vec3 Formants(const std::string& vowels, float t) {
  constexpr Vec3 kFormants[] = {
      {780, 1200, 2600}, {520, 1850, 2500}, {310, 2250, 3000}, {480, 850, 2500}, {330, 750, 2400}};
  const auto of = [&](std::size_t i) { return kFormants[std::string_view("aeiou").find(vowels[i])]; };
  // Needs two or more vowels, each out of "aeiou". For "aiu", t = 0.75 gives 1.5, halfway from i
  // to u. At t = 1 the minimum keeps i + 1 on the last vowel.
  const float along = t * (vowels.size() - 1);
  const std::size_t i = std::min(static_cast<std::size_t>(along), vowels.size() - 2);
  return Lerp(of(i), of(i + 1), along - i);
}

// A falling ramp with its jump smoothed over one sample on each side, which keeps aliasing down.
float Saw(float phase, float stride) {
  // `stride` is the phase covered by one sample. At phase 0 `after` is 1 and pulls the ramp from 1
  // down to 0; just before phase 1 `before` lifts it from -1 to 0, so the two sides of the jump
  // meet.
  const float after = std::max(1 - phase / stride, 0.0f), before = std::max(1 - (1 - phase) / stride, 0.0f);
  return 1 - 2 * phase - after * after + before * before;
}

float Envelope(const Layer& layer, float time) {
  const float rise = std::min(time / layer.attack, 1.0f);
  // Square roots, so that the end of a loop of noise overlaps its start at an even loudness.
  if (layer.release > 0) return std::sqrt(rise * Clamp01((layer.length - time) / layer.release));
  // Without a release the sound dies away right after the attack, by the cube of the time left:
  // halfway through it is down to 0.125.
  const float left = 1 - InverseLerp(layer.attack, layer.length, time);
  return rise * left * left * left;
}

void AddStroke(const Layer& layer, float start, float pitch, float gain, Random& random, Stereo& mix) {
  const auto first = static_cast<std::size_t>(start * kSampleRate);
  const auto count = static_cast<std::size_t>(layer.length * kSampleRate);
  // Two samples a frame. The maximum keeps a short stroke from cutting off a longer mix.
  mix.resize(std::max(mix.size(), 2 * (first + count)));
  Filter bands[3], lowpass;
  float phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float time = static_cast<float>(i) / kSampleRate, t = time / layer.length;
    // The sweep is even in pitch, not in hertz: from 200 to 800 Hz it passes 400 halfway. Both
    // ends must therefore be above zero.
    const float hz = pitch * layer.fromHz * std::pow(layer.toHz / layer.fromHz, t) *
                     (1 + layer.vibratoDepth * std::sin(2 * kPi * layer.vibratoHz * time));
    const float stride = hz / kSampleRate;
    phase = Repeat(phase + stride, 1);
    const float hiss = random.Range(-1.0f, 1.0f);
    float sample = 0;
    switch (layer.wave) {
      case Wave::Sine: sample = std::sin(2 * kPi * phase); break;
      case Wave::Triangle: sample = 4 * std::abs(Repeat(phase + 0.25f, 1) - 0.5f) - 1; break;
      // Two saws half a cycle apart: their slopes cancel and leave a level of 0.5 or -0.5, with
      // the smoothed jumps of both.
      case Wave::Square: sample = 0.5f * (Saw(phase, stride) - Saw(Repeat(phase + 0.5f, 1), stride)); break;
      case Wave::Saw: sample = Saw(phase, stride); break;
      case Wave::Noise:
        // A narrow or low band holds less of the noise; make up for that.
        sample = bands[0].Pass(hiss, hz, layer.sharpness).band * std::sqrt(6000 * layer.sharpness / hz);
        break;
      case Wave::Voice: {
        const Vec3 formants = Formants(layer.vowels, t) * (hz > 280 ? 1.15f : 1);
        const float throat = Saw(phase, stride) + 0.2f * hiss;
        for (int f = 0; f < 3; ++f) sample += bands[f].Pass(throat, formants[f], 7).band * 3 / (1 + f * 0.6f);
      }
    }
    if (layer.lowpassHz > 0) sample = lowpass.Pass(sample, layer.lowpassHz, 0.7f).low;
    // A depth of 0.4 swings the loudness between 0.6 and 1, starting at the quietest point.
    const float tremolo = 1 - layer.tremoloDepth * (0.5f + 0.5f * std::cos(2 * kPi * layer.tremoloHz * time));
    for (int side = 0; side < 2; ++side) mix[2 * (first + i) + side] += sample * gain * tremolo * Envelope(layer, time);
  }
}

}  // namespace

void AddLayer(const Layer& layer, Random& random, Stereo& mix) {
  for (int i = 0; i < layer.repeats; ++i) {
    // Scatter only delays a stroke, by a share of the interval: with 0.5 s and a scatter of 0.2,
    // the third starts 1.0 to 1.1 s after the layer's start.
    const float start = layer.start + layer.repeatEvery * (i + layer.scatter * random.Value());
    const float pitch = 1 + layer.scatter * random.Range(-0.35f, 0.35f);
    AddStroke(layer, start, pitch, layer.gain * (1 - 0.6f * layer.scatter * random.Value()), random, mix);
  }
}

}  // namespace bake
