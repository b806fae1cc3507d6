// A model in the making. Start from the solids of solids.h, place and paint them, add them up and call ToMesh:
//
//   Shape table = Box({1.2f, 0.06f, 0.8f}, 0.02f).Move({0, 0.75f, 0}).Paint(kOak);
//   table += Rod({0.5f, 0, 0.3f}, {0.5f, 0.75f, 0.3f}, 0.03f).Paint(kSteel).MirrorX().MirrorZ();
//   node.Add<MeshRenderer>(table.ShadeCreases(0.3f).ToMesh());
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/mesh_data.h"

namespace engine {
class Skeleton;
}

namespace content {

// A fixed colour, or a shade of one of the material's palette slots.
struct Tint {
  constexpr Tint(Color color = kWhite, int slot = 0, float glow = 0) : color(color), slot(slot), glow(glow) {}
  constexpr Tint Shaded(float factor) const { return {color.Shaded(factor), slot, glow}; }
  constexpr Tint Glowing(float amount = 1) const { return {color, slot, amount}; }
  constexpr bool operator==(const Tint&) const = default;

  Color color;
  int slot;
  float glow;
};

// What a rule for painting or cutting knows of a face. On a loft, lathe or tube, `ring` counts the bands along it
// (the caps are -1 and one past the last band) and `side` the faces around it.
struct Facet {
  Vec3 center;
  Vec3 normal;
  int ring;
  int side;
};
using FacetRule = std::function<bool(const Facet&)>;

// Where along an axis a bone takes over.
struct SkinStop {
  std::string bone;
  float at;
};

class Shape {
 public:
  // Placing. These work about the origin, in the order they are called.
  Shape& Move(Vec3 offset) { return Transform(Compose(offset)); }
  Shape& Turn(Vec3 euler) { return Transform(Compose(Vec3(0), FromEuler(euler))); }
  Shape& Scale(Vec3 factors) { return Transform(Compose(Vec3(0), kNoRotation, factors)); }
  Shape& Scale(float factor) { return Scale(Vec3(factor)); }
  Shape& Transform(const Mat4& place);
  Shape& Warp(const std::function<Vec3(Vec3)>& move);
  // Moves each point by up to `amount`, the same way for the same seed: rocks, foliage.
  Shape& Roughen(float amount, int seed = 0);

  // Copies. MirrorX also swaps bones that end in L and R.
  Shape& MirrorX();
  Shape& MirrorZ();
  // `count` in all, each moved or turned by `step` from the one before.
  Shape& Row(int count, Vec3 step) { return Repeat(count, Compose(step)); }
  Shape& Around(int count, Vec3 axis = kUp) { return Repeat(count, Compose(Vec3(0), AngleAxis(360.0f / count, axis))); }
  Shape& Repeat(int count, const Mat4& step);
  // Adds the back of every face: leaves, flags.
  Shape& TwoSided();
  Shape& operator+=(const Shape& other);

  // The surface. Faces start white and flat.
  Shape& Paint(Tint tint);
  Shape& Paint(Tint tint, const FacetRule& where);
  Shape& PaintRings(int first, int last, Tint tint);
  // Makes each face a little lighter or darker.
  Shape& Mottle(float amount, int seed = 0);
  Shape& Smooth();
  Shape& Cut(const FacetRule& where);
  Shape& Flip();
  // Darkens to `factor` at height `low`, fading out towards `high`.
  Shape& ShadeUpwards(float low, float high, float factor = 0.7f);
  // Darkens points that have other faces within `reach` in front of them. Big faces need a Grid to show it.
  Shape& ShadeCreases(float reach, float strength = 0.5f);

  // Lays the shape onto `surface`: each point travels along `direction` until it meets it, and stays `lift` above,
  // plus however far it stood out against the direction. The points also take the surface's bones.
  Shape& ProjectOnto(const Shape& surface, Vec3 direction = -kForward, float lift = 0.003f);

  // The part of this surface that a flat `stencil` covers, seen from the front (+z), lifted a little and in the
  // stencil's colours. It bends and takes light exactly as the surface does: prints, stripes, masks.
  Shape Print(const Shape& stencil, float lift = 0.003f) const;

  // Skinning.
  Shape& Bone(const std::string& bone) { return Skin(kUp, {{bone, 0}}); }
  // Blends from bone to bone by how far a point lies along `axis`. The stops rise.
  Shape& Skin(Vec3 axis, const std::vector<SkinStop>& stops);
  // Gives `bone` a share of each point, from 0 to 1, beside the bone that has the most say there.
  Shape& Pull(const std::string& bone, const std::function<float(Vec3)>& share);

  MeshData ToMesh() const;
  // For a skinned shape, modelled around the skeleton's rest pose.
  MeshData ToMesh(const Skeleton& skeleton) const;
  Bounds GetBounds() const;
  bool IsEmpty() const { return faces.empty(); }

  // For solids of your own. The front of a face is where its corners run clockwise; a triangle has no `d`.
  int AddPoint(Vec3 position);
  void AddFace(int a, int b, int c, int d = -1, int ring = 0, int side = 0);

 private:
  struct Point {
    Vec3 position;
    float shade = 1;
    std::array<std::uint8_t, 2> bones{};
    float secondWeight = 0;
    // For smooth faces, in place of the mean of their own normals.
    std::optional<Vec3> normal{};
  };
  struct Face {
    std::array<int, 4> corners;
    int count, ring, side;
    Tint tint;
    bool smooth = false;
  };

  // Its length is twice the face's area.
  Vec3 AreaNormal(const Face& face) const;
  Facet Describe(const Face& face) const;
  // By point; zero where no smooth face meets it.
  std::vector<Vec3> SmoothNormals() const;
  static Point Between(const Point& a, const Point& b, float t);
  std::uint8_t BoneIndex(const std::string& bone);

  std::vector<Point> points;
  std::vector<Face> faces;
  std::vector<std::string> bones;
};

inline Shape operator+(Shape a, const Shape& b) { return std::move(a += b); }

}  // namespace content
