// A room being furnished. Its origin is on the floor in the middle of the door; +z points to the viewer and +x to the
// viewer's left, so whatever faces +z looks out of the picture.
//
//            2.4   door  -2.4        z = 0
//        Left /            \ Right
//        4.8 <              > -4.8   z = 2.4
//         2.9 \____________/ -2.9    z = 4.3
#pragma once

#include <string>

#include "content/models/kit/solids.h"
#include "engine/scene/node.h"
#include "game/tables/enums.h"
#include "game/tables/home_keys.h"

namespace content {

inline constexpr float kBackWallHalf = 2.4f, kSideWallReach = 2.4f, kRoomDepth = 4.3f, kWallHeight = 2.9f;
inline constexpr float kDoorWidth = 1.1f, kDoorHeight = 2.1f;

// Where something stands, and its turn in degrees: 0 faces the viewer, 90 the viewer's left.
struct Place {
  // The place at `offset` in this one's own space, turned further by `turn`.
  Place Moved(Vec3 offset, float turn = 0) const;
  // This place as seen from another: how a prop's part is put onto a piece of furniture.
  Place From(const Place& other) const;
  Vec3 Position() const { return {x, y, z}; }
  Mat4 Matrix() const { return Compose(Position(), AngleAxis(facing, kUp)); }

  float x = 0, z = 0, facing = 0, y = 0;
};

// As the viewer sees them. The side walls are 3.4 long.
enum class Wall { Back, Left, Right };

// With its back to a wall: `along` from the wall's middle towards the viewer's left, `out` into the room.
Place OnWall(Wall wall, float along, float out = 0, float height = 0);

class Room {
 public:
  Room(Node& node, HOME_ROOM kind) : node(node), kind(kind) {}

  // Furniture, merged into one mesh. What stands on the floor gets a soft shadow.
  void Put(Shape shape, Place place = {});
  // A piece that a task hides while a prop stands in for it.
  Node& PutNamed(std::string name, Shape shape, Place place);
  // An empty node, for what moves: pets, cars, effects.
  Node& AddNode(std::string name, Place place);
  // Always on the floor. Naming one again moves it.
  void Anchor(KEY_POSITION_LIST anchor, Place place);

  // A soft dark patch on the floor, as wide and deep as `size`.
  void Shadow(Vec2 size, Place place, float strength = 0.3f);
  // Daylight on the floor in front of a window at that place.
  void Sunlight(float width, Place window);

  // Turns all that was put into meshes.
  void Finish();

  Node& node;
  const HOME_ROOM kind;

 private:
  void Ground(Shape& shape, const Place& place);

  Shape furniture;
  MeshData floorLight;
};

}  // namespace content
