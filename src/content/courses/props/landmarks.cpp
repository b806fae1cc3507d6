// The big buildings by which courses are known.
#include "content/courses/props/buildings.h"

namespace content {
namespace {

Shape Lookout(Random&, bool) {
  // The legs lean in by 0.07 for each unit of height. The braces below follow the same slope: 3.12
  // is the leg's offset at the ground, and 0.37 is what it loses over a bay of 5.3. Change the
  // legs and these numbers must change too.
  Shape tower = Post({3.4f, -4, 3.4f}, {2, 16, 2}, 0.3f).Around(4);
  for (const float y : {0.0f, 5.3f, 10.6f}) {
    const float low = 3.12f - 0.07f * y, high = low - 0.37f;
    // Mirroring one diagonal makes a cross, and the four copies put it on every side.
    tower += Post({-low, y, low}, {high, y + 5.3f, high}, 0.15f).MirrorX().Around(4);
  }
  tower =
      (tower + Block({7.4f, 1.1f, 7.4f}, {0, 16, 0})).Paint(kWood) + Block({5, 3.2f, 5}, {0, 16.5f, 0}).Paint(kWall);
  return tower + Pane({4, 1.3f}, {0, 18.4f, 2.6f}).Around(4).Paint(kLampLight) +
         Cone(5.4f, 2.8f, 4).Move({0, 19.7f, 0}).Paint(kRoof);
}

Shape Windmill(Random& random, bool) {
  // PaintRings counts the bands between neighbouring profile points, from 0. Six points make five
  // bands: 0 is the stone foot, and 2 to 4 form the cap.
  Shape mill = Lathe({{5, -4}, {4.4f, 3}, {3, 15}, {3.5f, 15}, {2.6f, 17.6f}, {0, 19}}, 8)
                   .Paint(kWall)
                   .PaintRings(0, 0, kStone)
                   .PaintRings(2, 4, kRoof);
  const Shape sail = Block({0.35f, 11, 0.3f}).Paint(kWood) +
                     Pane({2.4f, 8.4f}, {1.35f, 6.7f, 0}).TwoSided().Paint(Tint(kChalk, 0, 0.5f));
  // The copy is needed because these calls change the shape they are called on, and sail is const.
  // The random turn comes before the move, so the sails spin about their own hub.
  mill += Shape(sail).Around(4, kForward).Turn({0, 0, random.Range(15.f, 70.f)}).Move({0, 15.6f, 4.3f});
  // Each window sits 0.4 further in than the one below, as the wall narrows by that much over 3.4.
  return mill + Pane({1, 1.6f}, {0, 4, 4.3f}).Row(3, {0, 3.4f, -0.4f}).Paint(kRaceSlate);
}

Shape Lighthouse(Random&, bool) {
  Shape tower = Lathe({{5, -12},
                       {4, 4},
                       {3.7f, 9},
                       {3.4f, 14},
                       {3.1f, 19},
                       {2.8f, 24},
                       {4.2f, 25},
                       {4.2f, 26},
                       {2.2f, 26},
                       {2.2f, 29.5f},
                       {3.1f, 29.5f},
                       {0, 33}},
                      10)
                    .Paint(kChalk);
  // The band numbers follow the profile, so a point added there shifts all that come after it.
  // Bands 1 and 3 are stripes, 5 to 7 the gallery, 8 the lamp room and 9 to 10 its roof.
  tower.PaintRings(1, 1, kPaintRed)
      .PaintRings(3, 3, kPaintRed)
      .PaintRings(5, 7, kRaceSlate)
      .PaintRings(8, 8, kLampLight)
      .PaintRings(9, 10, kPaintRed);
  return tower + Gabled({6, 3.5f, 9}, 2.5f, kChalk, kPaintRed).Move({6.5f, 0, 0});
}

// Everything but the windows and the flag scales with the radius. For a radius of 3.4 and a height
// of 14, the roof runs from 15.5 to 25.7, and the flag starts at 25.5 so that it touches the tip.
// The foot goes down to -10.
Shape Turret(float radius, float height) {
  Shape turret =
      Lathe({{radius * 1.1f, -10}, {radius, height - 2}, {radius * 1.25f, height}, {radius * 1.25f, height + 1.5f}}, 8)
          .Paint(kWall)
          .Mottle(0.05f);
  turret += Cone(radius * 1.45f, radius * 3, 8).Move({0, height + 1.5f, 0}).Paint(kRoof) +
            Pane({0.8f, 1.9f}, {0, height - 5, radius}).Around(4).Paint(kRaceSlate);
  return turret +
         Polygon({{0, 0}, {0, 1.6f}, {3, 0.8f}}).TwoSided().Move({0, height + 1.3f + radius * 3, 0}).Paint(kPaintRed);
}

Shape Castle(Random&, bool) {
  Shape wall = Block({30, 19, 2}, {0, -10, 15}) + Block({1.6f, 1.4f, 2}, {-10.5f, 9, 15}).Row(8, {3, 0, 0});
  // One wall with its battlements and one corner turret make a quarter of the ring; the turrets
  // hide the joints between walls.
  Shape castle = (wall.Paint(kWall.Shaded(0.92f)) + Turret(3.4f, 14).Move({15, 0, 15})).Around(4);
  // The outer walls are 9 high, so the keep's windows start above them. Windows ignores the height
  // it is given, hence the 0.
  castle += Gabled({14, 18, 16}, 8, kWall, kRoof) + Windows({14, 0, 16}, 3, kRaceSlate).Move({0, 9, 0}) +
            Turret(3.8f, 30).Move({7, 0, -5});
  // Added after the copies, so there is a single gate, 0.2 in front of the wall's outer face at
  // 16.
  return castle + Polygon({{-2.5f, -4}, {-2.5f, 4}, {0, 6.4f}, {2.5f, 4}, {2.5f, -4}}).Move({0, 0, 16.2f}).Paint(kWood);
}

Shape StepTemple(Random&, bool) {
  Shape temple = Block({40, 10, 40}, {0, -10, 0});
  // Each step is 4 high and starts 2.2 inside the top of the one below, which leaves a ledge. Six
  // of them end at 24, where the shrine stands.
  for (int i = 0; i < 6; ++i) temple += Lathe({{26 - 3.4f * i, 0}, {24.8f - 3.4f * i, 4}}, 4).Move({0, 4.0f * i, 0});
  temple.Paint(kWall).Mottle(0.07f).Paint(kCap, FacesUp);
  // The stairs come after the temple has been painted and mottled, so they keep their own lighter
  // tone.
  temple += Extrude({{5, 0}, {21, 0}, {5, 24.4f}}, 6).Around(4).Paint(kWall.Shaded(1.15f)) +
            Block({8, 5, 8}, {0, 24, 0}).Paint(kWall);
  return temple + Block({9.6f, 1.4f, 9.6f}, {0, 29, 0}).Paint(kRoof) +
         Pane({2.6f, 3.4f}, {0, 26, 4.2f}).Around(4).Paint(kRaceSlate);
}

Shape ClockTower(Random&, bool) {
  // The tower's top is at 30. The third band covers it from 29.6 to 30.5, where the roof begins.
  Shape tower = Block({8, 36, 8}, {0, -6, 0}).Paint(kWall) +
                Block({9.2f, 0.9f, 9.2f}, {0, 12, 0}).Row(3, {0, 8.8f, 0}).Paint(kStone);
  // Rim, dial and hands lie 0.1 apart in depth, so that none flickers through another. The whole
  // face is finished before it is copied to the four sides.
  Shape face = Polygon(Oval(Vec2(3), 14)).Paint(kRaceSlate) +
               Polygon(Oval(Vec2(2.6f), 14)).Move({0, 0, 0.1f}).Paint(Tint(kChalk, 0, 0.6f));
  face += (Pane({0.35f, 2.3f}, {0, 1, 0.2f}) + Pane({1.7f, 0.4f}, {-0.7f, 0, 0.2f})).Paint(kRaceSlate);
  tower += (face.Move({0, 25.6f, 4.1f}) + Pane({1.3f, 4}, {1.5f, 17, 4.1f}).MirrorX().Paint(kRaceSlate)).Around(4);
  return tower + Lathe({{6, 30.5f}, {4.8f, 34}, {1.6f, 37}, {0, 44}}, 4).Paint(Rgb(0x4FB39C));
}

Shape Pagoda(Random&, bool) {
  Shape pagoda = Block({15, 7, 15}, {0, -6, 0}).Paint(kStone);
  // Floors are 5 apart and start on the base's top at 1, their widths shrinking from 10 to 4.8.
  // Each roof reaches 5.8, so it closes over the foot of the floor above. The last one ends at
  // 26.8, which hides the start of the spike at 26.
  for (int i = 0; i < 5; ++i) {
    const float width = 10 - 1.3f * i;
    Shape floor =
        Block({width, 4, width}).Paint(kPaintRed) + Pane({width * 0.24f, 2}, {-width * 0.3f, 1.8f, width / 2 + 0.1f})
                                                        .Row(3, {width * 0.3f, 0, 0})
                                                        .Around(4)
                                                        .Paint(kChalk);
    floor += Lathe({{width * 0.7f, 3.2f}, {width + 2.4f, 3.7f}, {width * 0.8f, 4.3f}, {width * 0.45f, 5.8f}}, 4)
                 .Paint(kRoof);
    pagoda += floor.Move({0, 1 + 5.0f * i, 0});
  }
  return pagoda + Spike(0.6f, 8, 5).Move({0, 26, 0}).Paint(Rgb(0xFFC933));
}

// A roof on columns, which the trail can pass through.
Shape Colonnade(Random&, bool) {
  // Five columns from z -12 to 12 are mirrored to the other side, with nothing between the rows.
  // Their open ends are hidden by the ground and by the slab at 12.
  Shape hall =
      Lathe({{1.4f, -8}, {1, 11}, {1.6f, 12}}, 8, Ends::Open).Move({8.6f, 0, -12}).Row(5, {0, 0, 6}).MirrorX() +
      Block({22, 1.8f, 29}, {0, 12, 0});
  return hall.Paint(kWall).Mottle(0.04f) +
         Extrude({{-12, 13.8f}, {0, 19}, {12, 13.8f}}, 30).Paint(kWall).Paint(kRoof, FacesUp) +
         Polygon(Star(1.7f, 0.8f, 8)).Move({0, 15.9f, 15.2f}).MirrorZ().Paint(kRoof.Glowing());
}

// Crosses high above the trail, with a train on it.
Shape Viaduct(Random&, bool) {
  constexpr float kSpan = 22;
  // The outline of one arch with half a pier on either side. Neighbours meet at 11, where two
  // halves make a whole pier, so the outline must stay exactly kSpan wide.
  Shape bridge = Extrude({{-11, 24},
                          {11, 24},
                          {11, -25},
                          {8.8f, -25},
                          {9, 12},
                          {7, 17.5f},
                          {3, 20.5f},
                          {-3, 20.5f},
                          {-7, 17.5f},
                          {-9, 12},
                          {-8.8f, -25},
                          {-11, -25}},
                         5);
  // Seven arches centred on the trail run from -77 to 77, the length of the deck. The chained
  // calls change bridge itself, so += adds the deck to all of them.
  bridge.Move({-3 * kSpan, 0, 0}).Row(7, kRight * kSpan).Paint(kWall).Mottle(0.04f) +=
      Block({7 * kSpan, 0.9f, 6}, {0, 24, 0}).Paint(kStone);
  // Carriages are 10 long and 11 apart, which leaves a gap of 1. The deck's top is at 24.9, just
  // under their floor.
  bridge += (Block({10, 3.2f, 3}).Paint(kPaintRed) +
             Pane({1.4f, 1.1f}, {-3.6f, 2, 1.6f}).Row(4, {2.4f, 0, 0}).MirrorZ().Paint(kLampLight))
                .Move({-24, 25, 0})
                .Row(3, {11, 0, 0});
  bridge += (Rod({7, 26.6f, 0}, {14, 26.6f, 0}, 1.5f, 8) + Block({3, 4, 3}, {5.6f, 25, 0}) +
             Cylinder(0.6f, 2, 6).Move({12.6f, 27.8f, 0}))
                .Paint(kRaceSlate);
  // Each puff is 1.27 times the size of the last. The scaling also pushes its position away from
  // the origin, which the negative offset makes up for: from (12, 31) the smoke goes to about
  // (8.7, 32) and then (4.6, 33.2), back along the train.
  return bridge + Ball(1.2f, 6, 3)
                      .Move({12, 31, 0})
                      .Repeat(4, Compose({-6.5f, -7.4f, 0}, kNoRotation, Vec3(1.27f)))
                      .Paint(Tint(kChalk, 0, 0.6f));
}

Shape Observatory(Random&, bool) {
  // Bands 0 to 3 are the drum and its ledge, 4 to 6 the dome.
  Shape dome = Lathe({{10, -10}, {10, 8}, {10.8f, 8}, {10.8f, 9}, {10, 9}, {9, 13.5f}, {6, 17.3f}, {0, 19.2f}}, 14)
                   .Paint(kWall.Glowing(0.7f))
                   .PaintRings(0, 3, kRoof);
  // Darkens one of the 14 sides from the dome's rim to its top, as the slit for the telescope.
  dome.Paint(kRaceSlate, [](const Facet& facet) { return facet.ring > 3 && facet.side == 13; });
  return dome + Rod({0, 12, 3}, {0, 21, 13}, 1.3f, 8).Paint(kIron) +
         Pane({1.6f, 2.2f}, {0, 4, 10}).Around(14).Paint(kLampLight);
}

Shape BigWheel(Random&, bool) {
  constexpr float kRadius = 26, kHub = 31;
  Shape wheel =
      Torus(kRadius, 0.5f, 24, 3).Paint(kBloom.Glowing()) + Torus(kRadius * 0.6f, 0.35f, 16, 3).Paint(kLampLight);
  // The rings are made lying flat and are turned upright first; the spokes are already built in
  // the upright plane and must not be turned with them.
  wheel.Turn({90, 0, 0}) +=
      Rod(Vec3(0), kUp * kRadius, 0.25f, 3, Ends::Open).Around(12, kForward).Paint(kRoof.Glowing()) +
      Ball(2, 6, 3).Paint(kLampLight);
  for (int i = 0; i < 12; ++i) {
    // Only the offset is rotated, not the cabin, so that each one hangs straight down wherever it
    // is on the rim. The lowest hangs from 5 and reaches down to 1, which is why the hub has to be
    // at 31.
    wheel += Lathe({{1.3f, -4}, {1.9f, -2.8f}, {1.9f, -1.5f}, {0, -0.4f}}, 5)
                 .Paint(kChalk)
                 .PaintRings(1, 1, kLampLight)
                 .Move(AngleAxis(30.0f * i, kForward) * kUp * kRadius);
  }
  return wheel.Move({0, kHub, 0}) + Post({15, -12, 4}, {0, kHub, 1.5f}, 0.9f).MirrorX().MirrorZ().Paint(kChalk);
}

Shape Crane(Random&, bool) {
  // Builds an upright lattice of bays, each 4 high, around the y axis. Callers turn and move it
  // into place.
  const auto truss = [](int bays) {
    const float length = 4.0f * bays;
    return Post({1.2f, 0, 1.2f}, {1.2f, length, 1.2f}, 0.22f).Around(4) +
           Rod({-1.2f, 0, 1.2f}, {1.2f, 4, 1.2f}, 0.16f, 3, Ends::Open).Around(4).Row(bays, {0, 4, 0});
  };
  // The mast runs from -6 to 34. The jib is the same truss laid along x, from -12 to 36 at a
  // height of 30.
  Shape crane = (truss(10).Move({0, -6, 0}) + truss(12).Turn({0, 0, -90}).Move({-12, 30, 0})).Paint(Rgb(0xFFC21A));
  // Stays run from above the mast to both arms of the jib, with the counterweight under the short
  // one. The rope ends at 19, exactly the top of the load.
  crane += (Post({0, 36, 0}, {26, 31, 0}, 0.12f) + Post({0, 36, 0}, {-11, 31, 0}, 0.12f) +
            Post({27, 29, 0}, {27, 19, 0}, 0.1f) + Block({4, 3.5f, 3}, {-10, 26, 0}))
               .Paint(kIron);
  return crane + Block({3, 2.8f, 3}, {2.4f, 26, 1.5f}).Paint(kPaintRed) +
         Block({4.5f, 3, 3}, {27, 16, 0}).Paint(kStone);
}

Shape Digger(Random&, bool) {
  Shape digger = Box({9, 2, 1.8f}, 0.6f).Move({0, 0.7f, 2.3f}).MirrorZ().Paint(kRaceSlate);
  // The arm lies at z -1 and the cab at 1.3, side by side. The bucket is moved to the arm's z and
  // drawn around its end at (14, 4.6).
  digger += (Box({7.5f, 2.4f, 5.4f}, 0.3f).Move({-0.8f, 3, 0}) +
             Tube({{2, 3.6f, -1}, {6, 10, -1}, {11, 11, -1}, {14, 4.6f, -1}}, {1, 0.55f}, 4) +
             Block({3.2f, 0.3f, 2.8f}, {1.2f, 6.4f, 1.3f}))
                .Paint(Rgb(0xFFC21A));
  return digger + Block({2.8f, 2.2f, 2.4f}, {1.2f, 4.2f, 1.3f}).Paint(Rgb(0x6FB5D9)) +
         Extrude({{14.6f, 5}, {15, 2.8f}, {13.4f, 1.4f}, {10.8f, 2}, {12.8f, 4.6f}}, 2.8f)
             .Move({0, 0, -1})
             .Paint(kIron);
}

// Its line crosses the trail.
Shape CableCar(Random&, bool) {
  const Shape pylon = (Lathe({{1.6f, -30}, {0.6f, 20}}, 4) + Block({0.8f, 0.8f, 8}, {0, 19.4f, 0}))
                          .Move({34, 0, 0})
                          .MirrorX()
                          .Paint(kIron);
  // The cabin's origin is the point where it grips the cable, with everything else hanging below,
  // so it can be placed by a point on the line.
  const Shape cabin = Lathe({{1.3f, -5.4f}, {1.9f, -4.2f}, {1.9f, -2.8f}, {1.2f, -2}}, 6)
                          .Paint(kPaintRed)
                          .PaintRings(1, 1, Rgb(0xBFE6FA)) +
                      Post({0, -2, 0}, Vec3(0), 0.15f).Paint(kIron);
  // The cable passes over the pylons at x -34 and 34 and is mirrored into a second one at z -3.5.
  Shape line = pylon + Tube({{-110, 12, 3.5f}, {-34, 20, 3.5f}, {0, 18.6f, 3.5f}, {34, 20, 3.5f}, {110, 12, 3.5f}},
                            {0.12f}, 3, Ends::Open)
                           .MirrorZ()
                           .Paint(kRaceSlate);
  // These heights lie on the cable and must be worked out again if it moves. At x -52 it is 18
  // past the pylon and falls by 8 over 76, so it is at 18.1.
  for (const Vec3& at : {Vec3(-9, 19, 3.5f), {15, 19.2f, -3.5f}, {-52, 18.1f, -3.5f}, {56, 17.7f, 3.5f}})
    line += Shape(cabin).Move(at);
  return line;
}

Shape Shipwreck(Random&, bool) {
  // One cross-section from rail to rail by way of the keel. All have five points, so Loft can join
  // them one to one. The 0.85 draws the keel in at bow and stern.
  const auto section = [](float x, float beam, float deck) {
    return Path{{x, deck, -beam}, {x, 2, -beam * 0.95f}, {x * 0.85f, -3, 0}, {x, 2, beam * 0.95f}, {x, deck, beam}};
  };
  Shape ship = Loft({section(-15, 3, 9), section(-7, 4.8f, 6), section(7, 4.6f, 6), section(17, 0.2f, 9)})
                   .Paint(kWood.Shaded(1.3f))
                   .Mottle(0.1f);
  ship += (Block({7, 4, 7}, {-11, 7, 0}) + Post({-2, 5, 0}, {-2, 28, 0}, 0.5f) + Post({9, 5, 0}, {10, 21, 0}, 0.45f) +
           Post({16, 8, 0}, {24, 12, 0}, 0.3f))
              .Paint(kWood);
  const Shape sail =
      Polygon({{-5, 0}, {5, 0}, {5.5f, -6}, {3.5f, -4.4f}, {2, -8}, {0, -5.5f}, {-2.5f, -8.5f}, {-5.4f, -5}})
          .TwoSided()
          .Turn({0, 35, 0})
          .Paint(Tint(Rgb(0xE3DFC3), 0, 0.7f));
  // One torn sail is reused at three sizes; the copies keep the const original unchanged.
  ship += Shape(sail).Move({-2, 25, 0.7f}) + Shape(sail).Scale(1.15f).Move({-2, 16.5f, 0.7f}) +
          Shape(sail).Scale(0.85f).Move({10, 19, 0.7f});
  // Tilting comes last, so that hull, masts, sails and windows lean as one.
  return (ship + Pane({1, 1.2f}, {-13, 9, 3.6f}).Row(3, {2, 0, 0}).MirrorZ().Paint(kLampLight)).Turn({9, 0, 8});
}

Shape Balloon(Random& random, bool fine) {
  constexpr Color kSilks[] = {Rgb(0xF0453A), Rgb(0xFFC933), Rgb(0x2FA8F0), Rgb(0xB56BE8), Rgb(0xFF7A1A)};
  // Both side counts are even, so the stripes on odd sides alternate all the way round; an odd
  // count would put two alike next to each other.
  Shape balloon = Lathe({{1, 3.4f}, {4.6f, 8}, {6.6f, 12}, {6.2f, 15.5f}, {3.6f, 18.2f}, {0, 19}}, fine ? 12 : 8)
                      .Paint(Tint(random.Pick(kSilks), 0, 0.4f));
  balloon.Paint(Tint(kChalk, 0, 0.4f), [](const Facet& facet) { return facet.side % 2; });
  return balloon + Block({1.8f, 1.4f, 1.8f}).Paint(kTimber) +
         Post({0.8f, 1.4f, 0}, {1, 3.6f, 0}, 0.06f).MirrorX().Paint(kIron);
}

constexpr PropKind kLandmarks[] = {
    {"lookout", Lookout},
    {"windmill", Windmill},
    {"lighthouse", Lighthouse},
    {"castle", Castle},
    {"step_temple", StepTemple},
    {"clock_tower", ClockTower},
    {"pagoda", Pagoda},
    {"colonnade", Colonnade},
    {"viaduct", Viaduct, 0, true},
    {"observatory", Observatory},
    {"big_wheel", BigWheel, 30},
    {"crane", Crane, 0, true},
    {"digger", Digger},
    {"cable_car", CableCar, 0, true},
    {"shipwreck", Shipwreck},
    {"balloon", Balloon, 0, true},
};

}  // namespace

std::span<const PropKind> LandmarkProps() { return kLandmarks; }

}  // namespace content
