// Trees and what grows below them.
#include "content/courses/props/props.h"

namespace content {
namespace {

Vec3 AnyTurn(Random& random) { return {0, random.Range(0.f, 360.f), 0}; }

// Both versions start 1 below the ground, and the fine one is open at the top, so callers must put
// foliage or a cap over its end. For the oak the trunk ends at 4 and the crown's core reaches down
// to about 5.2 - 0.88 * 2.6 = 2.9.
Shape Trunk(float radius, float height, bool fine, Tint tint = kWood) {
  // A cone thins to nothing, so it is made taller than asked to keep some wood at the wanted
  // height: for height 4 the tip is at 4 * 1.6 - 1 = 5.4.
  if (!fine) return Spike(radius * 1.6f, height * 1.6f, 3).Move({0, -1, 0}).Paint(tint);
  return Lathe({{radius * 1.3f, -1}, {radius * 0.65f, height}}, 5, Ends::Open).Paint(tint);
}

// A leaf that arches out along +z, seen from both sides.
Shape Frond(float length, float width, float rise, float droop) {
  // Four points, root, -x side, tip and +x side, make two triangles that share the edge between
  // the sides. The fold at half length is what arches the leaf. The tip ends at rise - droop, so a
  // droop larger than the rise hangs it below the root.
  Shape leaf;
  for (const Vec3& point :
       {Vec3(0), {-width, rise, length * 0.5f}, {0, rise - droop, length}, {width, rise, length * 0.5f}})
    leaf.AddPoint(point);
  leaf.AddFace(0, 1, 3);
  leaf.AddFace(1, 2, 3);
  return leaf.TwoSided();
}

// Stacks overlapping cones from base to top, each narrower than the one below. The coarse version
// draws nothing from random, while the fine one draws for each tier.
Shape Conifer(Random& random, bool fine, float radius, float base, float top, bool capped) {
  const int tiers = fine ? 4 : 2;
  // Tiers start one step apart but are 1.7 steps high, so the last one ends exactly at top. For
  // the fine pine, step = 8.5 / 4.7 = 1.81; the fourth tier starts at 1.5 + 3 * 1.81 = 6.93 and is
  // 3.07 high, which gives 10.
  const float step = (top - base) / (tiers + 0.7f);
  Shape tree = Trunk(0.3f, base + 0.5f, fine);
  for (int i = 0; i < tiers; ++i) {
    const float width = radius * (1 - 0.82f * i / tiers), height = step * 1.7f;
    Shape tier = fine ? Cone(width, height, 6).Roughen(0.16f, random.Range(0, 99)) : Spike(width, height, 5 - i);
    // The shading goes by height within the tier, so it has to come before the tier is moved up
    // the tree.
    tier.Paint(kFoliage.Shaded(0.86f + 0.3f * i / tiers)).ShadeUpwards(0, height * 0.7f, 0.8f);
    // The cap starts at 0.32 of the tier's height, where the tier has narrowed to 0.68 of its
    // width, so at 0.8 of the width it lies outside the green all the way up. In the coarse tree
    // the upper tier is replaced by its cap at full width, which saves the triangles of a cone.
    if (capped)
      tier = (fine || i == 0 ? tier : Shape()) +
             Spike(width * (fine || i == 0 ? 0.8f : 1), height * 0.72f, fine ? 6 : 5 - i)
                 .Move({0, height * 0.32f, 0})
                 .Paint(kCap);
    tree += tier.Turn(fine ? AnyTurn(random) : Vec3(0)).Move({0, base + i * step, 0});
  }
  return tree;
}

// Makes one lump for the distance, or a smaller core with two side lumps close by. The coarse lump
// is scaled by 1.12 instead of 0.88 to make up for the missing side lumps.
Shape Crown(Random& random, bool fine, Vec3 radii, float height, Tint tint) {
  Shape crown = fine ? Lump(radii * 0.88f, random, 6, 4) : Lump(radii * 1.12f, random, 5, 3);
  for (int i = 0; fine && i < 2; ++i) {
    // Offsets are fractions of the radii, so that flat and tall crowns keep the same arrangement:
    // for the oak, 0.62 puts a side lump 0.62 * 3.2 = 1.98 out along x.
    crown += Lump(radii * 0.62f, random, 5, 3)
                 .Move(Vec3(i ? 0.62f : -0.6f, i ? -0.3f : -0.12f, random.Range(-0.4f, 0.4f)) * radii);
  }
  // Shading runs from the crown's own bottom to above its middle, and so must be done while the
  // crown is still centred on the origin.
  return crown.Paint(tint).Mottle(0.06f).ShadeUpwards(-radii.y, radii.y * 0.5f, 0.72f).Move({0, height, 0});
}

Shape Pine(Random& random, bool fine) { return Conifer(random, fine, 2.5f, 1.5f, 10, false); }
Shape SnowPine(Random& random, bool fine) { return Conifer(random, fine, 2.5f, 1.1f, 9, true); }
Shape Redwood(Random& random, bool fine) {
  // The scale applies to the conifer alone and stretches its top from 15 to 39 and its lowest
  // foliage from 6 to 15.6. The rough cone added afterwards is in final units and flares the foot,
  // from radius 2.6 at -1 to a tip at 5.
  return Conifer(random, fine, 2.1f, 6, 15, false).Scale({3.2f, 2.6f, 3.2f}) +
         (fine ? Spike(2.6f, 6, 7).Roughen(0.3f).Move({0, -1, 0}).Paint(kWood.Shaded(0.85f)) : Shape());
}
Shape Oak(Random& random, bool fine) {
  return Trunk(0.42f, 4, fine) + Crown(random, fine, {3.2f, 2.6f, 3.2f}, 5.2f, kFoliage.Shaded(1.1f));
}
Shape Blossom(Random& random, bool fine) {
  return Trunk(0.32f, 3.4f, fine) + Crown(random, fine, {3.2f, 2, 3.2f}, 4.4f, kBloom);
}
Shape Birch(Random& random, bool fine) {
  return Trunk(0.2f, 4.5f, fine, kChalk) + Crown(random, fine, {1.9f, 2.9f, 1.9f}, 5.8f, kFoliage.Shaded(1.3f));
}

Shape Cypress(Random&, bool fine) {
  // There is no separate trunk: the outline itself narrows towards the ground. Both outlines close
  // at radius 0 on top, and the fine one's open foot is below the ground.
  const Outline profile =
      fine ? Outline{{0.3f, -0.5f}, {1.1f, 1.8f}, {0.9f, 5}, {0, 9.5f}} : Outline{{0, -1.5f}, {1.2f, 2.5f}, {0, 9.5f}};
  return Lathe(profile, fine ? 6 : 4, Ends::Open).Paint(kFoliage.Shaded(0.75f)).Mottle(0.07f).ShadeUpwards(0, 5, 0.75f);
}

Shape Acacia(Random& random, bool fine) {
  if (!fine)
    return Trunk(0.3f, 4.4f, false) + Lump({4.6f, 0.9f, 4.6f}, random, 5, 2).Move({0, 5.6f, 0}).Paint(kFoliage);
  Shape tree = Trunk(0.3f, 2.4f, true);
  for (const Vec3& top : {Vec3(1.9f, 6, 0.3f), Vec3(-2, 5, -0.4f)}) {
    // Each branch starts at 2.1, inside the trunk that reaches 2.4, and its open upper end is
    // hidden in the flat lump centred on the same point.
    tree += Post({0, 2.1f, 0}, top, 0.2f).Paint(kWood) +
            Lump({3.2f, 0.75f, 3}, random, 7, 3).Move(top).Paint(kFoliage).Mottle(0.06f);
  }
  return tree;
}

Shape Palm(Random& random, bool fine) {
  // The lean is drawn before the versions part, so equally seeded calls lean alike whether fine or
  // not.
  const Vec3 top{random.Range(0.8f, 2.2f), 7.5f, 0};
  // The middle point has only a quarter of the lean although it is about halfway up, so the stem
  // rises steeply first and bends over higher up.
  Shape tree = fine ? Tube({{0, -1, 0}, {top.x * 0.25f, 3.5f, 0}, top}, {0.36f, 0.18f}, 5, Ends::Open)
                    : Rod({0, -1, 0}, top, 0.3f, 3, Ends::Open);
  tree.Paint(kWood).Mottle(0.08f);
  if (!fine) return tree + Spike(3, 1.5f, 5).Move(top - kUp * 0.6f).Paint(kFoliage);
  // Six long fronds end 0.7 - 1.9 = -1.2, below the crown's centre, and three short ones 1.3 - 0.3
  // = 1 above it. The turn by 30 degrees sets the short ones between the long ones. All grow from
  // the origin, so they are moved to the top together, last.
  return tree + (Frond(3.9f, 0.7f, 0.7f, 1.9f).Around(6).Paint(kFoliage) +
                 Frond(2.8f, 0.55f, 1.3f, 0.3f).Around(3).Turn({0, 30, 0}).Paint(kFoliage.Shaded(1.2f)))
                    .Move(top);
}

Shape DeadTree(Random& random, bool fine) {
  Shape tree = Spike(0.45f, 8, fine ? 5 : 3).Move({0, -1, 0});
  // Higher branches are shorter, from 3.2 down to 1.8 for the fifth. Steps of 140 degrees give the
  // directions 0, 140, 280, 60 and 200, so no two branches line up. Each is tilted before it is
  // moved, so that it pivots on its thick end, within the trunk.
  for (int i = 0; i < (fine ? 5 : 2); ++i) {
    tree +=
        Spike(0.17f, 3.2f - 0.35f * i, 3).Turn({random.Range(40.f, 65.f), 140.0f * i, 0}).Move({0, 2.2f + 0.7f * i, 0});
  }
  return tree.Paint(kWood);
}

Shape Willow(Random& random, bool fine) {
  Shape tree = Spike(1.1f, 7, fine ? 6 : 3).Move({0, -1.5f, 0}).Paint(kWood) +
               Lump({3.8f, 1.7f, 3.8f}, random, fine ? 7 : 4, 3).Move({0, 6, 0}).Paint(kFoliage);
  for (int i = 0; fine && i < 9; ++i) {
    // A spike is turned upside down so that its tip hangs, moved out to 3 at height 5.9, and only
    // then turned about the trunk; nine steps of 40 degrees close the circle. The open wide end
    // stays hidden because the canopy has a radius of 3.8.
    tree += Spike(0.6f, random.Range(2.2f, 4.f), 3)
                .Turn({180, 0, 0})
                .Move({3, 5.9f, 0})
                .Turn({0, 40.0f * i, 0})
                .Paint(kFoliage.Shaded(1.15f));
  }
  return tree;
}

Shape Cactus(Random& random, bool fine) {
  if (!fine) return Lathe({{0.45f, -0.5f}, {0.4f, 4.4f}}, 3).Paint(kFoliage);
  Shape cactus = Lathe({{0.4f, -0.5f}, {0.45f, 4}, {0, 4.5f}}, 6, Ends::Open);
  for (const float side : {-1.0f, 1.0f}) {
    // Each arm draws its own height, so the two sides differ. Its tip is 1.6 higher, at most 3.9,
    // and so stays below the top of the stem at 4.5.
    const float y = random.Range(1.2f, 2.3f);
    cactus += Tube({{0, y, 0}, {side * 1.1f, y + 0.2f, 0}, {side * 1.15f, y + 1.6f, 0}}, {0.3f}, 4);
  }
  return cactus.Paint(kFoliage).Mottle(0.08f);
}

Shape Bamboo(Random& random, bool fine) {
  Shape grove;
  for (int i = 0; i < (fine ? 4 : 2); ++i) {
    const float height = random.Range(8.f, 12.f);
    Shape cane = Spike(fine ? 0.17f : 0.3f, height + 2, 3).Move({0, -1, 0}).Paint(kFoliage.Shaded(1.25f));
    // The first leaf sits at 0.45 of the height and each copy is 0.15 higher and 140 degrees
    // further round; for a height of 10 they are at 4.5, 6 and so on.
    cane += fine ? Frond(2, 0.3f, 0.5f, 0.7f)
                       .Move({0, height * 0.45f, 0})
                       .Repeat(4, Compose({0, height * 0.15f, 0}, FromEuler({0, 140, 0})))
                       .Paint(kFoliage)
                 : Spike(1.4f, height * 0.6f, 3).Move({0, height * 0.45f, 0}).Paint(kFoliage);
    // The cane tips towards +z and is then shifted along +z, so it leans away from the middle of
    // the grove. The last turn picks the side on which it stands.
    grove += cane.Turn({random.Range(1.f, 7.f), 0, 0}).Move({0, 0, random.Range(0.3f, 1.3f)}).Turn(AnyTurn(random));
  }
  return grove;
}

Shape Toadstool(Random& random, bool fine) {
  Shape cap =
      fine ? Lathe({{0, 4.6f}, {3, 4.2f}, {2.4f, 5.5f}, {0, 6.3f}}, 8) : Lathe({{0, 4.4f}, {3, 4.3f}, {0, 6.4f}}, 5);
  // The outline starts on the axis beneath the cap, so ring 0 is the underside. It has to be
  // painted after the rest, or the cap's colour would cover it.
  cap.Paint((random.Chance(0.5f) ? kBloom : kFoliage).Glowing(0.75f)).Mottle(0.1f).PaintRings(0, 0, kCap.Glowing());
  return cap + Trunk(0.55f, 4.7f, fine, kWall.Glowing(0.3f));
}

Shape Bush(Random& random, bool fine) {
  Shape bush = Lump({1.2f, 0.95f, 1.2f}, random, fine ? 6 : 4, fine ? 3 : 2).Move({0, 0.4f, 0});
  if (fine) bush += Lump({0.8f, 0.7f, 0.8f}, random, 5, 2).Move({1, 0.25f, 0.3f});
  return bush.Paint(kFoliage.Shaded(1.2f)).Mottle(0.07f).ShadeUpwards(0, 1, 0.7f);
}

Shape Heather(Random& random, bool) {
  return Lump({1, 0.55f, 1}, random, 5, 3)
      .Cut(FacesDown)
      .Move({0, 0.15f, 0})
      .Paint(kBloom)
      .Mottle(0.1f)
      .ShadeUpwards(0, 0.5f, 0.7f);
}
Shape Fern(Random&, bool) {
  return Frond(1.15f, 0.22f, 0.6f, 0.15f).Around(5).Paint(kFoliage.Shaded(1.4f)).ShadeUpwards(0, 0.5f, 0.65f);
}
Shape Agave(Random&, bool) {
  return Spike(0.16f, 1.2f, 3).Turn({42, 0, 0}).Around(5).Paint(kFoliage.Shaded(1.2f)) +
         Spike(0.16f, 1.2f, 3).Paint(kFoliage.Shaded(1.3f));
}

// Each blade is a triangle rooted 0.1 below the ground, tipped outwards, moved 0.1 from the middle
// and turned to its share of the circle. Tips vary between 0.65 and 1 of the height before the
// tilt.
Shape Blades(Random& random, int count, float height, Tint tint) {
  Shape tuft;
  for (int i = 0; i < count; ++i) {
    tuft += Polygon({{-0.07f, -0.1f}, {random.Range(-0.22f, 0.22f), height * random.Range(0.65f, 1.f)}, {0.07f, -0.1f}})
                .TwoSided()
                .Turn({random.Range(5.f, 22.f), 0, 0})
                .Move({0, 0, 0.1f})
                .Turn({0, 360.0f * i / count, 0});
  }
  return tuft.Paint(tint.Glowing(0.3f)).ShadeUpwards(0, height, 0.75f);
}

Shape Grass(Random& random, bool) { return Blades(random, 4, 0.55f, kFoliage.Shaded(1.45f)); }
Shape Straw(Random& random, bool) { return Blades(random, 4, 0.8f, Rgb(0xE8CB7A)); }
Shape Reeds(Random& random, bool) { return Blades(random, 5, 1.2f, kFoliage.Shaded(1.3f)).Scale(1.6f); }

Shape Flowers(Random& random, bool) {
  // One draw serves the whole patch, so its flowers match: 60% take the palette's bloom, and the
  // rest split evenly, 20% chalk and 20% yellow.
  const Tint petals = random.Chance(0.6f) ? kBloom : Tint(random.Chance(0.5f) ? kChalk : Rgb(0xFFD83D));
  Shape patch = Blades(random, 3, 0.4f, kFoliage.Shaded(1.4f));
  for (int i = 0; i < 4; ++i) {
    patch += Spike(0.12f, 0.15f, 3)
                 .Paint(petals.Glowing(0.5f))
                 .Move({random.Range(0.1f, 0.45f), random.Range(0.15f, 0.36f), 0})
                 .Turn({0, 95.0f * i, 0});
  }
  return patch;
}

Shape Log(Random&, bool fine) {
  // Ring 0 of a rod is its long side, so the ends keep the lighter timber painted first.
  return Rod({-1.9f, 0.25f, 0}, {1.9f, 0.3f, 0}, 0.42f, fine ? 6 : 3)
      .Paint(kTimber)
      .PaintRings(0, 0, kWood)
      .Mottle(0.07f);
}
Shape Stump(Random&, bool) {
  return Lathe({{1.05f, -0.3f}, {0.72f, 0.3f}, {0.68f, 1.1f}}, 7)
      .Cut(FacesDown)
      .Paint(kWood)
      .Mottle(0.08f)
      .Paint(kTimber, [](const Facet& facet) { return facet.ring == 2; });
}

// FindPropKind compares these names exactly and returns the first match, so a repeated name would
// hide the later entry. The third value is the lamp's radius and must be written out, even as 0,
// to reach isHollow.
constexpr PropKind kPlants[] = {
    {"pine", Pine},       {"snow_pine", SnowPine},
    {"redwood", Redwood}, {"oak", Oak},
    {"blossom", Blossom}, {"birch", Birch},
    {"cypress", Cypress}, {"acacia", Acacia},
    {"palm", Palm},       {"dead_tree", DeadTree},
    {"willow", Willow},   {"cactus", Cactus},
    {"bamboo", Bamboo},   {"toadstool", Toadstool, 0, true},
    {"bush", Bush},       {"heather", Heather},
    {"fern", Fern},       {"agave", Agave},
    {"grass", Grass},     {"straw", Straw},
    {"reeds", Reeds},     {"flowers", Flowers},
    {"log", Log},         {"stump", Stump},
};

}  // namespace

// The array lives as long as the program, which the pointers handed out by AllPropKinds rely on.
std::span<const PropKind> PlantProps() { return kPlants; }

}  // namespace content
