/*
 * Builds the fixed mesh of one room's quarter of the house and adds its door, sign and floor
 * shadows as nodes. In the room's space the back wall with the door lies at z = 0, the side walls
 * run out from it at 45 degrees, and the middle of the house is at z = -kHallHalf. RoomShell joins
 * the static pieces, which take their edges from the same constants so that they meet. The door
 * leaf turns on a hinge under DoorMachine, and the sign's emblem gets a tween between a dark and a
 * lit colour.
 */
#include "content/houses/shell.h"

#include "content/houses/house_view.h"
#include "content/houses/kit/furniture.h"
#include "content/houses/kit/prop.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widget_tween.h"
#include "game/home/riders/house_life.h"
#include "game/tables/animation_keys.h"

namespace content {
namespace {

constexpr float kSideWallLength = kSideWallReach * 1.41421f;
// Each room builds its half of a side wall.
constexpr float kWallThickness = 0.1f;
constexpr float kWainscotHeight = 0.9f;
constexpr float kWidest = kBackWallHalf + kSideWallReach;
constexpr Color kEarth = Rgb(0x8A5A3C), kGrass = Rgb(0x7CC24E);

// Gives kBackWallHalf at z = 0, widens by 1 for each 1 of depth up to kWidest at z =
// kSideWallReach, then narrows at the same rate.
float HalfWidthAt(float z) { return kWidest - std::abs(z - kSideWallReach); }

// Rows of boards or tiles, cut to the room's outline.
Shape Floor(const RoomPlan& plan) {
  const bool planks = plan.flooring == Flooring::Planks;
  const float depth = planks ? 0.3f : 0.6f, width = planks ? 1.8f : 0.6f;
  const float gap = plan.flooring == Flooring::Checks ? 0 : 0.018f;
  Shape floor;
  for (int row = 0; row * depth < kRoomDepth; ++row) {
    const float back = row * depth, front = std::min(back + depth - gap, kRoomDepth);
    const float reach = std::max(HalfWidthAt(back), HalfWidthAt(front));
    int column = 0;
    // Plank rows start 0, 0.6 or 1.2 further left in turn, a third of a plank each, so that joints
    // don't line up with the next row's. `column` also counts the pieces skipped below, which
    // keeps the checks in step from row to row.
    for (float x = -kWidest - (planks ? row % 3 * 0.6f : 0); x < reach; x += width, ++column) {
      if (x + width <= -reach) continue;
      Shape piece;
      const auto corner = [&piece](float at, float z) {
        // Clamping at the corner's own z cuts a piece along the slanted outline. If an edge lies
        // wholly outside, its two corners fall together and the piece becomes a triangle.
        return piece.AddPoint({std::clamp(at, -HalfWidthAt(z), HalfWidthAt(z)), 0, z});
      };
      const float end = x + width - gap;
      const int a = corner(x, back), b = corner(x, front), c = corner(end, front), d = corner(end, back);
      piece.AddFace(a, b, c, d);
      // Checks give 0 or 1. Other floors give one of five blends: row 1, column 2 makes (7 + 6) %
      // 5 = 3, so 0.75 of the way to `secondFloor`.
      const float share = plan.flooring == Flooring::Checks ? (row + column) % 2 : (row * 7 + column * 3) % 5 / 4.0f;
      floor += piece.Paint(Lerp(plan.floor, plan.secondFloor, share));
    }
  }
  return floor;
}

// The slab below the floor, on a clod of earth.
Shape Plinth(const RoomPlan& plan) {
  const auto outline = [](float y, float grown) -> Path {
    const float side = kWidest + 0.07f, front = HalfWidthAt(kRoomDepth);
    Path ring{{0, y, -kHallHalf},
              {side, y, kSideWallReach - 0.07f},
              {front, y, kRoomDepth},
              {-front, y, kRoomDepth},
              {-side, y, kSideWallReach - 0.07f}};
    // Growing from the middle of the house, not of the room, keeps the tip there in place. A
    // factor of 1.06 moves the other corners 6% further out from it.
    for (Vec3& point : ring) point = Mix(Vec3(0, y, -kHallHalf), point, grown);
    return ring;
  };
  // Cut drops what this picks: facets turned back towards the rest of the house, and nearly level
  // undersides.
  const auto outside = [](const Facet& facet) { return facet.normal.z < -0.1f || facet.normal.y < -0.95f; };
  Shape slab = Loft({outline(-0.22f, 1.012f), outline(-0.008f, 1.012f)}).Paint(plan.trim);
  // It shows in the joints of the floor.
  slab += Loft({outline(-0.008f, 0.998f), outline(-0.004f, 0.998f)}).Paint(plan.floor.Shaded(0.7f));
  slab += Loft({outline(-0.42f, 1.06f), outline(-0.28f, 1.06f), outline(-0.22f, 1.04f)}).Paint(kGrass);
  slab += Loft({outline(-2.6f, 0.6f), outline(-1.1f, 0.98f), outline(-0.42f, 1.04f)}).Paint(kEarth);
  return slab.Cut(outside);
}

// From x = `from` to `to`, with its face at z = 0.
Shape WallStretch(const RoomPlan& plan, float from, float to) {
  // `out` differs between overlapping bands, so the rail and the skirting at 0.03 stand proud of
  // the wall and wainscot behind them.
  const auto band = [=](float low, float high, float out, Color color) {
    return BoxBetween({from, low, -kWallThickness}, {to, high, out}).Paint(color);
  };
  return band(kWainscotHeight, kWallHeight, 0, plan.wall).ShadeUpwards(kWainscotHeight, kWallHeight, 0.9f) +
         band(0, kWainscotHeight, 0.01f, plan.wainscot).ShadeUpwards(0, kWainscotHeight, 0.82f) +
         band(kWainscotHeight, kWainscotHeight + 0.05f, 0.03f, plan.trim) + band(0, 0.12f, 0.03f, plan.trim);
}

// Builds only the left wall and the right half of the back wall, then lets MirrorX add their
// counterparts. Whatever spans the middle, like the panel over the door and the back cornice, must
// be added after that call, or it would be there twice.
Shape Walls(const RoomPlan& plan) {
  const float jamb = kDoorWidth / 2, half = kSideWallLength / 2;
  const auto cornice = [&](float reach) {
    return BoxBetween({-reach, kWallHeight, -kWallThickness}, {reach, kWallHeight + 0.1f, 0.06f}).Paint(plan.trim);
  };
  Shape side = WallStretch(plan, -half - 0.1f, half) + cornice(half + 0.05f);
  side += BoxBetween({half - 0.06f, 0, -kWallThickness}, {half + 0.04f, kWallHeight, 0.05f}).Paint(plan.trim);
  Shape walls = side.Transform(OnWall(Wall::Left, 0).Matrix()) + WallStretch(plan, jamb, kBackWallHalf + 0.05f);
  walls += BoxBetween({jamb, 0, -0.12f}, {jamb + 0.1f, kDoorHeight, 0.05f}).Paint(plan.trim);
  walls.MirrorX();
  walls += BoxBetween({-jamb, kDoorHeight, -kWallThickness}, {jamb, kWallHeight, 0}).Paint(plan.wall.Shaded(0.98f));
  walls += Block({kDoorWidth + 0.3f, 0.1f, 0.18f}, {0, kDoorHeight, -0.02f}, plan.trim);
  return walls + cornice(kBackWallHalf + 0.05f);
}

// One of the four slopes, in courses of shingles.
Shape RoofSlope(Color color) {
  constexpr int kCourses = 6;
  constexpr float kEaves = kHallHalf + 0.12f, kRise = 1.5f, kFoot = kWallHeight + 0.1f;
  Shape slope;
  for (int course = 0; course < kCourses; ++course) {
    const float low = static_cast<float>(course) / kCourses, high = (course + 1.0f) / kCourses;
    // From the eaves up this gives 11, 9, 7, 5, 3 and 2 shingles.
    const int shingles = 11 - course * 2 + (course == kCourses - 1);
    for (int i = 0; i < shingles; ++i) {
      const auto at = [&](int edge, float climb, float lift) {
        const float reach = kEaves * (1 - climb);
        // z shrinks along with the reach, from 0.12 past the back wall's face at the eaves to the
        // middle of the house at the top, where the last course's upper corners meet in one point.
        return slope.AddPoint({reach * (2.0f * edge / shingles - 1), kFoot + kRise * climb + lift, reach - kHallHalf});
      };
      const int a = at(i, low, 0.07f), b = at(i + 1, low, 0.07f), c = at(i + 1, high, 0), d = at(i, high, 0);
      slope.AddFace(a, b, c, d);
      // Closes the step under the raised lower edge, which would otherwise gape 0.07 above the
      // course below.
      const int e = at(i, low, 0), f = at(i + 1, low, 0);
      slope.AddFace(e, f, b, a);
    }
  }
  return slope.Paint(color).Mottle(0.06f);
}

Shape Emblem(HOME_ROOM room) {
  const auto bar = [](Vec2 size, Vec2 at) { return Box({size.x, size.y, 0.04f}).Move({at.x, at.y, 0}); };
  switch (room) {
    case HOME_ROOM::HOME_ROOM:
      return Extrude({{0, 0.17f},
                      {0.21f, 0},
                      {0.14f, 0},
                      {0.14f, -0.15f},
                      {0.04f, -0.15f},
                      {0.04f, -0.04f},
                      {-0.04f, -0.04f},
                      {-0.04f, -0.15f},
                      {-0.14f, -0.15f},
                      {-0.14f, 0},
                      {-0.21f, 0}},
                     0.04f);
    case HOME_ROOM::OFFICE_ROOM:
      return bar({0.38f, 0.11f}, {0, -0.09f}) + bar({0.38f, 0.09f}, {0, 0.035f}) + bar({0.16f, 0.03f}, {0, 0.14f}) +
             bar({0.03f, 0.06f}, {0.065f, 0.1f}).MirrorX();
    case HOME_ROOM::GYM_ROOM:
      return (bar({0.07f, 0.28f}, {0.14f, 0}) + bar({0.05f, 0.18f}, {0.215f, 0})).MirrorX() + bar({0.52f, 0.05f}, {});
    default:
      return Extrude({{-0.27f, -0.14f}, {-0.08f, 0.17f}, {0.04f, -0.02f}, {0.12f, 0.08f}, {0.27f, -0.14f}}, 0.04f);
  }
}

class SignLight : public WidgetTween {
 public:
  // Keeps a reference, so the renderer has to outlive the tween; AddRoomSign puts both on one
  // node. The sign is dark from the start, before the first Apply.
  explicit SignLight(MeshRenderer& lamp) : WidgetTween(0.5f), lamp(lamp) { lamp.material.color = kDark; }
  void Apply(float eased) override { lamp.material.color = Lerp(kDark, kLit, eased); }

 private:
  static constexpr Color kDark = Rgb(0x5A6478), kLit = Rgb(0xFFE98A);
  MeshRenderer& lamp;
};

}  // namespace

Shape RoomShell(const RoomPlan& plan, Color roof) { return Floor(plan) + Plinth(plan) + Walls(plan) + RoofSlope(roof); }

Shape Chimney() {
  return Block({0.55f, 1.2f, 0.55f}, {1.3f, 3.3f, 1.3f}, kTerracotta) +
         Block({0.7f, 0.14f, 0.7f}, {1.3f, 4.5f, 1.3f}, kCream);
}

void ShadeCorners(Room& room) {
  for (const Wall wall : {Wall::Left, Wall::Right}) room.Shadow({kSideWallLength - 0.4f, 0.4f}, OnWall(wall, 0, 0.1f));
  room.Shadow({2 * kBackWallHalf, 0.4f}, OnWall(Wall::Back, 0, 0.1f));
}

// The opening state must stay the last one added, because AddRoomDoor reaches it through
// `states.back()`. Its key serves as the trigger's name too.
StateMachine DoorMachine(const std::string& clip) {
  const std::string opening = KeyEnum::GetKeyValue(KEY_ANIM_LIST::KEY_HOME_DOOR_OPEN);
  StateMachine machine;
  machine.Add("Closed");
  machine.Add(opening, clip).To("Closed").AtEnd();
  machine.FromAnyTo(opening).On(opening);
  return machine;
}

void AddRoomDoor(Room& room, std::string name, const RoomPlan& plan) {
  Shape leaf = Block({kDoorWidth, kDoorHeight, 0.06f}, {}, plan.door);
  leaf += Block({0.32f, 0.65f, 0.02f}, {0.21f, 0.2f, 0.035f}, plan.door.Shaded(0.86f)).MirrorX();
  leaf += Disc(0.27f, plan.trim).Move({0, 1.5f, 0.035f}) + Disc(0.21f, kDaylight).Move({0, 1.5f, 0.04f});
  leaf += Ball(0.05f, 6, 4).Move({-0.42f, 1, 0.07f}).Paint(kBrass);
  Node& door = room.AddNode(std::move(name), {});
  // The shift puts the leaf's right edge on the part's origin, and the part is placed at that side
  // of the doorway. So the leaf fills the opening but turns about its edge, not its middle.
  Prop().Part("Leaf", leaf.Move({-kDoorWidth / 2, 0, 0}), Vec3(kDoorWidth / 2, 0, -0.06f)).Build(door);
  StateMachine machine = DoorMachine("door_swing");
  if (room.kind == HOME_ROOM::STREET_ROOM) machine.states.back().With<StreetDoorOpen>();
  door.Add<Animator>(std::move(machine), Posing::WhenRead);
}

void AddRoomSign(Room& room, std::string name, const RoomPlan& plan) {
  Node& board = room.AddNode("SignBoard", OnWall(Wall::Back, 0, 0.04f, 2.53f));
  board.Add<MeshRenderer>(Box({0.86f, 0.48f, 0.1f}, 0.04f).Paint(kSlate).ToMesh(), Material{.rim = 0});
  HideInCloseUps(board);
  Node& sign = board.AddChild(std::move(name), {0, 0, 0.05f});
  const Shape emblem = plan.emblem ? plan.emblem() : Emblem(room.kind);
  sign.Add<SignLight>(sign.Add<MeshRenderer>(emblem.ToMesh(), Material{.unlit = true}));
}

}  // namespace content
