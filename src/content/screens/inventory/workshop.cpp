/*
 * Builds the shed in which the try-on model stands, out of simple shapes merged into meshes, and
 * registers a template for each rider's model. The model's place is at the origin, and the camera
 * is moved sideways so that it appears in the stage's column. AddWorkshop gives the manager the
 * node for the model and listens to its signals: opening a tab turns the deck, and equipping gear
 * sets off glitter and a cheer. The cheer plays on whatever Animator then stands on the deck,
 * which is why RegisterTryOnModels must give each model that state.
 */
#include "content/screens/inventory/workshop.h"

#include "content/models/rider_model.h"
#include "content/screens/frontend/vista.h"
#include "content/theme/style.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/inventory/inventory_ui_manager.h"
#include "game/inventory/shop_inven_char.h"
#include "game/tables/defines.h"

namespace content {
namespace {

constexpr Color kPlank = Rgb(0x2F6B80), kTimber = Rgb(0xC98F58), kDarkTimber = Rgb(0x6B4632), kFloor = Rgb(0x56607E);
constexpr Color kIron = Rgb(0x252C40), kChrome = Rgb(0xD5DEEC), kPaint = Rgb(0xE8503C), kLampLight = Rgb(0xFFE9B0);
constexpr float kWall = 2.6f, kDeckHeight = 0.14f, kDeckRadius = 0.96f;
constexpr float kCameraDistance = 8.5f, kCameraDegrees = 21;
// The way the model faces for clothes, and for the bike.
constexpr float kFrontHeading = 138, kSideHeading = 112;
// Names the state both where the models register it and where an equipped item triggers it, so the
// two can't drift apart.
constexpr char kCheerState[] = "Cheer";

const Lighting kIndoors{.sunDirection{0.35f, 0.7f, -0.62f},
                        .litTone{1.1f, 1.03f, 0.92f},
                        .shadowTone{0.6f, 0.62f, 0.84f},
                        .rimTone{0.7f, 0.95f, 1.0f, 0.35f},
                        .zenith = theme::kInk,
                        .horizon = theme::kInk,
                        .sunGlow = kClear,
                        .shadowRange = 8};

// Bright behind the model, and falling off towards the corners.
Shape Shell() {
  Shape wall;
  for (int i = -12; i < 20; ++i) {
    // Light falls with the distance from the model until it reaches the floor of 0.42 at 4 units,
    // and every other plank is darker. For a negative odd i the remainder is -1, which still
    // counts as true, so the pattern runs on unbroken through zero.
    const float x = i * 0.42f, light = std::max(0.42f, 1.1f - 0.17f * std::abs(x)) * (i % 2 ? 1 : 0.88f);
    wall += Polygon({{0, 0}, {0.42f, 0}, {0.42f, 5}, {0, 5}})
                .Turn({0, 180, 0})
                .Move({x, 0, kWall})
                .Paint(kPlank.Shaded(light));
  }
  // Applied before the floor and the beams are added, so only the planks are mottled and shaded.
  wall.Mottle(0.05f).ShadeUpwards(0, 2, 0.75f);
  for (int x = -6; x < 10; ++x) {
    for (int z = 0; z < 8; ++z) {
      const Vec3 at(x * 0.9f, 0, kWall - 0.45f - z * 0.9f);
      // As on the wall, but measured from the model's feet in both directions, with the floor of
      // 0.45 reached at about 4.1 units.
      const float light = std::max(0.45f, 1.15f - 0.17f * Length(at)) * ((x + z) % 2 ? 1 : 0.86f);
      wall += Polygon({{-0.45f, -0.45f}, {0.45f, -0.45f}, {0.45f, 0.45f}, {-0.45f, 0.45f}})
                  .Turn({-90, 0, 0})
                  .Move(at)
                  .Paint(kFloor.Shaded(light));
    }
  }
  wall += BoxBetween({-6, 0, kWall - 0.05f}, {9, 0.16f, kWall}).Paint(kDarkTimber);
  wall += BoxBetween({-6, 2.75f, kWall - 0.2f}, {9, 2.97f, kWall}).Paint(kDarkTimber);
  return wall + Box({0.2f, 5, 0.16f}).Move({-2.05f, 2.5f, kWall - 0.08f}).Row(3, {3.55f, 0, 0}).Paint(kDarkTimber);
}

// These hang on the wall, facing the camera.
Shape Wheel(Color rim) {
  Shape wheel = Torus(0.33f, 0.04f, 16, 4).Paint(kIron) + Torus(0.28f, 0.022f, 16, 3).Paint(rim);
  // Each rod spans the full diameter. Seven of them around the circle give 14 spokes, since with
  // an odd number no rod falls on another; an even number would hide half of them.
  wheel += Rod({-0.28f, 0, 0}, {0.28f, 0, 0}, 0.005f, 3, Ends::Open).Around(7).Paint(kChrome);
  return (wheel + Ball(0.04f, 6, 3).Paint(rim)).Turn({90, 0, 0});
}

Shape ToolBoard() {
  Shape board = Box({1.16f, 0.76f, 0.03f}, 0.01f).Paint(kTimber.Shaded(0.85f));
  for (int i = 0; i < 4; ++i) {
    const float length = 0.42f - 0.06f * i;
    // The bar is moved down by half its length, so its top is at the origin. Spanners of 0.42,
    // 0.36, 0.3 and 0.24 thus all hang from one line.
    Shape spanner =
        Box({0.028f, length, 0.02f}).Move({0, -length / 2, 0}) + Torus(0.03f, 0.013f, 6, 3).Turn({90, 0, 0});
    board += spanner.Move({-0.46f + 0.11f * i, 0.26f, -0.03f}).Paint(kChrome);
  }
  board += Box({0.035f, 0.42f, 0.03f}).Move({0.08f, 0.04f, -0.03f}).Paint(kPaint);
  board += Box({0.17f, 0.07f, 0.05f}, 0.01f).Move({0.08f, 0.26f, -0.04f}).Paint(kIron);
  Shape driver = Box({0.04f, 0.12f, 0.03f}).Paint(theme::kAmber) + Box({0.012f, 0.2f, 0.012f}).Move({0, -0.15f, 0});
  return board + driver.Move({0.28f, 0.22f, -0.03f}).Row(3, {0.09f, 0, 0});
}

// A round window onto pale peaks: a calm, bright ground for gear of any colour.
Shape Porthole() {
  constexpr float kRadius = 1.08f;
  // A greater depth brings a pane closer to the room. The steps of 0.004 keep the layers apart, so
  // that they don't flicker through each other, and a nearer range needs a greater depth.
  const auto pane = [](const Outline& outline, float depth, Color color) {
    return Polygon(outline).Turn({0, 180, 0}).Move({0, 0, -depth}).Paint(Tint(color).Glowing());
  };
  // A skyline from left to right, closed along the window's lower edge.
  const auto range = [&](Outline skyline, float depth, Color color) {
    // The arc starts on the rim at the height of the skyline's last point and runs through the
    // bottom to the height of its first. With both at 0.1 it goes from about 5.3 to -185.3
    // degrees. Heights must stay within the radius, or asin gives no number.
    const float from = std::asin(skyline.back().y / kRadius), to = -kPi - std::asin(skyline.front().y / kRadius);
    for (int i = 0; i <= 16; ++i) {
      const float angle = Mix(from, to, i / 16.0f);
      skyline.push_back(Vec2(std::cos(angle), std::sin(angle)) * kRadius);
    }
    return pane(skyline, depth, color);
  };
  Shape window = pane(Oval(Vec2(kRadius), 40), 0, Rgb(0x9FDCF5));
  window += pane(Oval(Vec2(0.15f), 16, {-0.55f, 0.6f}), 0.004f, Rgb(0xFFF6D0));
  window += range({{-1, 0.1f}, {-0.72f, 0.36f}, {-0.4f, 0}, {0.1f, 0.3f}, {0.3f, 0.16f}, {0.62f, 0.56f}, {1, 0.1f}},
                  0.008f, Rgb(0xEEF7FF));
  window += range({{-1, -0.2f}, {-0.7f, 0.1f}, {-0.2f, -0.3f}, {0.4f, -0.1f}, {0.7f, 0.2f}, {1, -0.15f}}, 0.012f,
                  Rgb(0x7FAFDC));
  window += range({{-0.9f, -0.42f}, {-0.6f, -0.3f}, {0, -0.6f}, {0.6f, -0.36f}, {0.88f, -0.5f}}, 0.016f, Rgb(0x4E9CA0));
  // The ring's inner edge is at 1.06, just inside the panes' 1.08, so it hides their rims.
  window += Torus(kRadius + 0.04f, 0.06f, 40, 4).Turn({90, 0, 0}).Paint(kTimber);
  return window;
}

Shape ToolChest() {
  Shape chest = Box({0.8f, 0.78f, 0.45f}, 0.02f).Move({0, 0.47f, 0}).Paint(theme::kCard);
  Shape drawer = Box({0.72f, 0.15f, 0.02f}).Paint(theme::kSteel) + Box({0.4f, 0.02f, 0.05f}).Paint(kChrome);
  // Four drawers at heights from 0.21 to 0.735, on a body that reaches from 0.08 to 0.86.
  chest += drawer.Move({0, 0.21f, -0.23f}).Row(4, {0, 0.175f, 0});
  chest += Box({0.86f, 0.05f, 0.5f}, 0.01f).Move({0, 0.88f, 0}).Paint(kTimber);
  chest += Ball(0.05f, 6, 3).Move({0.32f, 0.05f, -0.16f}).MirrorX().Paint(kIron);
  chest += Cylinder(0.05f, 0.17f).Move({-0.26f, 0.9f, 0}).Paint(theme::kSky);
  return chest + Cylinder(0.07f, 0.11f).Move({-0.1f, 0.9f, -0.05f}).Paint(theme::kAmber);
}

Shape Lamp() {
  // The origin is the shade's open rim, where the bulb sits, and the thin end of the outline is
  // the cord. Hung at 2.9, it runs up to 5.4, past the top of the wall at 5.
  Shape lamp = Lathe({{0.24f, 0}, {0.19f, 0.12f}, {0.05f, 0.2f}, {0.008f, 0.22f}, {0.008f, 2.5f}}, 10).Paint(kPaint);
  return lamp + Ball(0.08f).Paint(Tint(kLampLight).Glowing());
}

Shape Furnishings() {
  Shape all = Porthole().Move({-0.5f, 1.3f, kWall - 0.06f});
  all += ToolBoard().Move({-2.8f, 1.55f, kWall - 0.03f});
  all += ToolChest().Move({-1.95f, 0, kWall - 0.45f});
  all += Wheel(theme::kOrange).Move({-2.95f, 0.37f, kWall - 0.14f});
  all += Wheel(theme::kSky).Move({5.9f, 1.8f, kWall - 0.06f});
  // Each tyre is 0.14 thick but only 0.13 above the last, so the stack has no gaps, and the small
  // shift sideways makes it lean.
  const Shape tyres = Torus(0.3f, 0.07f, 12, 4).Move({0, 0.07f, 0}).Row(4, {0.015f, 0.13f, 0}).Paint(kIron);
  all += Shape(tyres).Move({0.85f, 0, kWall - 0.5f});
  const Shape crates = Box({0.6f, 0.5f, 0.5f}, 0.03f).Move({0, 0.25f, 0}).Row(2, {0.08f, 0.5f, 0}).Paint(kTimber);
  all += Shape(crates).Move({5.8f, 0, kWall - 0.4f});
  return all + Lamp().Move({-1.4f, 2.9f, 1.4f}).Row(4, {1.95f, 0, 0});
}

Shape Deck() {
  Shape deck =
      Lathe({{kDeckRadius + 0.06f, 0}, {kDeckRadius + 0.06f, 0.09f}, {kDeckRadius, kDeckHeight}}, 32).Paint(kIron);
  // The two discs rise 0.003 and 0.006 above the rim's top, so that no two surfaces share a plane
  // and flicker.
  deck += Cylinder(kDeckRadius - 0.04f, kDeckHeight + 0.003f, 32).Paint(Rgb(0x8E9CBC));
  deck += Cylinder(kDeckRadius - 0.2f, kDeckHeight + 0.006f, 32).Paint(Rgb(0xC3CEE4));
  return deck + Box({0.15f, 0.035f, 0.02f})
                    .Move({0, 0.05f, kDeckRadius + 0.06f})
                    .Around(32)
                    .Paint(Tint(theme::kLime).Glowing());
}

// Turns the deck towards a heading, which a finger can push around.
class Turntable : public TouchArea {
 public:
  Turntable(Node& deck, Vec2 size) : TouchArea(size), deck(deck) {}

  // Takes the shorter way round. From 300 to 112 the difference of -188 becomes 172, so the goal
  // is 472, the same heading as 112. Neither value is wrapped, since a jump from 360 to 0 would
  // make the deck spin back.
  void Face(float degrees) { goal = heading + std::remainder(degrees - heading, 360.0f); }
  // Without this the first move would be measured from where the last touch ended, and the deck
  // would jump.
  void OnFingerDown(Vec2 point) override { finger = point.x; }
  // Pushes the goal and not the heading, so the deck eases after the finger. A move of 10 units
  // turns it by 5 degrees, and the area's full width of 720 by one whole turn.
  void OnFingerMove(Vec2 point) override { goal -= (point.x - std::exchange(finger, point.x)) * kDegreesPerUnit; }
  void OnUpdate() override {
    // Covers 12 percent of what is left at each update: of 26 degrees, first 3.1, then 2.7, and so
    // on.
    heading = Mix(heading, goal, kEasePerFrame);
    deck->SetLocalEuler({0, heading, 0});
  }

 private:
  static constexpr float kDegreesPerUnit = 0.5f, kEasePerFrame = 0.12f;

  Handle<Node> deck;
  // Heading and goal differ from the start, so the deck swings 26 degrees to the front as the
  // scene opens.
  float heading = kSideHeading, goal = kFrontHeading, finger = 0;
};

}  // namespace

void AddWorkshop(Node& root, Node& screen, InventoryUIManager& inventory) {
  Node& room = root.AddChild("Workshop");
  room.Add<Atmosphere>(kIndoors);
  // The whole room is one mesh that casts no shadow, so the walls and lamps don't darken the
  // model.
  room.Add<MeshRenderer>((Shell() + Furnishings()).ToMesh(), Material{.rim = 0}).castsShadow = false;
  // Converts the stage's offset on the canvas into world units at the model's distance. Half the
  // canvas height matches 8.5 * tan(10.5 degrees), about 1.58. On a canvas 1080 high, 590 units
  // would give about 1.72. The camera and its target both move by this, so the view stays
  // straight.
  const float aside = -kStageColumn * kCameraDistance * std::tan(Radians(kCameraDegrees / 2)) / (kCanvasSize.y / 2);
  AddCanvasCamera(room, {aside, 2, -kCameraDistance}, {aside, 1.08f, 0}, kCameraDegrees);

  Node& deck = room.AddChild("Deck");
  deck.Add<MeshRenderer>(Deck().ToMesh(), Material{.rim = 0});
  // At 0.15 the stand clears the upper disc of the deck, which ends at 0.146, and as the deck's
  // child it turns with it.
  Node& stand = deck.AddChild("ModelPosition", kUp * (kDeckHeight + 0.01f));
  stand.Add<BlobShadow>(Vec2(0.9f, 1.9f));
  inventory.modelPosition = stand;

  Turntable& table = screen.AddChild("Turntable", {kStageColumn, -60, 0}).Add<Turntable>(deck, Vec2(720, 900));
  inventory.onTabOpened.Connect(
      table, [&table](InventoryTap tab) { table.Face(tab == InventoryTap::BIKE ? kSideHeading : kFrontHeading); });
  ParticleSystem& glitter = deck.AddChild("Glitter", kUp * kDeckHeight).Add<ParticleSystem>("gear_equipped");
  glitter.playOnShow = false;
  // The Animator is looked up at each signal rather than kept, so a model that has been exchanged
  // is still found. One must be on the stand by then, as the result is dereferenced.
  inventory.onEquipped.Connect(glitter, [&glitter, &stand] {
    glitter.Play();
    stand.GetInTree<Animator>()->CrossFade(kCheerState);
  });
}

void RegisterTryOnModels() {
  for (const int rider : kRiderIds) {
    // The rider is captured by value, because the builder outlives the loop.
    RegisterTemplate(Defines::ShopInvenCharPath::Get_CharacterPath(rider), [rider](Node& model) {
      StateMachine machine;
      machine.Add(ShopInvenChar::kIdleState, "try_on_idle");
      // The cheer leads back to idle by itself, so whoever starts it has nothing to stop.
      machine.Add(kCheerState, "try_on_cheer").To(ShopInvenChar::kIdleState).Fade(0.25f);
      AddRider(model, rider, Mount::Bike, machine);
      model.Add<ShopInvenChar>();
    });
  }
}

}  // namespace content
