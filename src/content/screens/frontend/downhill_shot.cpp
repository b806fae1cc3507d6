/*
 * Shows riders coming down a trail without end by holding them in place and sliding the ground
 * under them. Descent keeps one distance, travelled, from which the ground's position and the
 * riders' height, tilt, wheels and tricks are worked out, so these stay in step. It wraps at the
 * length of a stretch, which goes unseen because the stretches are copies whose ends fit together.
 * A shot picks a mood, a start, a pace, the stunts and a camera.
 */
#include "content/screens/frontend/downhill_shot.h"

#include "content/models/rider_model.h"
#include "content/screens/frontend/vista.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/tables/ids.h"

namespace content {
namespace {

using namespace game::TYPE_KEY;

// The riders stay where they are, facing +x, while copies of one stretch of trail slide by. Each has a ramp whose lip
// is at its x = 0.
constexpr float kStretch = 60, kSpeed = 10, kSlopeDegrees = 7;
// In the units of the scene, a flight of 12 at speed 10 takes 1.2 seconds at full pace.
constexpr float kRampLength = 4, kRampHeight = 0.75f, kFlightLength = 12, kFlightRise = 0.85f;
constexpr float kWheelRadius = 0.36f;

// The waves fit a whole number of times (3 and 7) into a stretch, so the height at both ends
// agrees and the copies join without a step. Up to 2.5 from the middle the bumps are off and the
// ground is a flat -0.03, just under the trail, which lies at 0. Beyond z = 3 it falls away with
// the square: at z = 13 by 4.
float GroundHeight(float x, float z) {
  const float turn = x / kStretch * 2 * kPi;
  const float bumps = std::sin(turn * 3 + z) * 0.5f + std::sin(turn * 7 - z * 1.7f) * 0.3f;
  return bumps * 0.5f * SmoothStep(2.5f, 7, std::abs(z)) - 0.04f * std::pow(std::max(0.0f, z - 3), 2.0f) - 0.03f;
}

// Of a wheel that is `x` past the lip.
float RideHeight(float x) {
  if (x < 0) return kRampHeight * InverseLerp(-kRampLength, 0, x);
  const float flown = Clamp01(x / kFlightLength);
  // Starts at the lip's 0.75 and comes down to 0 at x = 12. Halfway it is 0.5 * (0.75 + 1.7) =
  // 1.225. Past the landing, flown is clamped to 1 and the result is exactly 0.
  return (1 - flown) * (kRampHeight + 4 * kFlightRise * flown);
}

Shape Ramp() {
  Shape ramp = Extrude({{-kRampLength, 0}, {0, kRampHeight - 0.05f}, {0, 0}}, 3.5f).Paint(Rgb(0x7A4E32));
  ramp += Box({0.12f, kRampHeight - 0.05f, 0.16f})
              .Move({0, kRampHeight / 2 - 0.03f, -1.7f})
              .Row(5, {0, 0, 0.85f})
              .Paint(Rgb(0xC98F58));
  Shape planks = Box({0.46f, 0.06f, 3.7f}).Move({-3.78f, 0, 0}).Row(7, {0.5f, 0, 0}).Paint(Rgb(0xE0B070)).Mottle(0.08f);
  planks += Box({0.5f, 0.07f, 3.7f}).Move({-0.25f, 0, 0}).Paint(Rgb(0xCCFF00));
  // The planks are laid flat, back from the origin, and turned about it before they are moved, so
  // their front end stays at the lip while the rest follows the slope of the wedge.
  return ramp + planks.Turn({0, 0, Degrees(std::atan(kRampHeight / kRampLength))}).Move({0, kRampHeight - 0.03f, 0});
}

Shape Stretch(const VistaMood& mood) {
  // Eleven whole waves per stretch, for the same reason as in GroundHeight: the ragged edges must
  // match where two copies meet.
  const auto wander = [](float x, float z) { return std::sin(x / kStretch * 2 * kPi * 11 + z * 2.3f); };
  Shape all = Grid({kStretch, 30}, 2).Move({0, 0, 5}).Paint(mood.grass).Mottle(0.07f);
  all.Warp([&](Vec3 p) { return Vec3(p.x + 0.5f * wander(p.x, p.z), GroundHeight(p.x, p.z), p.z); });
  Shape trail = Grid({kStretch, 4.5f}, 0.75f).Paint(mood.dirt).Mottle(0.05f);
  all += trail.Warp([&](Vec3 p) { return p + Vec3(0.3f * wander(p.x, p.z), 0, 0.2f * wander(p.x, -p.z)); });
  all += Ramp();

  // A fixed seed plants the same stretch on each run.
  Random random(21);
  // The parent slope is tilted by -kSlopeDegrees, and this turn undoes it, so that trees and posts
  // stand upright.
  const auto plant = [&](Shape thing, float x, float z) {
    all += thing.Turn({0, 0, kSlopeDegrees}).Move({x, GroundHeight(x, z), z});
  };
  const auto along = [&random] { return random.Range(-0.5f, 0.5f) * kStretch; };
  for (int i = 0; i < 16; ++i) {
    const float x = along(), z = random.Range(7.0f, 17.0f), height = random.Range(3.5f, 6.5f);
    plant(VistaPine(height, mood.leaves.Shaded(random.Range(0.85f, 1.15f)), i), x, z);
  }
  for (int i = 0; i < 14; ++i) {
    const float x = along(), z = i % 3 ? random.Range(3.2f, 6.0f) : random.Range(-4.0f, -2.8f);
    plant(VistaRock(z > 0 ? random.Range(0.3f, 0.9f) : 0.22f, Rgb(0xA39CB0), i), x, z);
  }
  for (int i = 0; i < 130; ++i) {
    const float x = along(), z = random.Range(2.3f, 5.5f) * (i % 2 ? 1 : -1);
    plant(VistaTuft(mood.grass, i), x, z);
  }
  for (float x = -kStretch / 2; x < kStretch / 2; x += 5) {
    plant(Cylinder(0.04f, 0.85f, 4).Paint(kWhite), x, 2.7f);
    // Red and white pieces of 1.25 take turns, and four of them fill the 5 between two posts.
    all += Box({1.25f, 0.09f, 0.01f}).Move({x + 0.55f, 0.7f, 2.7f}).Row(2, {2.5f, 0, 0}).Paint(Rgb(0xE8402F));
    all += Box({1.25f, 0.09f, 0.01f}).Move({x + 1.8f, 0.7f, 2.7f}).Row(2, {2.5f, 0, 0}).Paint(kWhite);
  }
  return all;
}

// One rider of a shot. The place along the trail also shifts the moment of the jump: a rider
// further ahead reaches the lip sooner.
struct Stunt {
  int rider;
  Tier tier;
  const char* scheme;
  // Along and across the trail.
  Vec2 place;
  // The clips on the ground and in the air.
  const char* ride;
  const char* trick;
};

// AddGround has to come before the first update, which moves the ground without asking whether it
// is there.
class Descent : public Component {
 public:
  // `start` is how far the origin is past a lip; a `pace` below 1 is slow motion.
  Descent(float start, float pace) : travelled(start), pace(pace) {}

  void AddGround(const VistaMood& mood) {
    ground = GetNode().AddChild("Ground");
    const Mesh stretch = ShareMesh(Stretch(mood).ToMesh());
    // The four copies share one mesh and span x from -150 to 90. As the ground shifts by up to 30
    // either way, -120 to 60 stays covered.
    for (int copy = -2; copy <= 1; ++copy)
      ground->AddChild("Stretch", {copy * kStretch, 0, 0}).Add<MeshRenderer>(stretch);
  }

  void AddStunt(const Stunt& stunt) {
    // The spot stays on the ground with the shadow, while Move lifts and tilts just the model
    // below it.
    Node& spot = GetNode().AddChild("Rider", {stunt.place.x, 0, stunt.place.y});
    spot.SetLocalEuler({0, 90, 0});
    spot.AddChild("Shadow", {0, 0.02f, 0}).Add<BlobShadow>(Vec2(0.9f, 2.2f));
    Node& model = spot.AddChild("Model");
    StateMachine machine;
    machine.Add("Ride", stunt.ride);
    // Lasts 1.2 + 0.3 = 1.5 seconds, by which time the rider is 15 past the lip. That is beyond
    // the flight, so Move doesn't start the trick a second time on the same jump.
    machine.Add("Trick", stunt.trick).Lasting(kFlightLength / kSpeed + 0.3f).To("Ride");
    riders.push_back(AddRider(model, stunt.rider, Mount::Bike, std::move(machine)));
    // The clips must slow down with the ground, or the trick would be over long before the
    // landing.
    riders.back()->speed = pace;
    if (pace == 1) model.AddChild("Dust", {0, 0.05f, -0.7f}).Add<ParticleSystem>("title_dust");
    DressInTier(model, stunt.rider, stunt.tier, stunt.scheme);
    AddBikeOfTier(model, stunt.tier, stunt.scheme);
  }

  void OnUpdate() override {
    travelled = Repeat(travelled + kSpeed * pace * DeltaTime(), kStretch);
    ground->SetLocalPosition({PastLip(0) * -1, 0, 0});
    for (const auto& rider : riders) Move(*rider);
  }
  // Poses ground and riders at the start, ahead of the first regular update.
  void OnStart() override { OnUpdate(); }

 private:
  // Distance to the nearest lip, from -30 up to 30, negative before it. With 58 travelled and x =
  // 0 it is -2: the next ramp is 2 ahead.
  float PastLip(float x) const { return Repeat(travelled + x + kStretch / 2, kStretch) - kStretch / 2; }

  // Takes the height under both wheels and sets the model at their mean. At x = -2, on the ramp,
  // the front is at 0.4875 and the rear at 0.2625, so the model is at 0.375 with its nose up.
  void Move(Animator& rider) const {
    Node& model = rider.GetNode();
    const float x = PastLip(model.Parent()->LocalPosition().x);
    const float front = RideHeight(x + 0.6f), rear = RideHeight(x - 0.6f);
    model.SetLocalPose(kUp * ((front + rear) / 2), FromEuler({Degrees(std::atan((rear - front) / 1.6f)), 0, 0}));
    for (const char* wheel : {"FrontWheel", "RearWheel"})
      rider.SetExtraRotation(wheel, {Degrees(x / kWheelRadius), 0, 0});
    // The rear wheel raises dust just while it is on the flat. Slow shots have no such child.
    if (Node* dust = model.FindChild("Dust")) dust->SetActive(rear == 0);
    if (x > 0 && x < kFlightLength && rider.IsIn("Ride")) {
      // The last argument is the share of the trick that is already over, so a shot that opens in
      // mid-air shows the right moment: 5 past the lip gives 0.5 / 1.5, a third.
      rider.CrossFade("Trick", 0.1f * pace * pace, x / kSpeed / (kFlightLength / kSpeed + 0.3f));
    }
  }

  Handle<Node> ground;
  std::vector<Handle<Animator>> riders;
  float travelled, pace;
};

// The tilt sits on a node of its own, so Descent can reckon as if the trail were level, and the
// vista stays untilted.
void AddDescent(Node& parent, const VistaMood& mood, float start, float pace, std::initializer_list<Stunt> stunts) {
  AddVista(parent, mood);
  Node& slope = parent.AddChild("Slope");
  slope.SetLocalEuler({0, 0, -kSlopeDegrees});
  Descent& descent = slope.Add<Descent>(start, pace);
  descent.AddGround(mood);
  for (const Stunt& stunt : stunts) descent.AddStunt(stunt);
}

}  // namespace

// Starts 12 before a lip, so the riders jump one after another, the first after 1.03 seconds and
// the last after 1.46.
void AddTitleShot(Node& parent) {
  AddDescent(parent, kSunset, -12, 1,
             {{CHARACTER_RUDOZ, Tier::Club, "Ember", {1.7f, -0.3f}, "show_pedal", "show_no_hander"},
              {CHARACTER_MARIE, Tier::Club, "Blossom", {-0.9f, 1.2f}, "show_pedal", "show_whip"},
              {CHARACTER_DEVITO, Tier::Club, "Moss", {-2.6f, -0.3f}, "show_pedal", "show_tuck"}});
  AddCanvasCamera(parent, {4.9f, 1.1f, -7.0f}, {-1.6f, 1.8f, 0}, 40);
}

// Opens in the air: at 0.8 a second, the first rider, 5 past the lip, needs 8.75 seconds to land.
void AddBigAirShot(Node& parent) {
  AddDescent(parent, kAutumn, 5, 0.08f,
             {{CHARACTER_MARIE, Tier::Club, "Blossom", {0, 0}, "show_pedal", "show_no_hander"},
              {CHARACTER_DEVITO, Tier::Club, "Moss", {-4.5f, 0.8f}, "show_pedal", "show_tuck"}});
  AddCanvasCamera(parent, {2.9f, 2.0f, -3.4f}, {-0.7f, 2.25f, 0}, 48);
}

// Starts beyond the landing, with both riders on the ground and the next lip almost 40 ahead.
void AddDuelShot(Node& parent) {
  AddDescent(parent, kMorning, 20, 0.25f,
             {{CHARACTER_RUDOZ, Tier::Club, "Ember", {0.7f, -0.3f}, "show_wheelie", "show_whip"},
              {CHARACTER_DEVITO, Tier::Club, "Moss", {-1.9f, -1.3f}, "show_pedal", "show_tuck"}});
  AddCanvasCamera(parent, {3.0f, 0.5f, -4.2f}, {-0.7f, 1.25f, 0}, 42);
}

void AddEmptyTrailShot(Node& parent) {
  AddDescent(parent, kSunset, 20, 0.3f, {});
  AddCanvasCamera(parent, {4, 2.2f, -6}, {-1.5f, 2.2f, 2}, 42);
}

}  // namespace content
