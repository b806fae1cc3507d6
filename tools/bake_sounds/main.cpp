// bake_sounds RECIPES SOUND_FONT FOLDER: writes one WAV file for each sound of a .sounds file.
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "layers.h"
#include "orchestra.h"

namespace bake {
namespace {

using namespace engine;

constexpr float kPeakCeiling = 0.85f;
// Counted in samples of both channels together, hence the 2.
constexpr std::size_t kLoudnessWindow = 2 * kSampleRate / 5;

float Peak(const Stereo& mix) {
  float peak = 0;
  for (const float sample : mix) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The root mean square of the loudest fifth of a second.
float Loudness(const Stereo& mix) {
  // A running sum of squares over the window: each step adds the new sample and takes off the one
  // that leaves. It is kept in double because rounding errors would pile up over a long sound.
  double sum = 0, most = 0;
  for (std::size_t i = 0; i < mix.size(); ++i) {
    const float leaving = i >= kLoudnessWindow ? mix[i - kLoudnessWindow] : 0;
    sum += mix[i] * mix[i] - leaving * leaving;
    most = std::max(most, sum);
  }
  // Divides by the full window even when the mix is shorter, so a very short sound counts as
  // quieter than its samples are.
  return static_cast<float>(std::sqrt(most / kLoudnessWindow));
}

// What rings on past the end sounds over the start, so the loop has no seam.
void WrapAround(Stereo& mix, double seconds) {
  // Rounded in whole frames and then doubled, so that left and right stay paired.
  const std::size_t size = 2 * std::lround(seconds * kSampleRate);
  // With a loop of 4 s and a mix of 6.5 s, the last 2.5 s are added to the first 2.5. The
  // remainder also folds a tail that is longer than the loop itself.
  for (std::size_t i = size; i < mix.size(); ++i) mix[i % size] += mix[i];
  mix.resize(size);
}

void TrimTail(Stereo& mix) {
  // Relative to the sound's own peak, so that a quiet sound is not trimmed harder than a loud one.
  const float audible = Peak(mix) * 0.004f;
  while (mix.size() > 2 && std::abs(mix.back()) <= audible) mix.resize(mix.size() - 2);
  // A twentieth of a second, as both channels count, but at most a quarter of the sound, so that a
  // short one keeps its body. The fade hides the step where the tail was cut.
  const std::size_t fade = std::min<std::size_t>(mix.size() / 4, kSampleRate / 10);
  for (std::size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / fade;
}

AudioClip Bake(const Recipe& recipe, Orchestra& orchestra) {
  Stereo mix = orchestra.Play(recipe.tracks);
  Random random;
  for (const Layer& layer : recipe.layers) AddLayer(layer, random, mix);
  // Silence would make both divisions for the gain below divide by zero.
  if (Peak(mix) == 0) throw StartupError("the sound \"" + recipe.name + "\" is silent");
  recipe.loopSeconds > 0 ? WrapAround(mix, recipe.loopSeconds) : TrimTail(mix);

  // The smaller gain wins, so the level is reached only as far as the peak allows. A level of -20
  // asks for a loudness of 0.1: a mix with loudness 0.2 and peak 1 gets min(0.5, 0.85) = 0.5. It
  // is measured after wrapping or trimming, since wrapping can raise the peak.
  const float gain = std::min(std::pow(10.0f, recipe.level / 20) / Loudness(mix), kPeakCeiling / Peak(mix)) * 32767;
  std::vector<std::int16_t> samples;
  for (std::size_t i = 0; i < mix.size(); i += 2) {
    if (recipe.stereo) samples.push_back(static_cast<std::int16_t>(mix[i] * gain));
    // The mean of two channels is never beyond the louder one, so the ceiling holds for mono as
    // well.
    samples.push_back(static_cast<std::int16_t>((recipe.stereo ? mix[i + 1] : (mix[i] + mix[i + 1]) / 2) * gain));
  }
  return MakeAudioClip(recipe.stereo ? 2 : 1, std::move(samples));
}

void BakeFile(const std::string& path, const std::string& soundFont, const std::filesystem::path& folder) {
  const auto text = ReadWholeFile(path);
  if (!text) throw StartupError("cannot read " + path);
  // All recipes are parsed before the folder is made, and one orchestra serves them all, so the
  // sound font is loaded only once.
  const auto recipes = ParseRecipes(ParseDataLines(path, *text));
  Orchestra orchestra(soundFont);
  std::filesystem::create_directories(folder);
  for (const Recipe& recipe : recipes) {
    const auto target = folder / (recipe.name + ".wav");
    // The flush pushes the bytes out before the stream is tested, so that a full disk is noticed
    // here and not lost in the destructor.
    if (!(std::ofstream(target, std::ios::binary) << EncodeWav(Bake(recipe, orchestra)) << std::flush)) {
      throw StartupError("cannot write " + target.string());
    }
  }
}

}  // namespace
}  // namespace bake

int main(int count, char** arguments) try {
  if (count != 4) throw engine::StartupError("usage: bake_sounds RECIPES SOUND_FONT FOLDER");
  bake::BakeFile(arguments[1], arguments[2], arguments[3]);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
