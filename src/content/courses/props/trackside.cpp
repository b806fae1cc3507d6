// What the organisers put up: arches, boards, flags, tents and the podium; and fences and lamps.
#include "content/courses/props/props.h"

namespace content {
namespace {

// Bunting steps through these with i % 5, so that number has to follow the length of this array.
constexpr Color kFestive[] = {Rgb(0xF0453A), Rgb(0xFFC933), Rgb(0x2FA8F0), Rgb(0xF6F3EA), Rgb(0x58C94B)};
constexpr Tint kLimePaint{kRaceLime, 0, 0.6f}, kWhitePaint{kChalk, 0, 0.6f};

// The game's name in slanted strokes, 1 high, centred and readable from +z.
Shape Wordmark() {
  // Each letter is a list of pen strokes on a grid 2 wide and 4 high, with y upwards. Neighbouring
  // points of a stroke must differ, since the direction between them is normalised.
  const std::vector<Outline> c{{{2, 4}, {0, 4}, {0, 0}, {2, 0}}},
      r{{{0, 0}, {0, 4}, {2, 4}, {2, 2}, {0, 2}}, {{1, 2}, {2, 0}}},
      a{{{0, 0}, {0, 4}, {2, 4}, {2, 0}}, {{0, 1.8f}, {2, 1.8f}}},
      g{{{2, 4}, {0, 4}, {0, 0}, {2, 0}, {2, 1.9f}, {1.4f, 1.9f}}}, f{{{0, 0}, {0, 4}, {2, 4}}, {{0, 2}, {1.5f, 2}}},
      l{{{0, 4}, {0, 0}, {2, 0}}};
  constexpr float kPitch = 3.5f, kHalfStroke = 0.43f;
  Shape word;
  // Eight letters at a pitch of 3.5 start at -13.3 and the last one ends at 11.2 + 2 = 13.2, which
  // centres the word to within 0.05. Adding a letter means changing the 4 here.
  float x = -4 * kPitch + 0.7f;
  for (const auto& letter : {c, r, a, g, f, a, l, l}) {
    for (const Outline& stroke : letter) {
      for (std::size_t i = 1; i < stroke.size(); ++i) {
        // Each segment becomes a rectangle that runs half a stroke past both its points, so that
        // two meeting at a corner overlap and fill it.
        const Vec2 along = glm::normalize(stroke[i] - stroke[i - 1]) * kHalfStroke, across{-along.y, along.x};
        const Vec2 from = stroke[i - 1] - along, to = stroke[i] + along;
        word += Polygon({from - across, from + across, to + across, to - across}).Move({x, -2, 0});
      }
    }
    x += kPitch;
  }
  // Strokes reach 0.43 beyond the grid, so the word is 4.86 high, and 4.86 * 0.206 makes it 1. The
  // negative x is needed because +x is on the left for a viewer at +z. The slant comes first, so
  // that it is mirrored along with the letters.
  return word.Warp([](Vec3 p) { return Vec3(p.x + 0.2f * p.y, p.y, 0); }).Scale({-0.206f, 0.206f, 1});
}

// All cells are painted white, then those whose row and column add up to an odd number turn dark.
// The grid lies flat until the last turn stands it up to face +z.
Shape Chequers(int columns, int rows, float cell) {
  return Grid(Vec2(columns, rows) * cell, cell)
      .Paint(kWhitePaint)
      .Paint(kRaceSlate, [](const Facet& facet) { return (facet.ring + facet.side) % 2; })
      .Turn({90, 0, 0});
}

// Adds a copy turned half round. The face must stand at a positive z, in front of what carries it,
// or the two copies would fall into one plane. The copy is explicit because Turn changes the shape
// it is called on.
Shape BothWays(const Shape& face) { return face + Shape(face).Turn({0, 180, 0}); }

Shape StartArch(Random&, bool) {
  // The tower is built around the origin, where one leg can be mirrored into four, and is then
  // moved out to 7.6 and mirrored across the trail. The pennant points to +x, so on both towers it
  // points outwards.
  Shape tower = Post({0.45f, -1, 0.45f}, {0.45f, 6.2f, 0.45f}, 0.09f).MirrorX().MirrorZ().Paint(kChalk);
  tower += Block({1.15f, 2.6f, 1.15f}, {0, -0.6f, 0}).Paint(kRaceLime);
  tower += BothWays(Post({-0.45f, 2, 0.45f}, {0.45f, 3, 0.45f}, 0.05f).MirrorX().Row(3, kUp)).Paint(kChalk);
  tower += Post({0, 6, 0}, {0, 8.6f, 0}, 0.05f).Paint(kChalk) +
           Polygon({{0, 7.5f}, {0, 8.6f}, {1.8f, 8.05f}}).TwoSided().Paint(kSignal);
  // The beam reaches 8.3 to each side, past the legs at 7.6 + 0.45, and up to 6.4, which covers
  // their open tops at 6.2. Its front is at 0.6, and the signs stand just before it at 0.68.
  Shape arch = tower.Move({7.6f, 0, 0}).MirrorX() + Block({16.6f, 1.8f, 1.2f}, {0, 4.6f, 0}).Paint(kRaceSlate);
  return arch + BothWays(Wordmark().Scale(1.15f).Move({0, 5.55f, 0.68f}).Paint(kLimePaint) +
                         Chequers(6, 3, 0.45f).Move({6.4f, 5.5f, 0.68f}).MirrorX());
}

Shape FinishArch(Random&, bool) {
  // The points at 1.2 and 2.4 do not bend the legs; they bound a separate ring on each, 1 on one
  // side and 7 on the other, for the dark bands painted below. A point added or removed shifts
  // these numbers.
  Shape arch = Tube({{-10, -1, 0},
                     {-10, 1.2f, 0},
                     {-10, 2.4f, 0},
                     {-10, 4.2f, 0},
                     {-7.8f, 6.6f, 0},
                     {7.8f, 6.6f, 0},
                     {10, 4.2f, 0},
                     {10, 2.4f, 0},
                     {10, 1.2f, 0},
                     {10, -1, 0}},
                    {0.95f}, 8, Ends::Open);
  arch.Paint(kRaceLime).PaintRings(1, 1, kRaceSlate).PaintRings(7, 7, kRaceSlate);
  arch += Block({11, 2.2f, 2}, {0, 5.7f, 0}).Paint(kRaceSlate) +
          Post({5, 7.8f, 0}, {5.6f, 10.4f, 0}, 0.06f).Paint(kChalk).MirrorX();
  arch += Chequers(4, 3, 0.45f).TwoSided().Move({6.45f, 9.7f, 0}).MirrorX();
  // The chequered strip is 1.1 high, so it ends at 5.1 + 0.55 = 5.65, right where the tube's
  // underside is (6.6 - 0.95). Its z of 0.05 keeps the front and back strips apart.
  return arch + BothWays(Wordmark().Scale(1.45f).Move({0, 6.8f, 1.08f}).Paint(kWhitePaint) +
                         Chequers(30, 2, 0.55f).Move({0, 5.1f, 0.05f}));
}

// Seen from +z its chevrons point to the viewer's left, or to the right.
Shape ArrowBoard(float direction) {
  Shape board = Block({2.5f, 1.15f, 0.08f}, {0, 0.85f, 0}).Paint(kRaceSlate) +
                Post({0.9f, -0.8f, -0.1f}, {0.9f, 1.2f, -0.1f}, 0.07f).Paint(kTimber).MirrorX();
  // The chevron's tip points to +x, the viewer's left. Copies stand at x = -0.72, 0 and 0.72,
  // before the board's front at 0.04.
  board += Polygon({{-0.32f, 0.43f}, {0.02f, 0.43f}, {0.36f, 0}, {0.02f, -0.43f}, {-0.32f, -0.43f}, {0.02f, 0}})
               .Move({-0.72f, 1.42f, 0.1f})
               .Row(3, {0.72f, 0, 0})
               .Paint(Tint(Rgb(0xFFD21F), 0, 1));
  // The direction is a mirror factor and has to be 1 or -1; another value would stretch the board
  // as well.
  return board.Scale({direction, 1, 1});
}
Shape ArrowLeft(Random&, bool) { return ArrowBoard(1); }
Shape ArrowRight(Random&, bool) { return ArrowBoard(-1); }

Shape Hoarding(Random& random, bool fine) {
  const bool isLime = random.Chance(0.5f);
  Shape board = Block({3.9f, 1.5f, 0.1f}, {0, -0.55f, 0}).Cut(FacesDown).Paint(isLime ? kRaceLime : kRaceSlate);
  // The lettering contrasts with the board, dark on lime or white on dark, and is left out at a
  // distance.
  return fine ? board + Wordmark().Scale(0.52f).Move({0, 0.52f, 0.09f}).Paint(isLime ? Tint(kRaceSlate) : kWhitePaint)
              : board;
}

Shape Feather(Tint tint) {
  // The cloth's slanted lower edge and the white strip's upper edge share the points at 1.2 and
  // 1.9, so there is no gap between them; move both together.
  Shape flag = Polygon({{0, 1.2f}, {0, 4.3f}, {0.35f, 4.6f}, {0.8f, 4.3f}, {0.85f, 1.9f}}).Paint(tint.Glowing(0.5f));
  flag += Polygon({{0, 0.8f}, {0, 1.2f}, {0.85f, 1.9f}, {0.85f, 1.5f}}).Paint(kWhitePaint);
  return (flag.TwoSided() + Post({0, -1, 0}, {0, 4.3f, 0}, 0.05f).Paint(kRaceSlate)).Turn({0, 90, 0});
}
Shape Flag(Random& random, bool) { return Feather(random.Chance(0.5f) ? kRaceLime : Rgb(0x2FA8F0)); }
Shape JumpFlag(Random&, bool) { return Feather(kSignal); }

// Marks what must not be hit.
Shape HazardPole(Random&, bool) {
  // The radius is the same at all five points; they are there to split the pole into four rings,
  // of which 1 and 3 turn red.
  Shape pole = Lathe({{0.09f, -0.3f}, {0.09f, 0.9f}, {0.09f, 1.4f}, {0.09f, 1.9f}, {0.09f, 2.4f}}, 4, Ends::Open)
                   .Paint(kWhitePaint)
                   .Paint(Tint(kPaintRed, 0, 1), [](const Facet& facet) { return facet.ring % 2; });
  Shape sign = Polygon({{-0.62f, 0}, {0, 1.05f}, {0.62f, 0}}).Paint(Tint(Rgb(0xFFD21F), 0, 1));
  // The two panes form an exclamation mark, 0.04 before the triangle so that they do not lie in
  // its plane.
  sign += (Pane({0.12f, 0.38f}, {0, 0.52f, 0.04f}) + Pane({0.12f, 0.12f}, {0, 0.18f, 0.04f})).Paint(kRaceSlate);
  return pole + BothWays(sign.Move({0, 2.2f, 0.1f}));
}

Shape Tent(Random& random, bool) {
  Shape tent =
      Lathe({{3, 2.2f}, {3, 2.6f}, {0.9f, 3.4f}, {0, 4.3f}}, 4).Paint(random.Pick(kFestive)).PaintRings(0, 0, kChalk);
  // The corner posts end at 2.3, a little above the roof's lower edge at 2.2, which hides their
  // open tops.
  return tent + Post({2, -1, 2}, {2, 2.3f, 2}, 0.07f).MirrorX().MirrorZ().Paint(kChalk) +
         Block({3, 1.6f, 0.9f}, {0, -0.7f, 1.2f}).Paint(kRaceSlate);
}

Shape Podium(Random&, bool) {
  Shape podium =
      Block({9, 1.3f, 4}, {0, -1, 0}).Paint(kPaintRed) + Block({8.6f, 4.4f, 0.3f}, {0, 0, -1.7f}).Paint(kRaceSlate);
  podium +=
      Wordmark().Scale(1.1f).Move({0, 3.5f, -1.48f}).Paint(kLimePaint) + Chequers(20, 2, 0.43f).Move({0, 2.3f, -1.48f});
  // Each entry is a step's x, its height and its medal's colour. The deck's top is at -1 + 1.3 =
  // 0.3, so the steps start there, and each star sits at half the step's height, 0.05 before its
  // front.
  const std::tuple<float, float, Color> kSteps[] = {
      {0, 1.2f, Rgb(0xFFC933)}, {2.1f, 0.85f, Rgb(0xAEB9C9)}, {-2.1f, 0.6f, Rgb(0xD0854A)}};
  for (const auto& [x, height, medal] : kSteps) {
    podium += Block({2, height, 1.8f}, {x, 0.3f, 0}).Paint(kChalk) +
              Polygon(Star(0.28f, 0.12f)).Move({x, 0.3f + height / 2, 0.95f}).Paint(medal);
  }
  return podium;
}

// Spans the trail, higher than anyone flies between jumps.
Shape Bunting(Random&, bool) {
  Shape line = Post({9, -2, 0}, {9, 6.4f, 0}, 0.11f).Paint(kTimber).MirrorX();
  // A parabola that hangs at 5 in the middle and rises to 5 + 1.3 = 6.3 at x = 9 and -9, just
  // below the tops of the posts; 81 is 9 squared.
  const auto sag = [](float x) { return Vec2(x, 5 + 1.3f * x * x / 81); };
  for (int i = 0; i < 18; ++i) {
    // Each pennant is 1 wide and shares its upper corners with its neighbours, so 18 of them fill
    // the line from -9 to 9. The lower tip hangs 0.85 under the line.
    line += Polygon({sag(i - 9.0f), sag(i - 8.0f), sag(i - 8.5f) - Vec2(0, 0.85f)})
                .TwoSided()
                .Paint(Tint(kFestive[i % 5], 0, 0.6f));
  }
  return line;
}

Shape Fence(Random&, bool fine) {
  Shape fence = Pane({4.1f, 0.16f}, {0, 0.5f, 0}).Row(2, {0, 0.45f, 0}).TwoSided();
  // There is a post at one end only. The rails reach 2.05 to each side, so in a row spaced 4 apart
  // the next piece overlaps by 0.1 and brings the post for the other end.
  if (fine) fence += Post({-2, -0.8f, 0}, {-2, 1.25f, 0}, 0.11f);
  return fence.Paint(kTimber.Shaded(0.85f));
}
Shape DryWall(Random& random, bool) {
  return Block({4.2f, 2, 0.7f}, {0, -1, 0})
      .Cut(FacesDown)
      .Roughen(0.1f, random.Range(0, 99))
      .Paint(kStone)
      .Paint(kCap, FacesUp)
      .Mottle(0.08f);
}
Shape HayBale(Random&, bool) {
  // The axis is at 0.7 and the radius is 0.85, so the bale sinks about 0.15 into the ground
  // instead of balancing on an edge.
  return Rod({-0.7f, 0.7f, 0}, {0.7f, 0.7f, 0}, 0.85f, 8)
      .Paint(Rgb(0xD9A93F))
      .PaintRings(0, 0, Rgb(0xF0CC62))
      .Mottle(0.05f);
}
Shape Barrel(Random&, bool) {
  return Lathe({{0.7f, -0.2f}, {0.78f, 0.45f}, {0.78f, 0.9f}, {0.7f, 1.5f}}, 8)
      .Cut(FacesDown)
      .Paint(kSignal)
      .PaintRings(1, 1, kChalk);
}
Shape Crates(Random&, bool) {
  return (Block({1.4f, 1.4f, 1.4f}, {0, -0.2f, 0}) + Block(Vec3(0.9f), {0, 1.2f, 0}).Turn({0, 25, 0}))
      .Cut(FacesDown)
      .Paint(kTimber)
      .Mottle(0.1f);
}

Shape StreetLamp(Random&, bool) {
  // The post ends at 4.2 inside the glass, which starts at 4.1, and the roof of radius 0.55
  // overhangs the glass's rim of 0.42 at 4.8.
  return (Post({0, -1, 0}, {0, 4.2f, 0}, 0.1f) + Spike(0.55f, 0.4f, 4).Move({0, 4.8f, 0})).Paint(kIron) +
         Lathe({{0.22f, 4.1f}, {0.42f, 4.8f}}, 4).Paint(kLampLight);
}
Shape Torch(Random&, bool) {
  return Post({0, -1, 0}, {0, 2.1f, 0}, 0.09f).Paint(kWood) +
         Lathe({{0, 1.9f}, {0.32f, 2.35f}, {0, 3.2f}}, 4).Paint(kLampLight).PaintRings(0, 0, Tint(kSignal, 0, 1));
}
Shape Lantern(Random&, bool) {
  return (Post({0, -1, 0}, {0, 3.5f, 0}, 0.09f) + Post({0, 3.4f, 0}, {0, 3.5f, 1}, 0.06f)).Paint(kWood) +
         Ellipsoid({0.42f, 0.5f, 0.42f}, 6, 3)
             .Move({0, 2.9f, 0.85f})
             .Paint(Tint(Rgb(0xFF5A3C), 0, 1))
             .PaintRings(1, 1, Tint(Rgb(0xFF9A4D), 0, 1));
}

// Only the last three throw light on the ground, over a radius of 12 or 10. The glow in their
// paint is set apart from this, so a change to one does not carry over to the other.
constexpr PropKind kTrackside[] = {
    {"start_arch", StartArch, 0, true},
    {"finish_arch", FinishArch, 0, true},
    {"arrow_left", ArrowLeft},
    {"arrow_right", ArrowRight},
    {"hoarding", Hoarding, 0, true},
    {"flag", Flag, 0, true},
    {"jump_flag", JumpFlag, 0, true},
    {"hazard_pole", HazardPole, 0, true},
    {"tent", Tent},
    {"podium", Podium},
    {"bunting", Bunting, 0, true},
    {"fence", Fence, 0, true},
    {"dry_wall", DryWall, 0, true},
    {"hay_bale", HayBale},
    {"barrel", Barrel},
    {"crates", Crates},
    {"street_lamp", StreetLamp, 12},
    {"torch", Torch, 10},
    {"lantern", Lantern, 10},
};

}  // namespace

std::span<const PropKind> TracksideProps() { return kTrackside; }

}  // namespace content
