/*
 * Feeds clips of constant level to the mixer, so that each sample heard is a plain sum or product
 * of levels, and checks overlap, volumes, fading and limiting. The last test takes a clip through
 * WAV bytes and back.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

// The level must stay below 1, as 32768 does not fit into 16 bits. A level of 0.25 gives 8192.
std::shared_ptr<const AudioClip> Steady(float level, std::size_t frames) {
  return std::make_shared<AudioClip>(MakeAudioClip(1, std::vector<std::int16_t>(frames, level * 32768)));
}

// The left channel of the next `frames`.
std::vector<float> Listen(Mixer& mixer, std::size_t frames) {
  // The mixer writes left and right in turn, so a frame takes two floats.
  std::vector<float> stereo(frames * 2), left;
  mixer.Mix(stereo);
  for (std::size_t i = 0; i < frames; ++i) left.push_back(stereo[i * 2]);
  return left;
}

TEST(Mixer, OneShotsOverlapAndEnd) {
  Mixer mixer;
  mixer.Play(1, Steady(0.25f, 100), {}, false);
  Listen(mixer, 50);
  mixer.Play(1, Steady(0.25f, 100), {}, false);
  const auto heard = Listen(mixer, 150);
  // The first sound has 50 frames left when the second starts: both sound up to index 49, one up
  // to 99, then none.
  EXPECT_FLOAT_EQ(heard[49], 0.5f);
  EXPECT_FLOAT_EQ(heard[50], 0.25f);
  EXPECT_FLOAT_EQ(heard[100], 0);
}

TEST(Mixer, ALoopFollowsItsVolumesUntilItFadesOut) {
  Mixer mixer;
  mixer.Play(1, Steady(0.5f, 10), {}, true);
  EXPECT_FLOAT_EQ(Listen(mixer, 1000).back(), 0.5f);
  mixer.Steer(1, {.volume = 0.5f});
  mixer.SetMasterVolume(0.5f);
  // The level, the source's volume and the master volume multiply: 0.5 * 0.5 * 0.5 = 0.125.
  EXPECT_FLOAT_EQ(Listen(mixer, 1000).back(), 0.125f);
  mixer.Stop(1);
  const auto fade = Listen(mixer, 1000);
  EXPECT_GT(fade.front(), 0.1f);
  EXPECT_EQ(fade.back(), 0);
}

TEST(Mixer, AFloodOfSoundsNeitherClipsNorDropsTheMusic) {
  Mixer mixer;
  mixer.Play(1, Steady(0.25f, 10), {}, true);
  // Unlimited, these would add up to about 90. They end after 500 frames, and the loop must then
  // be back at its own level.
  for (int i = 0; i < 100; ++i) mixer.Play(2, Steady(0.9f, 500), {}, false);
  const auto heard = Listen(mixer, kSampleRate);
  EXPECT_LT(*std::max_element(heard.begin(), heard.end()), 1);
  EXPECT_FLOAT_EQ(heard.back(), 0.25f);
}

TEST(AudioClip, SurvivesEncodingAndACutFileIsRefused) {
  const std::vector<std::int16_t> samples{1, -2, 300, -32768};
  const std::string bytes = EncodeWav(MakeAudioClip(2, samples));
  const auto decoded = DecodeWav(bytes).value().samples;
  EXPECT_EQ(std::vector(decoded.begin(), decoded.end()), samples);
  EXPECT_EQ(DecodeWav(bytes).value().channels, 2);
  // Cuts the file at every length, from nothing to one byte short.
  for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(DecodeWav(bytes.substr(0, size)));
}

}  // namespace
}  // namespace engine
