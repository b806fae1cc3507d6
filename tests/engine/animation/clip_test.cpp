/*
 * Parses clips from short texts and samples their curves at chosen times, covering interpolation,
 * loops, layers, mirroring, repeats and refusals. The last test reads the shipped files instead.
 */
#include "engine/animation/clip.h"

#include <gmock/gmock.h>

#include "engine/core/data_file.h"
#include "engine/scene/run.h"

namespace engine {
namespace {

Clip Parse(const std::string& text, const std::string& name = "a") { return ParseClips({{"t.clips", text}}).at(name); }

Vec4 ValueOf(const Clip& clip, const std::string& bone, float time, ChannelKind kind = ChannelKind::Rotation) {
  for (const Curve& curve : clip.curves) {
    if (curve.channel.bone == bone && curve.channel.kind == kind) return curve.At(time);
  }
  // No test expects this value, so a missing curve cannot pass for one that rests at 0.
  return Vec4(-999);
}

TEST(Clip, KeysHoldWhatTheyDoNotNameAndNeverOvershoot) {
  // The key at 1 does not name Head, so Head holds 10 until then and climbs to 720 only in the
  // last 0.1 seconds. The +2 counts from the key before it, which makes the length 1.1 + 2 = 3.1.
  const Clip clip = Parse("clip a\n0 Head 10\n1 Spine 30\n1.1 Head 720\n+2 Head 730");
  EXPECT_FLOAT_EQ(clip.length, 3.1f);
  EXPECT_EQ(ValueOf(clip, "Head", 0.9f).x, 10);
  EXPECT_EQ(ValueOf(clip, "Spine", 0.5f).x, 15);
  EXPECT_EQ(ValueOf(clip, "Spine", 9).x, 30);
  for (float time = 1.1f; time < 3.1f; time += 0.1f) EXPECT_NEAR(ValueOf(clip, "Head", time).x, 725, 5.01f);
}

TEST(Clip, LoopsCloseAndSpinEvenly) {
  // Head has no key at 2, so the loop leads it back to its first value. Wheel turns 360 degrees in
  // 2 seconds, hence 45 at 0.25.
  const Clip clip = Parse("clip a 2 loop\n0 Head 10\n1 Head 20\nlayer\n0 Wheel 0\n2 Wheel 360");
  EXPECT_EQ(ValueOf(clip, "Head", 2).x, 10);
  EXPECT_NEAR(ValueOf(clip, "Wheel", 0.25f).x, 45, 0.01f);
}

TEST(Clip, MirrorsPosesKeysAndClips) {
  // Mirroring swaps L and R, negates y and z of a rotation and negates x of a position. The key ~0
  // mirrors the one at time 0, and rest clears the bones that ~p does not set, such as LegL.
  const std::string text =
      "pose p ArmR 1 2 3\n Hips.pos 1 2 3\nclip a\n0 @p Leg* 4 5 6\n1 ~0\n2 rest ~p\nclip b mirror a";
  const Clip clip = Parse(text);
  EXPECT_EQ(ValueOf(clip, "LegL", 0), Vec4(4, -5, -6, 0));
  EXPECT_EQ(ValueOf(clip, "ArmR", 1), Vec4(0));
  EXPECT_EQ(ValueOf(clip, "ArmL", 1), Vec4(1, -2, -3, 0));
  EXPECT_EQ(ValueOf(clip, "Hips", 2, ChannelKind::Position), Vec4(-1, 2, 3, 0));
  EXPECT_EQ(ValueOf(clip, "LegL", 2), Vec4(0));
  EXPECT_EQ(ValueOf(Parse(text, "b"), "ArmL", 0), Vec4(1, -2, -3, 0));
}

TEST(Clip, RepeatsKeysWithTheirEvents) {
  // The last two keys are played twice more, so 9 comes at 1.25, 1.75 and 2.25, each with its
  // event. The repeats end at 2.5, and +1 makes 3.5.
  const Clip clip = Parse("clip a\n0 Arm 0\n1 Arm 5\n+0.25 Arm 9 !chop\n+0.25 Arm 5\nrepeat 2\n+1 Arm 0");
  EXPECT_FLOAT_EQ(clip.length, 3.5f);
  EXPECT_EQ(ValueOf(clip, "Arm", 2.25f).x, 9);
  EXPECT_EQ(clip.events.size(), 3u);
}

TEST(Clip, MalformedFilesAreRefusedWithNameAndLine) {
  // Each text has its fault on its second line, which is why some begin with an empty one.
  for (const char* text : {"\n0 Head 1", "clip a\n0 Head", "clip a\n0 Head 1 2 3 4", "clip a\n0 @nothing",
                           "clip a 1\n2 Head 1", "clip a\nHead 1", "clip a\n0 Head.spin 1", "clip a\nclip a",
                           "\npose p @p", "\nclip a mirror a", "clip a\nrepeat 2", "clip a\n0 @0.5", "\nclip a 0"}) {
    EXPECT_THAT([text] { Parse(text); }, testing::ThrowsMessage<DataError>(testing::StartsWith("t.clips:2: "))) << text;
  }
}

TEST(Clip, TheShippedFilesAreWellFormed) {
  engine::Run run;
  EXPECT_NO_THROW(ClipNames());
}

}  // namespace
}  // namespace engine
