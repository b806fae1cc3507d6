/*
 * Paints a table of named shapes into the cells of one atlas. Most painters combine signed
 * distances: the smaller of two joins shapes, the larger keeps their overlap, and a negated one
 * cuts a hole. Cover then turns the distance into a smooth edge. A shape's index in the table is
 * also its cell, which ties together the lookup by name, the texture area and the painting.
 */
#include "engine/render/internal/particle_shapes.h"

#include <initializer_list>

namespace engine {
namespace {

// Makes an atlas of 768 by 384 pixels with room for 32 shapes.
constexpr int kCell = 96, kColumns = 8, kRows = 4;

// Shapes are painted over -1..1, y up. Most are given by the distance to their edge, negative inside.
using Points = std::initializer_list<Vec2>;

float Disc(Vec2 p, Vec2 center, float radius) { return Length(p - center) - radius; }

// The quotient tells how far along from a to b the point lies, 0 at a and 1 at b. The two must
// differ, or it divides by zero.
float Segment(Vec2 p, Vec2 a, Vec2 b) {
  return Length(p - Lerp(a, b, glm::dot(p - a, b - a) / glm::dot(b - a, b - a)));
}

// Subtracting the radius gives the line its thickness. It takes two points to draw anything, and
// the list must not be empty. Starting at 2 is enough, as that already lies well outside any edge.
float Stroke(Vec2 p, Points points, float radius) {
  float distance = 2;
  for (const Vec2* a = points.begin(); a + 1 != points.end(); ++a)
    distance = std::min(distance, Segment(p, a[0], a[1]));
  return distance - radius;
}

float Polygon(Vec2 p, Points corners) {
  float distance = 2;
  bool inside = false;
  // Starting from the last corner closes the outline.
  Vec2 a = corners.end()[-1];
  for (const Vec2& b : corners) {
    distance = std::min(distance, Segment(p, a, b));
    // Counts the edges to the right of the point, and an odd number means inside. Comparing with >
    // on both ends counts a shared corner once and skips level edges, so the division never meets
    // a zero height.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    a = b;
  }
  return inside ? -distance : distance;
}

float Star(Vec2 p, int points, float outer, float inner) {
  const float half = kPi / points;
  // Folds all the points of the star onto half of one, with angles measured from straight up. For
  // five points half is 36 degrees, so 80 degrees becomes 8, its angle from the tip at 72.
  const float angle = std::abs(Repeat(std::atan2(p.x, p.y) + half, 2 * half) - half);
  const Vec2 folded = Length(p) * Vec2(std::sin(angle), std::cos(angle));
  const Vec2 tip(0, outer), notch = inner * Vec2(std::sin(half), std::cos(half));
  const Vec2 edge = notch - tip, toPoint = folded - tip;
  // The cross product tells the side of the edge from tip to notch. It is negative towards the
  // centre, as the other distances are inside.
  return std::copysign(Segment(folded, tip, notch), edge.x * toPoint.y - edge.y * toPoint.x);
}

Vec2 Mirrored(Vec2 p) { return {std::abs(p.x), p.y}; }

// A cell is 2 units wide, so the edge fades over 2.5 / 96 units, or 1.25 pixels. A distance of 0
// gives one half.
float Cover(float distance) { return Clamp01(0.5f - distance * kCell / 2.5f); }
float Falloff(float share) { return 1 - SmoothStep(0, 1, share); }

Color Soft(float alpha) { return kWhite.WithAlpha(Clamp01(alpha)); }
Color Solid(float distance, float shade = 1) { return {shade, shade, shade, Cover(distance)}; }
// With a darker edge, so that it reads against any background.
Color Outlined(float distance, float shade = 1) { return Solid(distance - 0.07f, Mix(0.55f, shade, Cover(distance))); }

float Cloud(Vec2 p) {
  return std::min({Disc(p, {0, 0.25f}, 0.58f), Disc(p, {-0.46f, -0.05f}, 0.42f), Disc(p, {0.47f, -0.02f}, 0.41f),
                   Disc(p, {-0.18f, -0.38f}, 0.42f), Disc(p, {0.27f, -0.38f}, 0.38f)});
}

float Teardrop(Vec2 p) {
  return std::min(Disc(p, {0, 0.33f}, 0.5f), Polygon(p, {{-0.45f, 0.11f}, {0.45f, 0.11f}, {0, -0.85f}}));
}

// The second cloud is shifted up and to the left, and where it does not reach, the puff is darker.
// That leaves a shaded rim at the lower right.
Color Puff(Vec2 p) { return Solid(Cloud(p), Mix(0.85f, 1.0f, Cover(Cloud(p + Vec2(0.1f, -0.2f))))); }

Color Spark(Vec2 p) {
  // Adding square roots gives four thin points with hollow sides. They would run past the cell, so
  // the falloff ends them between 0.85 and 0.95.
  const Vec2 root = glm::sqrt(glm::abs(p) / 0.95f);
  return Soft(Cover((root.x + root.y - 1.05f) * 0.3f) * Falloff(Length(p) * 10 - 8.5f) +
              0.4f * Falloff(Length(p) / 0.65f));
}

Color Note(Vec2 p) {
  return Outlined(std::min({Disc(p, {-0.45f, -0.55f}, 0.27f), Disc(p, {0.4f, -0.38f}, 0.27f),
                            Stroke(p, {{-0.25f, -0.55f}, {-0.25f, 0.55f}, {0.6f, 0.72f}, {0.6f, -0.38f}}, 0.07f),
                            Stroke(p, {{-0.2f, 0.45f}, {0.55f, 0.6f}}, 0.11f)}));
}

Color Heart(Vec2 p) {
  // Folding left onto right lets one disc serve for both lobes.
  const Vec2 half = Mirrored(p);
  return Outlined(std::min(Disc(half, {0.37f, 0.3f}, 0.44f),
                           Polygon(half, {{-0.68f, -0.01f}, {0, 0.3f}, {0.68f, -0.01f}, {0, -0.72f}})));
}

Color Coin(Vec2 p) {
  // The absolute value turns a disc into a ring around its edge, here 0.04 to either side of 0.6.
  const float engraved = std::min(std::abs(Disc(p, {}, 0.6f)) - 0.04f, Star(p, 5, 0.42f, 0.19f));
  return Outlined(Disc(p, {}, 0.8f), Mix(1.0f, 0.78f, Cover(engraved)));
}

Color Go(Vec2 p) {
  const Vec2 g = p - Vec2(-0.45f, 0);
  // The overlap of three half planes: right of the centre, above it, and below a line of slope
  // 0.75. Its negation cuts that wedge out of the ring to open the G, and the stroke adds the bar.
  const float opening = std::max({-g.x, -g.y, g.y - 0.75f * g.x});
  const float letterG = std::min(std::max(std::abs(Length(g) - 0.32f) - 0.1f, -opening),
                                 Stroke(g, {{0.08f, -0.04f}, {0.32f, -0.04f}}, 0.09f));
  return Outlined(std::min(letterG, std::abs(Disc(p, {0.45f, 0}, 0.32f)) - 0.1f));
}

struct Shape {
  std::string_view name;
  Color (*paint)(Vec2);
};

// clang-format off
constexpr Shape kShapes[] = {
    {"glow", [](Vec2 p) { return Soft(std::pow(Falloff(Length(p) / 0.95f), 1.5f)); }},
    {"dot", [](Vec2 p) { return Solid(Disc(p, {}, 0.85f)); }},
    {"puff", Puff},
    {"smoke", [](Vec2 p) { return Soft(Falloff((Cloud(p) + 0.4f) / 0.45f)); }},
    {"spark", Spark},
    {"star", [](Vec2 p) { return Outlined(Star(p, 5, 0.78f, 0.36f) - 0.06f); }},
    {"burst", [](Vec2 p) { return Solid(Star(p, 9, 0.92f, 0.45f)); }},
    {"ring", [](Vec2 p) { return Solid(std::abs(Disc(p, {}, 0.84f)) - 0.05f); }},
    {"wave", [](Vec2 p) { return Soft(Cover(Disc(p, {}, 0.9f)) * std::pow(SmoothStep(0.45f, 0.9f, Length(p)), 2.0f)); }},
    {"arc", [](Vec2 p) { return Solid(std::max(Disc(p, {}, 0.9f), -Disc(p, {0, -0.16f}, 0.88f))); }},
    {"streak", [](Vec2 p) { return Solid(std::abs(p.x) - 0.85f * (1 - p.y * p.y / 0.85f)); }},
    {"band", [](Vec2 p) { return Soft(Falloff(std::abs(p.x) * 3 - 1.8f)); }},
    {"drop", [](Vec2 p) { return Solid(Teardrop(p), Mix(0.88f, 1.0f, Cover(Disc(p, {-0.15f, 0.42f}, 0.2f)))); }},
    {"wisp", [](Vec2 p) {
       // The middle line follows a sine, and both ends fade between 0.425 and 0.925 from the
       // centre.
       return Soft(Falloff(std::abs(p.x - 0.22f * std::sin(p.y * 5)) / 0.3f) * Falloff(std::abs(p.y) * 2 - 0.85f));
     }},
    {"bubble", [](Vec2 p) {
       const float shine = std::min(std::abs(Disc(p, {}, 0.8f)) - 0.06f, Disc(p, {-0.3f, 0.35f}, 0.17f));
       return Soft(Cover(shine) + 0.25f * Cover(Disc(p, {}, 0.8f)));
     }},
    {"chip", [](Vec2 p) {
       const float edge = Polygon(p, {{-0.8f, -0.2f}, {-0.35f, 0.7f}, {0.5f, 0.65f}, {0.85f, -0.1f}, {0.1f, -0.8f}});
       return Solid(edge, p.y > 0.4f * p.x - 0.1f ? 1 : 0.75f);
     }},
    {"paper", [](Vec2 p) { return Solid(std::max(std::abs(p.x) - 0.5f, std::abs(p.y) - 0.85f)); }},
    {"leaf", [](Vec2 p) { return Solid(Disc(Mirrored(p), {-0.6f, 0}, 1.05f), p.x < 0 ? 1 : 0.82f); }},
    {"note", Note},
    {"heart", Heart},
    {"coin", Coin},
    {"plus", [](Vec2 p) {
       // The strokes are joined before outlining, so the dark edge runs around the plus and not
       // across its middle.
       return Outlined(std::min(Stroke(p, {{-0.58f, 0}, {0.58f, 0}}, 0.22f), Stroke(p, {{0, -0.58f}, {0, 0.58f}}, 0.22f)));
     }},
    {"bolt", [](Vec2 p) {
       return Outlined(Polygon(p, {{0.28f, 0.84f}, {-0.52f, -0.14f}, {-0.08f, -0.14f}, {-0.28f, -0.84f}, {0.52f, 0.18f},
                                   {0.08f, 0.18f}}));
     }},
    {"snore", [](Vec2 p) {
       return Outlined(Stroke(p, {{-0.5f, 0.6f}, {0.5f, 0.6f}, {-0.5f, -0.6f}, {0.5f, -0.6f}}, 0.16f));
     }},
    {"one", [](Vec2 p) { return Outlined(Stroke(p, {{-0.28f, 0.38f}, {0.1f, 0.66f}, {0.1f, -0.66f}}, 0.16f)); }},
    {"two", [](Vec2 p) {
       return Outlined(Stroke(p, {{-0.4f, 0.42f}, {-0.2f, 0.66f}, {0.2f, 0.66f}, {0.4f, 0.44f}, {0.36f, 0.14f},
                                  {-0.4f, -0.66f}, {0.44f, -0.66f}}, 0.16f));
     }},
    {"three", [](Vec2 p) {
       // Only the upper half is listed, and the absolute y mirrors it downwards. The stroke ends
       // at y 0, where the halves meet.
       return Outlined(Stroke({p.x, std::abs(p.y)}, {{-0.4f, 0.52f}, {-0.2f, 0.66f}, {0.2f, 0.66f}, {0.4f, 0.48f},
                                                     {0.38f, 0.2f}, {0.15f, 0}, {-0.1f, 0}}, 0.15f));
     }},
    {"go", Go},
};
// clang-format on
static_assert(std::size(kShapes) <= kColumns * kRows);

}  // namespace

// Gives the index that ParticleShapeArea expects, or nothing for an unknown name. Indices follow
// the table's order, so inserting a shape moves those after it.
std::optional<int> FindParticleShape(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kShapes); ++i) {
    if (kShapes[i].name == name) return i;
  }
  return std::nullopt;
}

// Shape 10 is in column 2 of row 1, so its area runs from (0.25, 0.25) to (0.375, 0.5). The index
// is not checked and has to be one that FindParticleShape gave.
Rect ParticleShapeArea(int shape) {
  const Vec2 cell(shape % kColumns, shape / kColumns), grid(kColumns, kRows);
  return {cell / grid, (cell + 1.0f) / grid};
}

Image PaintParticleAtlas() {
  Image atlas(kColumns * kCell, kRows * kCell);
  for (std::size_t i = 0; i < std::size(kShapes); ++i) {
    // The outermost pixels stay clear, so that no shape bleeds into its neighbour.
    for (int y = 2; y < kCell - 2; ++y) {
      for (int x = 2; x < kCell - 2; ++x) {
        // Takes the middle of the pixel and turns y over, since image rows run down while shapes
        // have y up. Column 2 lands at about -0.95 and row 2 at about 0.95.
        const Vec2 p = Vec2(x + 0.5f, kCell - y - 0.5f) * (2.0f / kCell) - 1.0f;
        // Column and row must be worked out as in ParticleShapeArea, or names would show the wrong
        // picture.
        atlas.Set(i % kColumns * kCell + x, i / kColumns * kCell + y, kShapes[i].paint(p));
      }
    }
  }
  return atlas;
}

}  // namespace engine
