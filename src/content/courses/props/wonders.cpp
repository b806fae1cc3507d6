// Landmarks of nature and of the distant past, and animals.
#include "content/courses/props/props.h"

namespace content {
namespace {

// The profile climbs to a rim of radius 15 at height 66, then turns inward, so rings 4 and 5 form
// the lava pool inside the crater and take the glowing colour.
Shape Volcano(Random& random, bool) {
  Shape cone = Lathe({{100, 0}, {66, 16}, {42, 34}, {26, 52}, {15, 66}, {11, 64}, {0, 69}}, 22, Ends::Open)
                   .Roughen(1.8f, 3)
                   .Paint(kStone)
                   .Mottle(0.15f)
                   .PaintRings(4, 5, Tint(Rgb(0xFFD23F), 0, 1));
  // Lava streams run down the outside only, as rings from 4 up belong to the crater. The halved
  // ring number moves a stream one side over from ring 2 on, and the last test lets streams end at
  // different heights: ring 3 has lava on sides 3, 7, 11, 15 and 19, ring 1 only on sides 0 and
  // 12, and ring 0 on none.
  cone.Paint(kBloom.Glowing(), [](const Facet& facet) {
    return facet.ring < 4 && (facet.side + facet.ring / 2) % 4 == 0 && facet.ring > facet.side % 3;
  });
  // The plume starts above the crater and bends with the square of i, as if blown: the puffs go
  // from x 0, height 73 to x 37.5, height 103, and grow on the way.
  for (int i = 0; i < 6; ++i) {
    cone += Lump(Vec3(7 + 2.4f * i, 6 + 1.2f * i, 7), random, 7, 4)
                .Move({1.5f * i * i, 73 + 6.0f * i, 0})
                .Paint(Tint(Lerp(Rgb(0xD9552B), Rgb(0x3A2C33), i / 2.5f), 0, 0.6f))
                .Mottle(0.1f);
  }
  return cone;
}

// Snow covers everything above ring 2, and two of every three sides of ring 2 itself, which gives
// the snow line a ragged edge instead of a level one.
Shape SnowCone(Random&, bool) {
  return Lathe({{120, 0}, {70, 18}, {38, 38}, {22, 51}, {8, 64}, {0, 63}}, 20, Ends::Open)
      .Roughen(1.2f, 5)
      .Paint(Rgb(0x7C8FD0))
      .Paint(Tint(kWhite, 0, 0.4f),
             [](const Facet& facet) { return facet.ring > 2 || (facet.ring == 2 && facet.side % 3); })
      .Mottle(0.04f);
}

Shape Pyramid(Random&, bool) {
  // Four sides make the lathe a pyramid. It starts 10 below its foot so that sloping ground shows
  // no gap under it, and ring 1, from height 31 up, is the bright tip.
  return Lathe({{52, -10}, {6, 31}, {0, 36.5f}}, 4, Ends::Open)
      .Paint(kWall)
      .PaintRings(1, 1, Tint(Rgb(0xFFD23F), 0, 0.5f))
      .Turn({0, 25, 0});
}

// A cliff with a fall down its front.
Shape Waterfall(Random& random, bool) {
  // One bluff is moved 13 aside before it is mirrored, so the two meet low down, where the radius
  // exceeds 13, and leave a notch near the top for the water to come through. Mirroring first
  // would leave a single cliff off centre.
  Shape cliff = Lathe({{19, -20}, {15, 10}, {14, 24}, {11, 32}, {0, 34}}, 7, Ends::Open)
                    .Roughen(1.6f, 2)
                    .Move({13, 0, -6})
                    .MirrorX()
                    .Paint(kStone)
                    .Paint(kCap, FacesUp)
                    .Mottle(0.1f);
  // Five strands start at x -4 to 4 and fan out by 1.4 to -5.6 and 5.6 at the bottom. Alternating
  // colours keep them apart, and a lump of foam lies in front of each, spread wider still.
  for (int i = 0; i < 5; ++i) {
    const float x = 2.0f * i - 4;
    cliff += Tube({{x, 30, -6}, {x, 29, 6}, {x * 1.1f, 18, 9.5f}, {x * 1.4f, -14, 13}}, {1.3f, 1.8f}, 4, Ends::Open)
                 .Paint(Tint(i % 2 ? Rgb(0xF0FCFF) : Rgb(0xA0E4F5), 0, 0.8f));
    cliff += Lump(Vec3(3), random, 5, 3).Move({x * 1.8f, 0.5f, 13}).Paint(Tint(kWhite, 0, 0.8f));
  }
  return cliff;
}

Shape Baobab(Random& random, bool fine) {
  Shape tree =
      Lathe({{3.4f, -2}, {3, 5}, {1.9f, 11}}, fine ? 8 : 4, Ends::Open).Paint(kWood.Shaded(1.25f)).Mottle(0.06f);
  // The coarse version has three boughs, 120 degrees apart, which are the directions of every
  // other bough of the fine one, so the crown keeps its spread when the versions swap.
  for (int i = 0; i < (fine ? 6 : 3); ++i) {
    const Vec3 tip =
        AngleAxis(i * (fine ? 60.0f : 120.0f), kUp) * Vec3(random.Range(4.f, 6.f), random.Range(13.f, 16.f), 0);
    tree += Tube({{0, 9.5f, 0}, tip}, {1.4f, 0.3f}, 3, Ends::Open).Paint(kWood.Shaded(1.25f)) +
            Lump({3, 1, 3}, random, 5, fine ? 3 : 2).Move(tip).Paint(kFoliage);
  }
  return tree;
}

// The bones of a sea monster, which the trail passes through.
Shape Ribcage(Random&, bool) {
  Shape bones = Tube(Curved({{0, 13, -26}, {0, 16, -8}, {0, 15, 10}, {3, 9, 30}, {12, 0, 44}}, 2), {1, 1.2f, 0.4f}, 5);
  // Rib 3 is the tallest at 16, and the tops fall away on both sides of it, to 14.56 at rib 0 and
  // 13.44 at rib 7. The feet end at -5, below the ground.
  for (int i = 0; i < 8; ++i) {
    const float top = 16 - 0.16f * (i - 3) * (i - 3);
    bones += Tube({{0, top, 0}, {5.5f, top - 1.2f, 0}, {10, top * 0.62f, 0}, {11.3f, top * 0.25f, 0}, {9.5f, -5, 0}},
                  {0.55f, 0.85f, 0.5f}, 4, Ends::Open)
                 .MirrorX()
                 .Move({0, 0, 5.2f * i - 22});
  }
  // The calls after Spike apply to the teeth alone: a row of four, then mirrored to eight. The
  // skull is built around the origin and moved to the front end of the spine afterwards.
  Shape skull = Tube({{0, 0, 2}, {0, 0.6f, -2}, {0, -0.4f, -7}, {0, -1, -12}}, {2, 3.8f, 2.6f, 1.4f}, 6) +
                Spike(0.45f, 2.2f, 3).Turn({180, 0, 0}).Move({1.8f, -1.8f, -5}).Row(4, {-0.3f, 0, -2}).MirrorX();
  skull += Spike(0.9f, 6, 4).Turn({35, 0, -35}).Move({2, 2.6f, -1}).MirrorX();
  // The eyes are added after the bone colour, which would otherwise cover them, and are therefore
  // given in the final position and not in that of the unmoved skull.
  return (bones + skull.Move({0, 13, -27})).Paint(Rgb(0xFFF6E0)) +
         Ball(1.1f, 5, 3).Move({2.3f, 14.6f, -31.4f}).MirrorX().Paint(kRaceSlate);
}

Shape Henge(Random&, bool) {
  // One gate of two uprights and a lintel is repeated eight times in a ring. The uprights are 9
  // tall from -3, so they are sunk into the ground and end at 6, where the lintel rests.
  return (Block({1.8f, 9, 1.4f}, {1.9f, -3, 11}).MirrorX() + Block({6.4f, 1.4f, 1.6f}, {0, 6, 11}))
      .Around(8)
      .Roughen(0.22f)
      .Paint(kStone)
      .Paint(kCap, FacesUp)
      .Mottle(0.08f);
}

Shape Panda(Random&, bool) {
  const Tint fur{kChalk, 0, 0.3f};
  Shape panda = Ellipsoid({7, 7.5f, 6.4f}, 10, 6).Move({0, 5, 0}).Paint(fur) +
                Ellipsoid({5.4f, 4.6f, 4.8f}, 10, 6).Move({0, 15, 1}).Paint(fur) +
                Ball(2, 7, 4).Move({0, 13.8f, 4.8f}).Paint(fur);
  Shape dark = Ball(1.8f, 6, 4).Move({3.9f, 19, 0.6f}) +
               Ellipsoid({1.1f, 1.5f, 0.8f}, 7, 4).Turn({0, 0, 25}).Move({2.1f, 15.6f, 4.9f});
  dark += Tube({{4.6f, 11, 1}, {7, 7.5f, 4}, {3.6f, 7, 7.4f}}, {2.3f, 1.7f}, 6) +
          Tube({{3.6f, 1.4f, 2}, {6, 1.4f, 9}}, {2.8f, 2.2f}, 6);
  // The dark parts are modelled on one side and mirrored together. The nose lies on the middle
  // plane, so it joins after the mirroring, which would double it. The glints in the eyes come
  // last to keep the fur colour.
  panda += (dark.MirrorX() + Ball(0.75f, 5, 3).Move({0, 14.5f, 6.6f})).Paint(kRaceSlate) +
           Ball(0.36f, 5, 3).Move({2, 15.9f, 5.55f}).MirrorX().Paint(fur);
  return panda + Rod({4.6f, 0, 8.6f}, {2.6f, 14, 7.6f}, 0.45f, 5).Paint(kFoliage.Shaded(1.3f)) +
         Cylinder(10, 6, 10).Move({0, -6.5f, 1}).Paint(kStone);
}

Shape Snowman(Random&, bool) {
  Shape man =
      (Ball(1, 7, 4).Move({0, 0.6f, 0}) + Ball(0.72f, 7, 4).Move({0, 1.9f, 0}) + Ball(0.5f, 7, 4).Move({0, 2.85f, 0}))
          .Paint(Tint(kWhite, 0, 0.3f));
  man += (Lathe({{0.6f, 3.2f}, {0.34f, 3.26f}, {0.36f, 3.8f}}, 6) + Pane({0.1f, 0.1f}, {0.17f, 3, 0.46f}).MirrorX())
             .Paint(kRaceSlate) +
         Cylinder(0.52f, 0.22f, 7).Move({0, 2.38f, 0}).Paint(kPaintRed);
  // A spike points up by default, so the quarter turn makes the nose stick out towards the front.
  return man + Spike(0.1f, 0.55f, 3).Turn({90, 0, 0}).Move({0, 2.85f, 0.42f}).Paint(kSignal) +
         Post({0.6f, 2.1f, 0}, {1.5f, 2.7f, 0}, 0.05f).MirrorX().Paint(kWood);
}

Shape Giraffe(Random&, bool) {
  // One tube is the whole body from rump to muzzle, with a radius for each of its seven points.
  // Adding or removing a point means doing the same with the radii.
  Shape giraffe = Tube({{0, 2.5f, -1.1f},
                        {0, 2.7f, 0},
                        {0, 3, 0.9f},
                        {0, 4.2f, 1.5f},
                        {0, 5.6f, 1.9f},
                        {0, 5.85f, 2.1f},
                        {0, 5.5f, 2.9f}},
                       {0.5f, 0.66f, 0.6f, 0.27f, 0.2f, 0.3f, 0.14f}, 5);
  giraffe += Rod({0.3f, -0.5f, 0.8f}, {0.3f, 2.7f, 0.7f}, 0.14f, 3, Ends::Open).MirrorX().MirrorZ() +
             Spike(0.08f, 0.5f, 3).Move({0.14f, 6, 2}).MirrorX();
  // The second paint covers only facets with an odd sum of ring and side, which checkers the hide
  // over the yellow beneath.
  return giraffe.Paint(Rgb(0xF2B84B)).Paint(Rgb(0xB5672B), [](const Facet& facet) {
    return (facet.ring + facet.side) % 2;
  });
}

Shape Sheep(Random& random, bool) {
  const Shape dark = Ellipsoid({0.2f, 0.24f, 0.32f}, 4, 2).Move({0, 1, 0.85f}) +
                     Spike(0.1f, 0.9f, 3).Turn({180, 0, 0}).Move({0.25f, 0.6f, 0.35f}).MirrorX().MirrorZ();
  // Paint changes the shape it is called on, so the constant dark parts are copied first.
  return Lump({0.55f, 0.5f, 0.8f}, random, 5, 3).Move({0, 0.82f, 0}).Paint(kChalk) + Shape(dark).Paint(kRaceSlate);
}

constexpr PropKind kWonders[] = {
    {"volcano", Volcano}, {"snow_cone", SnowCone},       {"pyramid", Pyramid}, {"waterfall", Waterfall},
    {"baobab", Baobab},   {"ribcage", Ribcage, 0, true}, {"henge", Henge},     {"panda", Panda},
    {"snowman", Snowman}, {"giraffe", Giraffe},          {"sheep", Sheep},
};

}  // namespace

// The span looks into a constant table that lasts for the whole program, so callers may keep it
// and own nothing.
std::span<const PropKind> WonderProps() { return kWonders; }

}  // namespace content
