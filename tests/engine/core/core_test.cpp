/*
 * Pins down conventions that other code builds on: rotation axes, text formats, dates, data files,
 * handles and signals. The tests are independent of each other and compare results with fixed
 * values.
 */
#include <gmock/gmock.h>

#include "engine/core/data_file.h"
#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "engine/core/text.h"

namespace engine {
namespace {

TEST(Rotation, FollowsTheGamesAxes) {
  EXPECT_LT(Distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
  EXPECT_LT((FromEuler({30, 0, 0}) * kForward).y, 0) << "positive pitch lowers the nose";
  // Angles come back between 0 and 360, so -20 turns into 340 and -90 into 270.
  EXPECT_LT(Distance(ToEuler(FromEuler({-20, -90, 45})), {340, 270, 45}), 1e-3f);
  // At a pitch of 90 yaw and roll turn about the same axis, so this case has its own, wider
  // tolerance.
  EXPECT_LT(Distance(ToEuler(FromEuler({90, 30, 0})), {90, 30, 0}), 1e-2f);
  EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
  // Opposite directions have no single axis between them, as their cross product is zero.
  EXPECT_LT(Distance(FromToRotation(kRight, -kRight) * kRight, -kRight), 1e-5f);
  EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(FormatText, FillsPlaceholdersInEveryStyle) {
  EXPECT_EQ(FormatText("{1} and {0} {{x}}", 7, "Marie"), "Marie and 7 {x}");
  // The sign does not count as a digit, so -5 in three digits is -005.
  EXPECT_EQ(FormatText("{0:00}:{1:D2}.{2:000}", 3, 123, -5), "03:123.-005");
  // A half is rounded away from zero, and -0.01 loses its sign once it is rounded to 0.0.
  EXPECT_EQ(FormatText("{0:0.0} {1:f1} {2:0.##} {3}", 0.25, -0.01, 1.5, 0.1f), "0.3 0.0 1.5 0.1");
  EXPECT_EQ(FormatText("{0:N0} {1:#,##0}", 1234567, 999), "1,234,567 999");

  LogCapture log;
  // A placeholder without an argument stays in the text and logs one error.
  EXPECT_EQ(FormatText("{0} of {1}", 1), "1 of {1}");
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST(DateTime, KnowsTheCalendar) {
  // 2028 is a leap year, so one minute after 23:59:30 on 28 February it is the 29th.
  const DateTime eve = DateTime::ParseIso("2028-02-28T23:59:30").value();
  EXPECT_EQ((eve + TimeSpan::FromMinutes(1)).ToIso(), "2028-02-29T00:00:30");
  EXPECT_EQ(eve.Midnight().ToIso(), "2028-02-28T00:00:00");
  EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00");
  for (const char* bad : {"2027-02-29T10:00:00", "2027-04-05 10:00:00", "2027-04-05T24:00:00", "soon"}) {
    EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
  }
}

TEST(DataFile, ReadsWordsAndNamesTheLineOfAFault) {
  auto lines = ParseDataLines("a.txt", "# title\n\nkey \"two words\" 1 2 3 #CCFF00 # remark\nkey x\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].Accept("key"));
  EXPECT_EQ(lines[0].Word(), "two words");
  EXPECT_EQ(lines[0].Vector(), Vec3(1, 2, 3));
  EXPECT_EQ(lines[0].HexColor(), Rgb(0xCCFF00));
  EXPECT_TRUE(lines[0].AtEnd());
  EXPECT_THAT([&] { lines[1].Number(); }, testing::ThrowsMessage<DataError>(testing::StartsWith("a.txt:4:")));
}

TEST(Handle, StaysEmptyWhenANewObjectTakesTheOldOnesPlace) {
  std::optional<Tracked> object(std::in_place);
  const Handle<Tracked> handle = *object;
  EXPECT_TRUE(handle);
  // The new object is built at the old one's address, so comparing addresses would not tell them
  // apart.
  object.emplace();
  EXPECT_FALSE(handle);
}

TEST(Signal, SubscribersMayComeAndGoWhileItIsRaised) {
  Signal<int> signal;
  Tracked first, late;
  auto second = std::make_unique<Tracked>();
  std::string heard;
  signal.Connect(first, [&](int) {
    heard += "first ";
    // The second subscriber is destroyed before its turn and must not be called. The late one
    // joins during the first Emit and hears only the next, hence late2 without late1.
    second.reset();
    signal.Disconnect(first);
    signal.Connect(late, [&](int value) { heard += "late" + std::to_string(value); });
  });
  signal.Connect(*second, [&](int) { heard += "second "; });
  signal.Emit(1);
  signal.Emit(2);
  EXPECT_EQ(heard, "first late2");
}

}  // namespace
}  // namespace engine
