// The profile's figures: rings for the campaign's places, the grand prix and the tricks landed, each room's tasks
// done, and the best time of the free race.
#include "content/screens/home/home_parts.h"
#include "content/screens/profile/profile_view.h"
#include "game/home/profile/profile_statistics.h"

namespace content {
namespace {

using namespace theme;
using namespace E_STATISTICS_KEY;

constexpr int kTextBest = 60001013, kTextTricks = 60001035, kTextFailed = 60001084, kTextDefeat = 60001047;
constexpr int kTextCampaign = 60002325, kTextFreeRace = 60002365, kTextGrandPrix = 60013001;
constexpr int kTextFirst = 60002271, kTextSecond = 60002272, kTextThird = 60002273;
constexpr int kTextTotal = 60019012, kTextWon = 60019013, kTextLanded = 60019014, kTextTasksDone = 60019015;
// Three cards of 436 at a pitch of 452 fill the page's width of 1340 exactly, with gaps of 16.
constexpr float kCardWidth = 436, kCardPitch = 452, kRing = 300;

// One share of a ring: the statistic that it counts, its name in the legend, and the colour that
// ties the two together.
struct Slice {
  int key;
  int text;
  Color color;
};

Sprite& AddTitledCard(Node& page, const char* name, Spot spot, int title, const char* icon) {
  Sprite& card = Named(name, AddCard(page, spot));
  // Measured from the card's middle: in a card of 436 by 568 the title's line lies at 284 - 48 =
  // 236 and the left edge at -218.
  const float top = spot.height / 2 - 48, left = -spot.width / 2;
  AddImage(card, {left + 54, top, 68}, icon);
  AddText(card, {left + 100, top, spot.width - 120}, title, kHeading.Scaled(0.9f).Left());
  return card;
}

void AddLegend(Sprite& card, const std::vector<Slice>& slices) {
  // The entries share the width evenly: three get 412 / 3, about 137 each, and two get 206. The
  // list must not be empty, as its size is the divisor.
  const float pitch = (kCardWidth - 24) / static_cast<float>(slices.size());
  Grid& row = AddGrid(card, {0, -166, pitch, 30});
  for (const Slice& slice : slices) {
    AddPriceTag(row, {0, 0, pitch - 6}, "Disc", slice.text, kCaption.Scaled(0.8f)).icon.color = slice.color;
  }
}

// What the slices leave of the ring is the rest; `restText` names it in the legend.
StatisticsPie AddPie(Sprite& card, int totalKey, int rateText, std::vector<Slice> slices, int restText = 0) {
  StatisticsPie pie;
  pie.totalKey = totalKey;
  Node& ring = AddGroup(card, "Pie", {0, 26});
  AddImage(ring, {0, 0, kRing + 16}, "Disc", kWell);
  // This full disc lies under the slices, so its colour shows wherever they leave the ring open.
  // No value is needed for the rest.
  AddImage(ring, {0, 0, kRing}, "Disc", kSteel);
  // Goes backwards, so that the first slice is drawn last and lies on top. The circles share one
  // size and place, so each must be filled up to the sum of its own share and those before it.
  // Shares of 20% and 30% need fills of 0.2 and 0.5; a fill of 0.3 would show only a third of the
  // second slice.
  for (auto slice = slices.rbegin(); slice != slices.rend(); ++slice) {
    Sprite& circle = AddImage(ring, {0, 0, kRing}, "Disc", slice->color);
    circle.fill = Fill::Clockwise;
    // Inserting at the front undoes the backward loop, so `shares` has the order in which the
    // caller listed the slices.
    pie.shares.insert(pie.shares.begin(), {slice->key, circle});
  }
  // Turns the discs into a ring by covering their middle, so it must come after the slices and
  // before the texts.
  AddImage(ring, {0, 0, kRing * 0.66f}, "Disc", kWell);
  pie.winRate = AddText(ring, {0, 12, 166}, "", kTitle.Scaled(0.84f));
  AddText(ring, {0, -36, 140}, rateText, kCaption.Scaled(0.9f));

  // Added only now, after the loop, so the rest gets a legend entry but no circle. The default 0
  // leaves it out, as for the races, where the three places stand alone in the legend.
  if (restText != 0) slices.push_back({NONE, restText, kSteel});
  AddLegend(card, slices);
  Sprite& total = AddWell(card, {0, -234, kCardWidth - 32, 68});
  AddText(total, {-180, 0, 200}, kTextTotal, kCaption.Left());
  pie.totalCount = AddText(total, {180, 0, 150}, "", kNumber.Right());
  return pie;
}

// Returns the empty label for the number. With wells of 276 at a pitch of 290, the three places
// -1, 0 and 1 span 856 of the card's 888.
TextLabel& AddTaskCount(Sprite& card, int place, HOME_ROOM room) {
  const RoomLook look = LookOf(room);
  Sprite& well = AddWell(card, {place * 290.0f, -42, 276, 132});
  AddImage(well, {-84, 0, 76}, look.icon, look.color);
  AddText(well, {-30, 32, 156}, look.name, kCaption.Left());
  return AddText(well, {-30, -18, 156}, "", kTitle.Left());
}

}  // namespace

ProfileTab& BuildStatisticsPage(Node& page) {
  ProfileStatistics& tab = page.Add<ProfileStatistics>();
  // `place` counts columns from the middle one. At y = 131 and 568 high, a card reaches from the
  // page's top at 415 down to -153.
  const auto addPieCard = [&page](const char* name, int place, int title, const char* icon) -> Sprite& {
    return AddTitledCard(page, name, {place * kCardPitch, 131, kCardWidth, 568}, title, icon);
  };
  // The slices are listed from first to third place, and that is also their order around the ring
  // and in the legend.
  tab.statisticsRace = AddPie(addPieCard("Races", -1, kTextCampaign, "co_Street_Go"), KEY_RACE_TOTAL, kTextWon,
                              {{KEY_RACE_1st, kTextFirst, kAmber},
                               {KEY_RACE_2nd, kTextSecond, kWhite.Shaded(0.9f)},
                               {KEY_RACE_3rd, kTextThird, kOrange.Shaded(0.85f)}});
  // A single slice is enough here: the defeats are what the wins leave of the ring.
  tab.statisticsWGP = AddPie(addPieCard("GrandPrix", 0, kTextGrandPrix, "co_Street_World"), KEY_WGP_TOTAL, kTextWon,
                             {{KEY_WGP_WIN, kTextWon, kGreen}}, kTextDefeat);
  tab.statisticsSkill = AddPie(addPieCard("Tricks", 1, kTextTricks, "co_Street_GameMode"), KEY_SKILL_USE_TOTAL,
                               kTextLanded, {{KEY_SKILL_SUCCES, kTextLanded, kPink}}, kTextFailed);

  // The lower cards reach from -169 to -415, the page's bottom edge, and so keep the gap of 16 to
  // the upper ones.
  constexpr float kLowY = -292, kLowHeight = 246;
  // This card spans two columns: centred at -226 and 888 wide, it runs from -670 to 218. The free
  // race takes the third column, from 234 on.
  Sprite& tasks = AddTitledCard(page, "Tasks", {-kCardPitch / 2, kLowY, kCardPitch + kCardWidth, kLowHeight},
                                kTextTasksDone, "AttendanceStamp");
  tab.officeCount = AddTaskCount(tasks, -1, HOME_ROOM::OFFICE_ROOM);
  tab.gymCount = AddTaskCount(tasks, 0, HOME_ROOM::GYM_ROOM);
  tab.homeCount = AddTaskCount(tasks, 1, HOME_ROOM::HOME_ROOM);

  Sprite& freeRace =
      AddTitledCard(page, "FreeRace", {kCardPitch, kLowY, kCardWidth, kLowHeight}, kTextFreeRace, "Icon_FreeStyle");
  Sprite& record = AddWell(freeRace, {0, -42, kCardWidth - 32, 132});
  AddText(record, {0, 32, 360}, kTextBest, kCaption);
  tab.bestRecord = AddText(record, {0, -18, 380}, "", kTitle.In(kLime));
  return tab;
}

}  // namespace content
