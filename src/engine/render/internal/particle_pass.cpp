/*
 * Turns the particles of the visible systems into quads and draws them with one shared texture.
 * Draw orders whole systems from far to near, then gives each stream its own StreamPainter, which
 * adds sprites or a ribbon to the batch. Particles within a stream keep their order, and nothing
 * is flushed until the last system is in.
 */
#include "engine/render/internal/particle_pass.h"

#include "engine/render/internal/particle_shapes.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// At these rates a sway takes about 1.4 seconds and a tumble about 0.7.
constexpr float kSwayTurnsPerSecond = 0.7f, kTumbleDegreesPerSecond = 520;
// A world particle fades out as it grows from the one share of the view's height to the other. Dust that drifts into
// the camera would otherwise blind the player, and cost more than the rest of the picture.
constexpr float kLargeInView = 0.45f, kTooLargeInView = 0.9f;

// Reads a list of values spread evenly over a life. With {0, 1, 0} and a share of 0.75 the place
// is 1.5, halfway from the second value to the third, which gives 0.5. At a share of 1 the next
// index is held at the last value. The list must not be empty.
template <class T>
T OverLife(const std::vector<T>& values, float share) {
  const float place = Clamp01(share) * (values.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - index);
}

// Turns the particles of one emitter into quads.
class StreamPainter {
 public:
  // Particles of a local emitter are stored relative to the node, others already in the world,
  // hence the identity matrix. The emitter's own place is needed either way, for its axes and
  // scale. A field of view of 60 degrees gives a height of about 1.15 for each metre.
  StreamPainter(const View& view, const ParticleSystem& system, const Emitter& emitter, StreamBatch& batch)
      : view(view),
        emitter(emitter),
        batch(batch),
        tint(system.tint),
        toWorld(emitter.local ? system.GetNode().WorldMatrix() : Mat4(1)),
        place(system.GetNode().WorldMatrix() * EmitterPlace(emitter)),
        area(ParticleShapeArea(emitter.shape)),
        heightPerMetre(2 * std::tan(Radians(view.camera.fieldOfView) / 2)) {}

  void AddSprite(const Particle& particle) const {
    const Look look = LookOf(particle);
    // Tests all four packed channels, since a glowing particle can have an alpha of 0 and still
    // show.
    if (look.color == 0) return;
    auto [across, along] = AxesOf(particle);
    float length = look.size * emitter.aspect;
    // Both axes are replaced here, so the particle's angle has no effect. A length of 0.2 with a
    // stretch of 0.05 at speed 10 becomes 0.7.
    if (emitter.facing == Facing::Motion) {
      const Vec3 velocity = TransformVector(toWorld, particle.velocity);
      length += emitter.stretch * Length(velocity);
      along = Normalized(velocity, view.up);
      across = Normalized(Cross(along, SightTo(look.center)), view.right);
    }
    const Vec3 x = across * look.size * 0.5f, y = along * length * 0.5f;
    // Texture rows run downwards, so the quad's lower corners take the larger y.
    batch.AddQuad(
        {look.center - x - y, look.color, {area.min.x, area.max.y}}, {look.center - x + y, look.color, area.min},
        {look.center + x + y, look.color, {area.max.x, area.min.y}}, {look.center + x - y, look.color, area.max});
  }

  // Joins neighbouring points, which must come in order along the trail: five points give four
  // quads, and one gives none. Each heading runs from the point before to the point after, so
  // adjoining quads share an edge. Only the middle row of the shape is used, so a picture shows
  // across the ribbon but not along it.
  void AddRibbon(const std::vector<Particle>& points) const {
    StreamVertex lastLeft{}, lastRight{};
    Vec3 across = view.right;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Look look = LookOf(points[i]);
      const Vec3 heading = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
      across = Normalized(Cross(TransformVector(toWorld, heading), SightTo(look.center)), across);
      const Vec3 half = across * look.size * 0.5f;
      const StreamVertex left{look.center - half, look.color, {area.min.x, area.Center().y}};
      const StreamVertex right{look.center + half, look.color, {area.max.x, area.Center().y}};
      if (i > 0) batch.AddQuad(lastLeft, left, right, lastRight);
      lastLeft = left;
      lastRight = right;
    }
  }

 private:
  struct Look {
    Vec3 center;
    float size;
    std::uint32_t color;
  };

  bool IsOrthographic() const { return view.camera.orthographicSize > 0; }
  Vec3 SightTo(Vec3 point) const {
    return IsOrthographic() ? view.forward : Normalized(point - view.eye, view.forward);
  }

  Look LookOf(const Particle& particle) const {
    const float share = particle.age / particle.life, scale = Length(Vec3(place[1]));
    Vec3 center = TransformPoint(toWorld, particle.position);
    if (emitter.sway > 0) {
      center +=
          view.right * emitter.sway * scale * std::sin(2 * kPi * (particle.phase + particle.age * kSwayTurnsPerSecond));
    }
    // Moving along the line of sight changes the depth but keeps the centre at the same spot on
    // the screen.
    if (emitter.front != 0) center -= SightTo(center) * emitter.front * scale;
    const float size = particle.size * OverLife(emitter.lifeSizes, share) * Length(Vec3(toWorld[1]));

    const Color color = particle.color * OverLife(emitter.lifeColors, share) * tint;
    float alpha = color.a * OverLife(emitter.lifeAlphas, share);
    if (!emitter.local && !IsOrthographic()) {
      // The lower limit keeps the divisor positive for particles beside or behind the eye. A
      // particle filling 0.675 of the height is halfway through the fade and keeps half its alpha.
      const float viewHeight = heightPerMetre * std::max(Dot(center - view.eye, view.forward), 1e-4f);
      alpha *= 1 - InverseLerp(kLargeInView, kTooLargeInView, size / viewHeight);
    }
    // Colour is scaled by alpha here, and glow then lowers only the stored alpha. At a glow of 1
    // the colour stays while the alpha is 0.
    return {center, size, color.Shaded(alpha).WithAlpha(alpha * (1 - emitter.glow)).Packed()};
  }

  // The particle's right and up, as unit vectors in the world.
  std::pair<Vec3, Vec3> AxesOf(const Particle& particle) const {
    const auto axis = [this](int index) { return Normalized(Vec3(place[index])); };
    Vec3 x = view.right, y = view.up;
    switch (emitter.facing) {
      case Facing::Ground: x = axis(0), y = axis(2); break;
      case Facing::Forward: x = axis(0), y = axis(1); break;
      case Facing::Side: x = axis(2), y = axis(1); break;
      // Shrinking and flipping the height looks like a card turning over, and the phase sets where
      // in the turn it starts.
      case Facing::Tumble: y *= std::cos(Radians(360 * particle.phase + kTumbleDegreesPerSecond * particle.age)); break;
      default: break;
    }
    // At 90 degrees up becomes the old right, and right becomes the old down.
    const float sine = std::sin(Radians(particle.angle)), cosine = std::cos(Radians(particle.angle));
    return {x * cosine - y * sine, y * cosine + x * sine};
  }

  const View& view;
  const Emitter& emitter;
  StreamBatch& batch;
  Color tint;
  Mat4 toWorld, place;
  Rect area;
  // The height of a perspective view, for each metre ahead.
  float heightPerMetre;
};

}  // namespace

const Texture& ParticlePass::Atlas() {
  return atlas ? *atlas : atlas.emplace(PaintParticleAtlas(), Texture::Filter::Mipmapped);
}

void ParticlePass::Draw(const View& view, StreamBatch& batch) {
  farToNear.clear();
  for (const ParticleSystem* system : ParticleSystem::AllShown()) {
    if (system->ParticleCount() == 0 || !view.camera.Sees(system->GetNode())) continue;
    // Measured to the node, so a system is kept or dropped whole, wherever its particles have
    // drifted.
    const float distance = Distance(system->GetNode().Position(), view.eye);
    if (distance < view.lighting.fogEnd) farToNear.push_back({distance, farToNear.size(), system});
  }
  if (farToNear.empty()) return;
  std::sort(farToNear.begin(), farToNear.end(), [](const Entry& a, const Entry& b) {
    return std::pair(-a.distance, a.order) < std::pair(-b.distance, b.order);
  });

  for (const Entry& entry : farToNear) {
    for (const ParticleSystem::Stream& stream : entry.system->Streams()) {
      const StreamPainter painter(view, *entry.system, *stream.emitter, batch);
      if (stream.emitter->facing == Facing::Trail) {
        painter.AddRibbon(stream.particles);
        continue;
      }
      for (const Particle& particle : stream.particles) painter.AddSprite(particle);
    }
  }
  batch.Flush(view, GL_TRIANGLES, &Atlas());
}

}  // namespace engine
