/*
 * Loads each sound that the shipped sound files declare and checks its peak and its ending. A
 * sound marked as a loop must join its own start smoothly, and one that is not must end close to
 * silence.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/data_file.h"
#include "engine/scene/run.h"

namespace engine {
namespace {

// The largest step between neighbouring samples of the first channel, over `count` frames from `first`, wrapping.
int LargestStep(const AudioClip& clip, std::size_t first, std::size_t count) {
  // Frames wrap before they are scaled by the channel count, so in a clip of 10 frames, frame 9 is
  // compared with frame 0.
  const auto at = [&](std::size_t frame) { return clip.samples[frame % clip.FrameCount() * clip.channels]; };
  int largest = 0;
  for (std::size_t i = first; i < first + count; ++i) largest = std::max(largest, std::abs(at(i + 1) - at(i)));
  return largest;
}

TEST(BakedSounds, AreAudibleUnclippedAndEndWithoutAClick) {
  engine::Run run;
  int checked = 0;
  for (const std::string& file : ListAssets("sounds", ".sounds")) {
    for (DataLine& line : ReadDataLines(file)) {
      if (!line.Accept("sound")) continue;
      const std::string name = line.Word();
      SCOPED_TRACE(name);
      const auto clip = LoadAudioClip(name);
      ASSERT_TRUE(clip);
      const auto [low, high] = std::minmax_element(clip->samples.begin(), clip->samples.end());
      EXPECT_GT(std::max<int>(-*low, *high), 2000);
      EXPECT_LT(std::max<int>(-*low, *high), 30000);
      bool loops = false;
      while (!line.AtEnd()) loops |= line.Word() == "loop";
      const std::size_t last = clip->FrameCount() - 1;
      if (loops) {
        // The step across the seam may be no larger than those just before and after it. The clip
        // needs more than 200 frames, since last - 200 is unsigned.
        EXPECT_LE(LargestStep(*clip, last, 1),
                  std::max(LargestStep(*clip, last - 200, 200), LargestStep(*clip, 0, 20)));
      } else {
        EXPECT_LT(std::abs(clip->samples.back()), 50);
      }
      ++checked;
    }
  }
  // Without this, finding no sounds at all would pass.
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace engine
