// The cars and the dog of street.h.
#include "content/houses/kit/furniture.h"
#include "content/houses/shared/street.h"

namespace content {
namespace {

constexpr Tint kGlass{Rgb(0x7FC4E8), 0, 0.4f};

// Glass between two level rings, under a roof.
Shape Cabin(Vec3 foot, Vec2 radii, float height, Color roof) {
  const Vec3 top = foot + Vec3(0, height, -0.05f);
  const Vec2 upper = radii - Vec2(0.07f, 0.16f);
  // Four rings make three bands: the glass, a rim 0.02 wider than the glass at its top, and the
  // slope of the roof.
  Shape cabin = Loft({Ring(foot, radii, 8, 0.9f), Ring(top, upper, 8, 0.9f),
                      Ring(top + kUp * 0.07f, upper + 0.02f, 8, 0.9f), Ring(top + kUp * 0.13f, upper - 0.1f, 8, 0.9f)});
  // The whole cabin gets the roof colour first. Then the odd sides of the lowest band turn to
  // glass, which leaves four panes with a pillar between each two.
  return cabin.Paint(roof).Paint(kGlass, [](const Facet& facet) { return facet.ring == 0 && facet.side % 2; });
}

}  // namespace

Prop OnWheels(Shape body, float radius, float track, float wheelbase) {
  Shape axle = Roller(radius, 0.2f, kSlate, 12) + Roller(radius * 0.56f, 0.22f, kCream, 6);
  // Changes the axle in place: one wheel is moved out to `track` and mirrored, so a pair is a
  // single shape that turns as one.
  axle.Move({track, 0, 0}).MirrorX();
  Prop car;
  // "Car" has no shape of its own. Body and wheels are separate children, so the body can rock
  // while the wheels stay on the ground.
  car.Part("Car", {}).Child("Car", "Body", std::move(body));
  // The axle is modelled around its centre and lifted by the radius, so it spins in place and
  // touches the ground. The van's wheels end up at y = 0.29, z = ±0.725.
  car.Child("Car", "WheelsFront", axle, {0, radius, wheelbase / 2});
  return car.Child("Car", "WheelsRear", axle, {0, radius, -wheelbase / 2});
}

Shape CarLights(float x, float y, float z) {
  return (Ellipsoid({0.11f, 0.11f, 0.05f}, 8, 3).Move({x, y, z}).Paint(kLamplight) +
          Block({0.16f, 0.1f, 0.04f}, {x, y - 0.04f, -z}, Glow(Rgb(0xFF4A3D))))
      .MirrorX();
}

Prop Van(Color paint) {
  Shape body = Block({1.24f, 0.58f, 2.4f}, {0, 0.24f, 0}, paint, 0.12f);
  body += Block({1.26f, 0.07f, 2.2f}, {0, 0.6f, 0}, kCream);
  body += Cabin({0, 0.8f, -0.2f}, {0.6f, 0.94f}, 0.42f, kCream);
  body += Rod({0.59f, 0.8f, -0.45f}, {0.52f, 1.23f, -0.45f}, 0.035f, 4).Paint(kCream).Row(2, {0, 0, 0.5f}).MirrorX();
  // The bumper is the same at both ends and can be mirrored along z. The lights can't, as front
  // and rear differ, so CarLights places both itself.
  body += Block({1.3f, 0.13f, 0.16f}, {0, 0.24f, 1.19f}, kSteel, 0.04f).MirrorZ() + CarLights(0.4f, 0.58f, 1.2f);
  body += Block({0.42f, 0.035f, 0.03f}, {0, 0.46f, 1.2f}, kSlate).Row(3, {0, 0.065f, 0});
  body += Block({0.12f, 0.1f, 0.05f}, {0.68f, 0.86f, 0.6f}, kSlate).MirrorX();
  body += Block({0.9f, 0.05f, 0.06f}, {0, 1.34f, -0.62f}, kSlate).Row(2, {0, 0, 0.75f});
  // The bicycle is modelled along x, so a quarter turn lays it along the van. It stands midway
  // between the roof bars at z = -0.62 and 0.13.
  body += Bicycle(Rgb(0xCCFF00)).Scale(0.72f).Turn({0, -90, 0}).Move({0, 1.38f, -0.25f});
  return OnWheels(std::move(body), 0.29f, 0.56f, 1.45f);
}

Prop BubbleCar(Color paint) {
  Shape body =
      Block({1, 0.48f, 1.6f}, {0, 0.16f, 0}, paint, 0.17f) + Cabin({0, 0.6f, -0.1f}, {0.46f, 0.54f}, 0.34f, paint);
  body += Block({0.96f, 0.09f, 0.1f}, {0, 0.2f, 0.8f}, kSteel, 0.03f).MirrorZ() + CarLights(0.27f, 0.44f, 0.79f);
  body += Rod({0.3f, 0.6f, -0.68f}, {0.3f, 1.45f, -0.72f}, 0.01f, 3).Paint(kSlate);
  // A flat pennant, visible from both sides. The quarter turn makes it stream backwards from the
  // aerial, and its upper corner meets the tip at 1.25 + 0.2 = 1.45.
  body +=
      Polygon({{0, 0}, {0, 0.2f}, {0.3f, 0.1f}}).TwoSided().Turn({0, 90, 0}).Move({0.3f, 1.25f, -0.72f}).Paint(kCoral);
  return OnWheels(std::move(body), 0.21f, 0.44f, 0.98f);
}

// Sitting up.
Prop Dog(Color coat) {
  Shape body = Ellipsoid({0.15f, 0.23f, 0.16f}).Turn({22, 0, 0}).Move({0, 0.24f, 0}).Paint(coat);
  body += Ellipsoid({0.1f, 0.14f, 0.08f}, 6, 4).Move({0, 0.28f, 0.12f}).Paint(kCream);
  Shape legs = Rod({0.08f, 0.26f, 0.1f}, {0.08f, 0.02f, 0.15f}, 0.042f, 5).Paint(coat);
  legs += Ellipsoid({0.08f, 0.1f, 0.13f}, 6, 4).Move({0.13f, 0.1f, -0.05f}).Paint(coat);
  // The second copy lands at (0.16, 0.03, 0.07), in front of the haunch, so one line makes the
  // front and the hind paw.
  legs += Ellipsoid({0.052f, 0.035f, 0.07f}, 6, 3).Move({0.08f, 0.03f, 0.18f}).Paint(kCream).Row(2, {0.08f, 0, -0.11f});
  body += legs.MirrorX() + Torus(0.1f, 0.025f, 8, 3).Turn({20, 0, 0}).Move({0, 0.42f, 0.07f}).Paint(Rgb(0xE03A3A));

  // The head is modelled above its origin, which is set at the neck just over the collar, so it
  // nods from there and not about its middle.
  Shape head = Ellipsoid({0.16f, 0.14f, 0.14f}).Move({0, 0.1f, 0}).Paint(coat);
  head += Ellipsoid({0.085f, 0.062f, 0.09f}, 6, 4).Move({0, 0.06f, 0.13f}).Paint(kCream);
  head += (Ball(0.028f, 5, 3).Move({0, 0.09f, 0.215f}) + Ball(0.022f, 5, 3).Move({0.068f, 0.145f, 0.118f}).MirrorX())
              .Paint(kSlate);
  head += Ellipsoid({0.03f, 0.04f, 0.015f}, 5, 3).Move({0, 0, 0.18f}).Paint(kRose);
  // The ear hangs down from its origin, so it flaps from the root.
  const Shape ear = Ellipsoid({0.035f, 0.1f, 0.06f}, 5, 4).Move({0, -0.08f, 0}).Paint(coat.Shaded(0.62f));

  Prop dog;
  dog.Part("Pup", std::move(body)).Child("Pup", "Muzzle", std::move(head), {0, 0.44f, 0.09f});
  dog.Child("Muzzle", "EarR", ear, {0.13f, 0.2f, 0}, {0, 0, 25})
      .Child("Muzzle", "EarL", ear, {-0.13f, 0.2f, 0}, {0, 0, -25});
  // The tail starts at its origin too and tapers to nothing, so turning "Wag" swings it from the
  // body.
  return dog.Child("Pup", "Wag", Tube({{}, {0, 0.08f, -0.12f}, {0, 0.24f, -0.15f}}, {0.04f, 0.035f, 0}, 5).Paint(coat),
                   {0, 0.08f, -0.16f});
}

}  // namespace content
