/*
 * Models the trophies and badges of the leagues and registers a photograph of each as a sprite.
 * RegisterTrophies goes through the leagues and hands RegisterPrize a name and a function that
 * builds the shape. Trophy and Badge draw on the same parts, namely stars, wings and crown, and
 * choose among them by the league's class. The sprites are found by names such as Icon_4_Trophy or
 * Icon_4_Gold, so a change to a format string has to be matched wherever the name is used.
 */
#include "content/screens/trophies.h"

#include <fmt/core.h>

#include "content/models/kit/solids.h"
#include "content/models/photo_booth.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/sprite.h"

namespace content {
namespace {

// Leagues count from 1: 1 to 3 are class 0, 4 to 6 class 1, 7 to 9 class 2, and 10 alone is class
// 3. The class indexes arrays of four, so a league above 12 would need longer ones.
constexpr int kLeagues = 10, kLeaguesPerClass = 3;
constexpr Color kGold = Rgb(0xFFC933), kSilver = Rgb(0xDDE6F5), kBronze = Rgb(0xDB8A4C), kUnwon = Rgb(0x44557C);

// 0 amateur, 1 pro, 2 champions, 3 grand master.
int ClassOf(int league) { return (league - 1) / kLeaguesPerClass; }

// One for each step within the class, facing +z.
Shape Stars(int league, float size) {
  const int count = (league - 1) % kLeaguesPerClass + 1;
  // Stars shrink as their number grows, to keep the row within bounds: at size 0.3, one star has a
  // radius of 0.25 and each of three has 0.125.
  const float radius = size / (0.6f + 0.6f * count);
  Shape stars = Extrude(Star(radius, radius * 0.48f), 0.04f).Row(count, kRight * (radius * 1.8f));
  // The row starts at the origin and grows to the right, so it is moved back by half its span.
  // Three stars span 3.6 radii and move by 1.8.
  return stars.Move(kRight * (-radius * 0.9f * (count - 1))).Paint(Tint(kWhite).Glowing(0.7f));
}

Shape Crown(float width) {
  const Outline outline{{-0.4f, 0},     {-0.55f, 0.6f}, {-0.22f, 0.34f}, {0, 0.75f},
                        {0.22f, 0.34f}, {0.55f, 0.6f},  {0.4f, 0}};
  return Extrude(outline, 0.2f).Scale(width).Paint(kGold);
}

Shape Wings(Color metal, int feathers) {
  Shape feather = Extrude({{0, -0.05f}, {0.5f, -0.09f}, {0.78f, 0.04f}, {0, 0.08f}}, 0.05f).Paint(metal);
  // Each further feather is turned by 21 degrees and scaled to 0.93 against the one before. The
  // finished fan is then raised by 36 degrees and mirrored for the other side.
  return feather.Repeat(feathers, Compose(Vec3(0), FromEuler({0, 0, -21}), Vec3(0.93f))).Turn({0, 0, 36}).MirrorX();
}

Shape Trophy(int league) {
  const int rank = ClassOf(league);
  const Color metal = std::array{kBronze, kSilver, kGold, kGold}[rank];
  Shape cup = Lathe({{0.24f, 0.3f},
                     {0.08f, 0.38f},
                     {0.06f, 0.52f},
                     {0.24f, 0.64f},
                     {0.34f, 0.85f},
                     {0.36f, 1.12f},
                     {0.41f, 1.18f},
                     {0.3f, 1.17f}},
                    12);
  // The league's colour has to come after the metal, which would otherwise paint over it.
  cup.Paint(metal).PaintRings(4, 4, LeagueColor(league));
  if (rank < 2)
    cup += Tube(Curved({{0.33f, 1.04f, 0}, {0.56f, 1.04f, 0}, {0.53f, 0.8f, 0}, {0.24f, 0.66f, 0}}), {0.04f})
               .Paint(metal)
               .MirrorX();
  // From class 2 on, wings take the place of the handles: three feathers a side there, four in
  // class 3.
  if (rank >= 2) cup += Wings(metal, rank + 1).Move({0, 0.85f, 0});
  if (rank == 3) cup += Crown(0.5f).Move({0, 1.17f, 0});
  cup += Box({0.8f, 0.3f, 0.6f}, 0.03f).Move({0, 0.15f, 0}).Paint(Rgb(0x8A5A3C));
  // The base reaches to 0.3 at the front, so the stars at 0.31 stand just before it. They also get
  // larger with the step, 0.14, 0.18 and 0.22, to make up for sharing the row.
  return cup + Stars(league, 0.14f + 0.04f * ((league - 1) % kLeaguesPerClass)).Move({0, 0.15f, 0.31f});
}

Shape Badge(int league, Color metal) {
  const int rank = ClassOf(league), sides = std::array{16, 6, 8, 8}[rank];
  Shape badge = Lathe({{0.5f, 0}, {0.5f, 0.04f}, {0.43f, 0.12f}, {0.35f, 0.07f}, {0, 0.1f}}, sides).Paint(metal);
  // The lathe turns about the upright axis, so the disc is tipped to face +z. That happens before
  // the stars are added, as they face that way already.
  badge.PaintRings(3, 4, LeagueColor(league)).Turn({90, 0, 0});
  badge += Stars(league, 0.3f).Move({0, 0, 0.12f});
  const Outline ribbon{{0, 0}, {0.26f, 0}, {0.42f, -0.66f}, {0.26f, -0.6f}, {0.14f, -0.76f}};
  badge += Extrude(ribbon, 0.02f).Move({0, 0, -0.06f}).Paint(LeagueColor(league).Shaded(0.85f)).MirrorX();
  if (rank >= 2) badge += Wings(metal, rank + 1).Move({0, 0, -0.03f});
  if (rank == 3) badge += Crown(0.45f).Move({0, 0.42f, 0});
  return badge;
}

void RegisterPrize(std::string name, std::function<Shape()> model) {
  RegisterSprite(std::move(name), Vec2(160), [model] {
    return Photograph([&model](Node& node) { node.Add<MeshRenderer>(model().ToMesh()); }, {.above = 8, .outline = 0});
  });
}

}  // namespace

Color LeagueColor(int league) {
  return std::array{Rgb(0x35B868), Rgb(0x2E8CF0), Rgb(0x9A52F0), Rgb(0xE8364F)}[ClassOf(league)];
}

void RegisterTrophies() {
  for (int league = 1; league <= kLeagues; ++league) {
    RegisterPrize(fmt::format("Icon_{}_Trophy", league), [league] { return Trophy(league); });
    // The first league's is drawn by hand.
    if (league > 1) {
      // The second Paint covers stars, rings and ribbon as well, which leaves the whole badge in
      // the one dull colour.
      RegisterPrize(fmt::format("Icon_{}_Disable", league), [league] { return Badge(league, kUnwon).Paint(kUnwon); });
    }
    for (const auto& place : {std::pair("Gold", kGold), {"Silver", kSilver}, {"Bronze", kBronze}}) {
      // League and place are copied into the function, which may be called after the loop has
      // moved on.
      RegisterPrize(fmt::format("Icon_{}_{}", league, place.first),
                    [league, place] { return Badge(league, place.second); });
    }
  }
}

}  // namespace content
