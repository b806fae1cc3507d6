/*
 * Draws collider shapes, bodies and wheels as coloured lines, using Bullet's own wireframe code
 * for everything but meshes. Bullet calls back into a Pen, which ignores the colour it is passed
 * and uses the one set just before each shape. Mesh triangles are drawn only around the bodies, so
 * a scene without bodies shows no meshes.
 */
#include "engine/physics/internal/solver.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/debug_lines.h"

namespace engine {
namespace {

using namespace physics;

constexpr Color kSceneryColor = Rgb(0x40E060), kBodyColor = Rgb(0xFF9020), kTriggerColor = Rgb(0x40B0FF);
constexpr Color kGroundedColor = Rgb(0xFFFF40), kAirborneColor = Rgb(0xFF40C0);
// Of a mesh, only the triangles this near a body are drawn.
constexpr float kMeshReach = 12;

struct Pen : btIDebugDraw, btTriangleCallback {
  explicit Pen(DebugLines& lines) : lines(lines) {}

  void drawLine(const btVector3& from, const btVector3& to, const btVector3&) override {
    lines.Add(FromBullet(from), FromBullet(to), color);
  }
  void processTriangle(btVector3* corners, int, int) override {
    // Bullet hands out the corners in the mesh's own space, so `meshPlace` must be set before the
    // triangles are walked. The modulo closes the outline: 0-1, 1-2, 2-0.
    for (int i = 0; i < 3; ++i) drawLine(meshPlace * corners[i], meshPlace * corners[(i + 1) % 3], {});
  }
  void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
  void reportErrorWarning(const char*) override {}
  void draw3dText(const btVector3&, const char*) override {}
  void setDebugMode(int) override {}
  int getDebugMode() const override { return DBG_DrawWireframe; }

  DebugLines& lines;
  Color color;
  btTransform meshPlace;
};

void DrawWheel(Pen& pen, const WheelCollider& wheel, const Node& frame) {
  const Vec3 rest = wheel.GetNode().Position(), hub = rest + frame.Up() * wheel.Compression();
  const Vec3 axle = AngleAxis(wheel.steerAngle, frame.Up()) * frame.Right();
  pen.color = wheel.IsGrounded() ? kGroundedColor : kAirborneColor;
  pen.drawArc(ToBullet(hub), ToBullet(axle), ToBullet(frame.Up()), wheel.radius, wheel.radius, 0, 2 * kPi, {}, false,
              20);
  // Runs from the top of the suspension's travel to the hub: with a travel of 0.3 and a
  // compression of 0.1 it is 0.2 long.
  pen.lines.Add(rest + frame.Up() * wheel.suspension.travel, hub, pen.color);
}

}  // namespace

void PhysicsWorld::Draw(DebugLines& lines) {
  // Colliders still waiting have no place yet and would not be drawn.
  AdmitWaiting();
  Pen pen(lines);
  solver->world.setDebugDrawer(&pen);
  const auto draw = [&](const Shape& shape, Color solidColor) {
    pen.color = shape.collider.IsTrigger() ? kTriggerColor : solidColor;
    if (!shape.IsMesh()) return solver->world.debugDrawObject(shape.Place(), shape.geometry.get(), {});
    pen.meshPlace = shape.Place();
    for (const Body* body : bodies) {
      // The search box is laid out in mesh space. Scale is baked into the geometry, so the reach
      // needs no conversion.
      const btVector3 middle = shape.Place().invXform(ToBullet(body->node.Position())),
                      reach = ToBullet(Vec3(kMeshReach));
      static_cast<const btConcaveShape&>(*shape.geometry).processAllTriangles(&pen, middle - reach, middle + reach);
    }
  };
  for (const Scenery& entry : scenery) draw(*entry.shape, kSceneryColor);
  for (const Body* body : bodies) {
    for (const Shape* shape : body->shapes) draw(*shape, kBodyColor);
    for (const WheelCollider* wheel : body->owner.wheels) DrawWheel(pen, *wheel, body->node);
  }
  // The pen lives on this stack frame, so the world must not keep its address.
  solver->world.setDebugDrawer(nullptr);
}

}  // namespace engine
