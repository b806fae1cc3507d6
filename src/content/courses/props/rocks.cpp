// Stone, ice, crystal and cloud.
#include "content/courses/props/props.h"

namespace content {
namespace {

// Stone goes on first and the cap then covers the facets whose normals point within about 44
// degrees of straight up. The normals are tested as the shape stands, so callers roughen and scale
// before they call this.
Shape Weathered(Shape shape, Random& random) {
  return shape.Paint(kStone).Paint(kCap, FacesUp).Mottle(0.08f, random.Range(0, 99));
}

// Bands of lighter and darker rock.
Shape Layered(const Outline& profile, int sides, float roughness, Random& random) {
  // The bottom is cut off while it is still level; roughening first could tilt its facets past the
  // test.
  Shape rock = Lathe(profile, sides).Cut(FacesDown).Roughen(roughness, random.Range(0, 99));
  // An outline of n points has n - 1 side rings, and the lid is ring n - 1, so the loop covers the
  // lid too. Even rings are darkened to 0.92 and odd ones lightened to 1.12, before the cap colour
  // covers what faces up.
  for (int ring = 0; ring < std::ssize(profile); ++ring)
    rock.PaintRings(ring, ring, kStone.Shaded(ring % 2 ? 1.12f : 0.92f));
  return rock.Paint(kCap, FacesUp).Mottle(0.05f);
}

Shape Pebble(Random& random, bool) {
  return Spike(0.34f, 0.26f, 5).Roughen(0.08f, random.Range(0, 99)).Move({0, -0.04f, 0}).Paint(kStone).Mottle(0.1f);
}
Shape Rock(Random& random, bool fine) {
  return Weathered(Lump({1.15f, 0.95f, 0.95f}, random, fine ? 6 : 4, 3).Move({0, 0.35f, 0}), random)
      .ShadeUpwards(0, 0.8f);
}

Shape Boulders(Random& random, bool fine) {
  Shape heap = Lump({3, 2.7f, 2.5f}, random, fine ? 6 : 4, fine ? 4 : 3).Move({0, 0.9f, 0});
  if (fine) heap += Lump({1.6f, 1.4f, 1.6f}, random, 5, 3).Move({2.7f, 0.2f, 1});
  return Weathered(heap, random).ShadeUpwards(0, 2);
}

Shape Crag(Random& random, bool fine) {
  // The outline closes at radius 0 on top, and its open foot is 4 below the ground, which leaves
  // room for a steep slope.
  Shape crag = Lathe({{5.2f, -4}, {3.2f, 3}, {1.5f, 7.5f}, {0, 9.5f}}, fine ? 6 : 5, Ends::Open)
                   .Roughen(1.1f, random.Range(0, 99));
  if (fine) crag += Lathe({{2.4f, -4}, {1.8f, 3}, {0, 5.5f}}, 5, Ends::Open).Roughen(0.5f).Move({3.4f, 0, 0.8f});
  return Weathered(crag, random).ShadeUpwards(0, 6, 0.8f);
}

Shape Hoodoo(Random& random, bool fine) {
  if (!fine) return Layered({{2.8f, -3}, {1.2f, 8}, {2, 11}}, 4, 0.3f, random);
  // The neck narrows to 1 at height 9 and the head widens to 2.2 just above it. The coarse outline
  // keeps the same idea with a neck of 1.2 and a head of 2.
  return Layered({{3.4f, -3}, {2, 2.5f}, {1.5f, 5}, {1.7f, 6.5f}, {1, 9}, {2.2f, 9.6f}, {1.7f, 11.2f}}, 6, 0.3f,
                 random);
}

Shape Butte(Random& random, bool) {
  return Layered({{34, -25}, {19, 6}, {15, 12}, {14.5f, 22}, {13, 24}, {13, 34}, {11, 39}}, 8, 1.8f, random);
}

// A limestone tower with a wooded top.
Shape Karst(Random& random, bool) {
  return Lathe({{17, -25}, {13, 8}, {13.5f, 24}, {11, 38}, {7, 47}, {0, 51}}, 7, Ends::Open)
      .Roughen(2.2f, random.Range(0, 99))
      .Paint(kStone)
      .PaintRings(3, 4, kFoliage)
      .Paint(kFoliage.Shaded(0.85f), [](const Facet& facet) { return (facet.ring * 3 + facet.side) % 4 == 0; })
      .Mottle(0.08f);
}

Shape Basalt(Random& random, bool fine) {
  Shape columns;
  for (int i = 0; i < (fine ? 5 : 1); ++i) {
    // The first column stands in the middle at the full 4.5, since its random drop is multiplied
    // by 0. The others stand 1.55 away and get lower with i: the fifth is 4 * 0.5 to 4 * 0.9
    // shorter, between 0.9 and 2.5. The distant version is one thicker column.
    columns +=
        Lathe({{fine ? 0.9f : 1.8f, -2}, {fine ? 0.9f : 1.6f, 4.5f - i * random.Range(0.5f, 0.9f)}}, fine ? 6 : 4)
            .Cut(FacesDown)
            .Move({i ? 1.55f : 0, 0, 0})
            .Turn({0, 75.0f * i, 0});
  }
  return Weathered(columns, random);
}

Shape Shards(Random& random, bool fine, Tint tint) {
  Shape cluster;
  for (int i = 0; i < (fine ? 4 : 1); ++i) {
    // The first shard is the tall one and leans only 8 degrees; the others are shorter and splay
    // by 25 to 45. The coarse version keeps just the first, so the cluster's height is the same
    // from afar.
    const float height = i ? random.Range(1.8f, 3.4f) : 5.2f;
    cluster += Lathe({{height * 0.1f, -1}, {height * 0.16f, height * 0.72f}, {0, height}}, fine ? 5 : 4, Ends::Open)
                   .Turn({i ? random.Range(25.f, 45.f) : 8, 120.0f * i, 0});
  }
  return cluster.Paint(tint).Mottle(0.16f).ShadeUpwards(0, 3.5f, 0.7f);
}

Shape Crystal(Random& random, bool fine) {
  return Shards(random, fine, (random.Chance(0.5f) ? kBloom : kFoliage).Glowing(0.7f));
}
Shape Ice(Random& random, bool fine) {
  return Shards(random, fine, Tint(Rgb(0xA5E6FA), 0, 0.35f)).Scale({1.5f, 1, 1.5f});
}
Shape Menhir(Random& random, bool) {
  return Weathered(
      Lathe({{1, -1}, {1.1f, 2.5f}, {0.65f, 4.6f}}, 5).Roughen(0.18f, random.Range(0, 99)).Scale({1, 1, 0.6f}), random);
}
Shape CutStone(Random& random, bool) {
  // A block is placed by the middle of its base: the lower one ends at -0.6 + 2 = 1.4, where the
  // upper one begins.
  return (Block({2.4f, 2, 1.7f}, {0, -0.6f, 0}) +
          Block({1.7f, 1.1f, 1.3f}, {0.1f, 1.4f, 0}).Turn({0, random.Range(-25.f, 25.f), 0}))
      .Cut(FacesDown)
      .Paint(kStone)
      .Mottle(0.05f);
}

Shape Vent(Random& random, bool) {
  // Behind the rim at 1.5 the outline dips inwards to 1.45 and then rises to a point. Those two
  // bands, rings 1 and 2, are what glows.
  return Lathe({{2.4f, -0.8f}, {0.95f, 1.5f}, {0.7f, 1.45f}, {0, 2.1f}}, 6, Ends::Open)
      .Roughen(0.15f, random.Range(0, 99))
      .Paint(kStone)
      .Mottle(0.1f)
      .PaintRings(1, 2, kBloom.Glowing());
}

Shape CloudBank(Random& random, bool) {
  return (Lump({14, 7, 12}, random, 6, 4) + Lump({9, 5, 9}, random, 5, 3).Move({13, 0, 3}))
      .Cut(FacesDown)
      .Paint(Tint(Rgb(0xFFF4F0), 0, 0.75f));
}

// Spans the trail.
Shape RockArch(Random& random, bool) {
  // There is one radius for each point given here: 6 at the feet, which are 8 below the ground,
  // and 2.2 where the arch is thinnest, at height 16.
  const Path path = Curved({{-15, -8, 0}, {-13.5f, 7, 0}, {-7, 16, 0}, {5, 17, 0}, {13, 9, 0}, {15.5f, -8, 0}}, 2);
  return Weathered(Tube(path, {6, 3.6f, 2.2f, 2.4f, 3.8f, 6}, 6, Ends::Open).Roughen(0.7f, random.Range(0, 99)),
                   random);
}

// Only the vent lights the ground, over a radius of 6. Where a 0 is followed by true, it just
// fills the lamp's place before isHollow.
constexpr PropKind kRocks[] = {
    {"pebble", Pebble},
    {"rock", Rock},
    {"boulders", Boulders},
    {"crag", Crag},
    {"hoodoo", Hoodoo},
    {"butte", Butte},
    {"karst", Karst},
    {"basalt", Basalt},
    {"crystal", Crystal, 0, true},
    {"ice", Ice},
    {"menhir", Menhir},
    {"cut_stone", CutStone},
    {"vent", Vent, 6},
    {"cloud_bank", CloudBank, 0, true},
    {"rock_arch", RockArch, 0, true},
};

}  // namespace

std::span<const PropKind> RockProps() { return kRocks; }

}  // namespace content
