/*
 * Builds the gym's machines and sets them out around the rider. A table ties each of four tasks to
 * the function that models its machine and to two places, and both public passes walk through it.
 * Furnishing puts each machine at rest into the room under the name that the choreography lists as
 * hidden, while registering offers the same model as a prop with moving parts. The two must get
 * the same look, or a machine would change colour when one takes the place of the other. The
 * treadmill and the mat have anchors but no prop, so they are handled outside the table.
 */
#include "content/houses/shared/gym.h"

#include "content/houses/kit/furniture.h"

namespace content {
namespace {

using enum KEY_ANIM_LIST;
using enum KEY_POSITION_LIST;

Shape Strut(Vec3 from, Vec3 to, Color color, float radius = 0.035f) { return Rod(from, to, radius, 5).Paint(color); }

// Plates on both ends of a bar along x.
Shape Barbell(float half, float radius, Color color) {
  // One end is built and then mirrored. With a half length of 0.86 the big plates sit at x = ±0.66
  // and the small ones at ±0.735, on a bar 1.72 long.
  Shape plates = Roller(radius, 0.07f, color, 12).Move({half - 0.2f, 0, 0});
  plates += Roller(radius * 0.75f, 0.06f, kSlate, 10).Move({half - 0.125f, 0, 0});
  return plates.MirrorX() + Roller(0.022f, 2 * half, kSteel, 6);
}

// The machines, each about the rider who uses it.
Shape Treadmill(const GymLook& look) {
  Shape side = Block({0.1f, 0.17f, 1.5f}, {0.34f, 0, -0.02f}, look.frame, 0.03f);
  side += Tube({{0.36f, 0.1f, 0.66f}, {0.36f, 0.98f, 0.6f}, {0.36f, 0.95f, 0.2f}}, {0.032f}, 5).Paint(kSteel);
  // Modelled around the origin, so that the turn by 45 degrees tips it about its own middle; it
  // must be turned before it is moved up to the rails.
  Shape console = Box({0.74f, 0.24f, 0.08f}, 0.03f).Paint(look.frame) + Box({0.36f, 0.14f, 0.1f}).Paint(Glow(kTeal));
  return side.MirrorX() + Block({0.6f, 0.15f, 1.44f}, {0, 0, -0.02f}, kSlate) +
         Block({0.56f, 0.005f, 0.03f}, {0, 0.15f, -0.65f}, kSlate.Shaded(1.9f)).Row(7, {0, 0, 0.19f}) +
         Block({0.76f, 0.24f, 0.24f}, {0, 0, 0.68f}, look.frame, 0.06f) +
         console.Turn({45, 0, 0}).Move({0, 1.02f, 0.62f});
}

Prop ExerciseCycle(const GymLook& look) {
  // The struts of the frame meet at the axle and the cranks are hung there too, so a change here
  // keeps them together.
  const Vec3 axle(0, 0.36f, 0.08f), hub(0, 0.34f, 0.52f);
  Shape frame = Roller(0.045f, 0.6f, kSlate, 6).Move({0, 0.045f, -0.38f}).Row(2, {0, 0, 1.04f});
  frame += Strut({0, 0.06f, -0.38f}, axle, look.frame, 0.055f) + Strut(axle, {0, 0.68f, -0.17f}, look.frame, 0.05f);
  frame +=
      Strut(axle, {0, 0.8f, 0.42f}, look.frame, 0.055f) + Strut({0, 0.66f, -0.16f}, {0, 0.8f, -0.24f}, kSteel, 0.025f);
  frame += Strut({0.07f, 0.06f, 0.66f}, {0.05f, 0.8f, 0.42f}, look.frame, 0.028f).MirrorX();
  frame += Strut({0, 0.78f, 0.42f}, {0, 1.06f, 0.36f}, kSteel, 0.028f);
  frame += Tube({{0, 1.06f, 0.36f}, {0.27f, 1.06f, 0.36f}, {0.27f, 1.15f, 0.52f}}, {0.024f}, 5).Paint(kSlate).MirrorX();
  frame += Block({0.24f, 0.07f, 0.3f}, {0, 0.78f, -0.23f}, look.pads, 0.03f);
  frame += Block({0.16f, 0.1f, 0.04f}, {0, 1.08f, 0.42f}, Glow(kTeal));
  Shape flywheel = Roller(0.26f, 0.05f, kSteel, 14) + Box({0.06f, 0.42f, 0.07f}).Paint(look.weights).Around(3, kRight);
  // The second arm is the first one turned half a circle about the upright axis, which takes
  // (0.09, 0, 0.14) to (-0.09, 0, -0.14). The pedals below are placed to match.
  Shape cranks = Roller(0.11f, 0.13f, kSlate) + Strut({0.09f, 0, 0}, {0.09f, 0, 0.14f}, kSteel, 0.018f).Around(2);
  const Shape pedal = Box({0.12f, 0.03f, 0.12f}).Paint(kSlate);
  Prop cycle;
  cycle.Part("CycleFrame", frame).Part("Flywheel", flywheel, hub).Part("Crank", cranks, axle);
  // The pedals are children of the crank, so they travel round with it and can still be turned on
  // their own to stay level.
  return cycle.Child("Crank", "PedalR", pedal, {0.15f, 0, 0.14f}).Child("Crank", "PedalL", pedal, {-0.15f, 0, -0.14f});
}

Prop LegPress(const GymLook& look) {
  Shape side = Strut({0.33f, 0.04f, -0.55f}, {0.33f, 0.04f, 1.1f}, look.frame, 0.04f);
  side += Strut({0.33f, 0.04f, 1.1f}, {0.33f, 0.8f, 1.1f}, look.frame, 0.04f);
  side += Strut({0.33f, 0.36f, 0.16f}, {0.33f, 0.8f, 1.1f}, kSteel, 0.025f);
  side += Strut({0.33f, 0.04f, 0.16f}, {0.33f, 0.36f, 0.16f}, look.frame) +
          Strut({0.33f, 0.04f, -0.55f}, {0.1f, 0.6f, -0.42f}, look.frame);
  side += Strut({0.33f, 0.36f, 0.16f}, {0.35f, 0.48f, -0.08f}, kSlate, 0.022f);
  Shape frame = side.MirrorX() + Block({0.46f, 0.1f, 0.4f}, {0, 0.28f, 0}, look.pads, 0.04f);
  frame += Block({0.6f, 0.26f, 0.14f}, {0, 0.02f, 0}, look.frame);
  // The block stands on the origin, so the turn leans the backrest about its lower edge; only then
  // is it lifted behind the seat.
  frame += Block({0.46f, 0.85f, 0.1f}, {}, look.pads, 0.04f).Turn({-42, 0, 0}).Move({0, 0.34f, -0.12f});
  // The top of the plate lies at y = 0 (-0.05 + 0.05) and the rest hangs below, which puts the
  // origin of the part on the face for the feet.
  Shape sled = Block({0.7f, 0.05f, 0.52f}, {0, -0.05f, 0}, kSlate, 0.02f) +
               Block({0.2f, 0.2f, 0.2f}, {0, -0.25f, 0}, look.frame);
  sled += Barbell(0.62f, 0.22f, look.weights).Move({0, -0.26f, 0});
  // The tilt is given to the part and not to the shape, so the sled's own axes slant with it.
  return Prop().Part("PressFrame", frame).Part("Sled", sled, {0, 0.75f, 0.52f}, {-115, 0, 0});
}

Prop Trampoline(const GymLook& look) {
  Shape frame = Torus(0.66f, 0.09f, 16, 4).Scale({1, 0.6f, 1}).Move({0, 0.3f, 0}).Paint(look.pads);
  // The product is positive in two opposite quarters, so the padding alternates: a facet at x =
  // 0.5, z = 0.4 changes colour, one at x = -0.5, z = 0.4 doesn't. This has to come before the
  // legs are added, or it would repaint some of them too.
  frame.Paint(look.weights, [](const Facet& facet) { return facet.center.x * facet.center.z > 0; });
  frame += Strut({0, 0, 0.68f}, {0, 0.28f, 0.64f}, kSteel, 0.028f).Around(6);
  // A shallow funnel, which a clip deepens by scaling it.
  Shape mat = Lathe({{0.6f, 0}, {0.3f, -0.016f}, {0.22f, -0.02f}, {0, -0.02f}}, 16, Ends::Open).Paint(kSlate);
  // The rim of the mat is at y = 0 of its part, so scaling in height leaves the edge at 0.3 and
  // lowers only the middle. The mat is an open sheet and needs both sides to be seen from below.
  return Prop().Part("TrampolineFrame", frame).Part("Mat", mat.PaintRings(1, 1, kCream).TwoSided(), Vec3(0, 0.3f, 0));
}

Prop BenchPress(const GymLook& look) {
  Shape rack = Strut({0.48f, 0, -0.64f}, {0.48f, 1.08f, -0.64f}, look.frame, 0.04f);
  rack += Block({0.06f, 0.04f, 0.16f}, {0.48f, 0.94f, -0.58f}, kSlate) +
          Block({0.09f, 0.06f, 0.5f}, {0.48f, 0, -0.64f}, kSlate);
  Shape frame = rack.MirrorX() + Roller(0.035f, 0.96f, look.frame, 5).Move({0, 0.26f, -0.64f});
  frame += Block({0.36f, 0.1f, 1.12f}, {0, kSeatHeight - 0.1f, -0.38f}, look.pads, 0.04f);
  frame += Strut({0.18f, 0, 0.1f}, {0, 0.3f, 0.05f}, look.frame).MirrorX();
  // The bar's centre at 1 less its radius of 0.022 brings it down onto the hooks, whose tops are
  // at 0.94 + 0.04 = 0.98. Change the one with the other.
  return Prop().Part("BenchFrame", frame).Part("Barbell", Barbell(0.86f, 0.2f, look.weights), Vec3(0, 1, -0.56f));
}

// `spot` is where the machine stands and the rider uses it; `approach` becomes the task's walk
// target.
struct Machine {
  KEY_ANIM_LIST task;
  Prop (*model)(const GymLook&);
  Place spot, approach;
};

constexpr Machine kMachines[] = {
    {KEY_GYM_CYCLE, ExerciseCycle, {1.7f, 0.95f, -55}, {1.35f, 1.8f}},
    {KEY_GYM_LEGPRESS, LegPress, {-2.05f, 0.85f, 72}, {-1.6f, 1.7f}},
    {KEY_GYM_TRAMPOLIN, Trampoline, {1.15f, 3.25f, -10}, {0.7f, 2.4f}},
    {KEY_GYM_BENCHPRESS, BenchPress, {-2.95f, 2.6f, 36}, {-2.2f, 2.25f}},
};

}  // namespace

Shape Dumbbell(Color color) {
  // The handle reaches to x = ±0.1 and the weights begin at ±0.075, so its ends are buried in
  // them.
  return Roller(0.085f, 0.09f, color, 6).Move({0.12f, 0, 0}).MirrorX() + Roller(0.02f, 0.2f, kSteel, 4);
}

void FurnishGym(Room& room, const GymLook& look) {
  // The anchors and the hidden pieces have the same names in every house.
  const Choreography& names = RudozChoreography();
  // Sets both anchors of a task under the names from the choreography. The task must exist there,
  // since the result of the lookup is used at once.
  const auto stage = [&](KEY_ANIM_LIST task, Place spot, Place approach) {
    room.Anchor(names.Find_Task(task)->spot, spot);
    room.Anchor(names.Find_Task(task)->walkTarget, approach);
  };
  for (const Machine& machine : kMachines) {
    const Shape shape = machine.model(look).AtRest();
    const Bounds bounds = shape.GetBounds();
    // A machine is built about its rider, not about its own middle: the rails of the leg press run
    // from z = -0.55 to 1.1. The shadow is therefore centred on the bounds and not on the spot.
    room.Shadow(Vec2(bounds.Size().x, bounds.Size().z) * 0.7f, machine.spot.Moved(bounds.Center()), 0.22f);
    // The task must list at least one hidden piece, and the machine takes the first name.
    room.PutNamed(std::string(names.Find_Task(machine.task)->hidden[0]), shape, machine.spot);
    stage(machine.task, machine.spot, machine.approach);
  }
  constexpr Place kTreadmill{3.25f, 2.25f, -50}, kMat{-0.95f, 3.15f, 8};
  room.Put(Treadmill(look), kTreadmill);
  stage(KEY_GYM_RUNNING, kTreadmill, {2.35f, 2});
  room.Put(Rug({1.7f, 0.95f}, look.pads, look.pads.Shaded(1.25f)), kMat);
  stage(KEY_GYM_STRETCH, kMat, kMat.Moved({0.2f, 0, -0.55f}));
  room.Anchor(KEY_POS_GYM_MOVE_SUB, {0, 2.2f});
}

void RegisterGymProps(const Choreography& rider, const GymLook& look) {
  for (const Machine& machine : kMachines) {
    // The look is captured by value, so the function doesn't depend on the caller's object. The
    // machine can be captured by reference because the table lives as long as the program. The
    // source names come from the rider passed in, not from Rudoz as in FurnishGym.
    RegisterProp(rider.Find_Task(machine.task)->props[0].source, [look, &machine] { return machine.model(look); });
  }
}

}  // namespace content
