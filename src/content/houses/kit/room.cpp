/*
 * Collects a room's furniture in one shape and its shadows and sunlight in one floor mesh, and
 * turns both into nodes in Finish. Put passes a shape through Ground, which judges by its height
 * whether it stands on the floor and needs a shadow. Positions are given as Places, which Moved
 * and OnWall work out.
 */
#include "content/houses/kit/room.h"

#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

constexpr Color kShadowColor = Rgb(0x2A1F45), kSunColor = Rgb(0xFFF4C8);
// Above the rugs.
constexpr float kFloorLightHeight = 0.035f;
// What is lower than this is a rug.
constexpr float kFlat = 0.06f;

// A rectangle of `color` that fades out over `blur` on all sides.
MeshData SoftPatch(Vec2 size, float blur, Color color) {
  // The solid core stays inside the size and the fade goes beyond it: a patch 1 wide with a blur
  // of 0.26 is solid to 0.396 from the middle and gone at 0.656.
  const Vec2 inner = glm::max(size * 0.5f - blur * 0.4f, Vec2(0.01f));
  constexpr Vec2 kCorners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  MeshData mesh;
  const auto add = [&mesh](Vec2 at, Color tone) {
    mesh.vertices.push_back({.position = {at.x, kFloorLightHeight, at.y}, .color = tone});
  };
  for (int i = 0; i < 4; ++i) {
    const Vec2 corner = kCorners[i];
    add(corner * inner, color);
    // Half the sum of two neighbouring corners points straight out from the edge they share. A
    // corner thus gets two faded points, and a triangle closes the gap between them.
    add(corner * inner + (corner + kCorners[(i + 3) % 4]) * 0.5f * blur, color.WithAlpha(0));
    add(corner * inner + (corner + kCorners[(i + 1) % 4]) * 0.5f * blur, color.WithAlpha(0));
  }
  mesh.indices = {0, 3, 6, 0, 6, 9};
  for (std::uint32_t at = 0; at < 12; at += 3) {
    const std::uint32_t next = (at + 3) % 12;
    mesh.indices.insert(mesh.indices.end(), {at, at + 1, at + 2, at, at + 2, next + 1, at, next + 1, next});
  }
  return mesh;
}

}  // namespace

Place Place::Moved(Vec3 offset, float turn) const {
  const Vec3 at = TransformPoint(Matrix(), offset);
  return {at.x, at.z, facing + turn, at.y};
}

// The opposite of Moved: moving `other` by the result's position and facing gives this place
// again.
Place Place::From(const Place& other) const {
  const Vec3 at = TransformPoint(Inverse(other.Matrix()), Position());
  return {at.x, at.z, facing - other.facing, at.y};
}

Place OnWall(Wall wall, float along, float out, float height) {
  const float side = wall == Wall::Left ? 1 : -1;
  // The middle of the left wall is at x = 3.6 and z = 1.2, turned by -45 to face into the room.
  const Place middle =
      wall == Wall::Back ? Place{} : Place{side * (kBackWallHalf + kSideWallReach / 2), kSideWallReach / 2, side * -45};
  return middle.Moved({along, height, out});
}

void Room::Ground(Shape& shape, const Place& place) {
  const Bounds bounds = shape.GetBounds();
  if (shape.IsEmpty() || place.y + bounds.min.y > kFlat || bounds.max.y < kFlat) return;
  shape.ShadeUpwards(0, 0.45f, 0.8f);
  const Vec3 middle = bounds.Center(), size = bounds.Size();
  Shadow({size.x, size.z}, place.Moved({middle.x, 0, middle.z}));
}

void Room::Put(Shape shape, Place place) {
  // Comes before the transform, because Ground measures heights in the shape's own space.
  Ground(shape, place);
  furniture += shape.Transform(place.Matrix());
}

Node& Room::PutNamed(std::string name, Shape shape, Place place) {
  // Skips Ground: a shadow would be merged into the floor light and stay behind when the piece is
  // hidden.
  Node& piece = AddNode(std::move(name), place);
  piece.Add<MeshRenderer>(shape.ToMesh());
  return piece;
}

Node& Room::AddNode(std::string name, Place place) {
  Node& added = node.AddChild(std::move(name), place.Position());
  added.SetLocalEuler({0, place.facing, 0});
  return added;
}

void Room::Anchor(KEY_POSITION_LIST anchor, Place place) {
  const std::string name = KeyEnum::GetKeyValue(anchor);
  Node* known = node.FindChild(name);
  (known ? *known : node.AddChild(name)).SetLocalPose({place.x, 0, place.z}, AngleAxis(place.facing, kUp));
}

void Room::Shadow(Vec2 size, Place place, float strength) {
  place.y = 0;
  floorLight.Append(SoftPatch(size, 0.26f, kShadowColor.WithAlpha(strength)), place.Matrix());
}

void Room::Sunlight(float width, Place window) {
  window.y = 0;
  // Two by two patches with narrow gaps, as if the window's bars kept the light out between them.
  for (const float side : {-0.27f, 0.27f}) {
    for (const float out : {1.15f, 1.85f}) {
      floorLight.Append(SoftPatch({width * 0.44f, 0.58f}, 0.08f, kSunColor.WithAlpha(0.26f)),
                        window.Moved({side * width, 0, out}).Matrix());
    }
  }
}

void Room::Finish() {
  node.AddChild("Furniture").Add<MeshRenderer>(furniture.ToMesh());
  const Material soft{.blend = Blend::Transparent, .unlit = true, .twoSided = true};
  // Moves the floor light out of the room, so Finish is called once, after everything has been
  // put.
  node.AddChild("FloorLight").Add<MeshRenderer>(std::move(floorLight), soft).castsShadow = false;
}

}  // namespace content
