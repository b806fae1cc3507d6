/*
 * Simulates an effect's particles on the CPU, with one stream for each emitter. Play rewinds the
 * clock and the streams' counters; after that a late update measures how far the node has come,
 * advances the particles in the air and lets Emit add new ones. Particles that are not local are
 * kept in world space, so they stay behind when the node moves on. Once no emitter has more to
 * give, updates go on until the last particle has died.
 */
#include "engine/render/particle_system.h"

#include "engine/animation/animator.h"
#include "engine/scene/catalog.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 1000;
// A node that moves further than this in a frame was put there, and leaves no trail behind.
constexpr float kLongestStep = 3;
// The speed for which room is kept in an emitter that counts metres.
constexpr float kUsualTopSpeed = 30;

struct ParticleRandom : Random {};

// Only a capacity to reserve, from what can be alive at once. With burst 10, interval 0.5, a
// longest life of 1.2 and rate 20 it is 10 * 4 + 24 + 2 = 66.
std::size_t ExpectedCount(const Emitter& emitter) {
  const float life = std::max(emitter.life.low, emitter.life.high);
  const float bursts = emitter.burstInterval > 0 ? 1 + std::ceil(life / emitter.burstInterval) : 1;
  const float count = emitter.burst * bursts + (emitter.rate + emitter.perMetre * kUsualTopSpeed) * life + 2;
  return std::min<float>(count, kMostParticles);
}

Vec3 InBox(Random& random) { return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)}; }

// Even over the sphere: slices of equal height have equal area, so y is drawn evenly and the
// radius follows, such as 0.8 at height 0.6.
Vec3 AnyDirection(Random& random) {
  const float y = random.Range(-1.0f, 1.0f), around = random.Range(0.0f, 2 * kPi), radius = std::sqrt(1 - y * y);
  return {radius * std::sin(around), y, radius * std::cos(around)};
}

// `place` takes the emitter's space to the particles'; `around` is the particle's share of the way round a ring.
Particle NewParticle(const Emitter& emitter, const Mat4& place, float around, Random& random) {
  const auto draw = [&random](Spread spread) { return random.Range(spread.low, spread.high); };
  const bool onRing = emitter.ring.high > 0;
  const Vec3 away = onRing ? Vec3(std::sin(2 * kPi * around), 0, std::cos(2 * kPi * around)) : AnyDirection(random);
  const float scale = Length(Vec3(place[1]));

  Particle particle{};
  Vec3 offset = away * draw(onRing ? emitter.ring : emitter.ball);
  // InBox reaches 1 either way, so the half makes box the full edge length. The scatter below is
  // not halved and is the most in each direction.
  offset += InBox(random) * emitter.box * 0.5f;
  Vec3 velocity = emitter.velocity + away * draw(emitter.outward);
  velocity += InBox(random) * emitter.scatter;
  particle.position = TransformPoint(place, offset);
  // Rise is added after the transform, so it points up in the particles' space however the emitter
  // is turned, and needs the scale applied by hand.
  particle.velocity = TransformVector(place, velocity) + kUp * draw(emitter.rise) * scale;
  particle.color = random.Pick(emitter.colors);
  particle.life = draw(emitter.life);
  particle.size = draw(emitter.size) * scale;
  particle.angle = draw(emitter.angle);
  particle.spin = draw(emitter.spin);
  particle.phase = random.Value();
  return particle;
}

void Advance(ParticleSystem::Stream& stream, const Node& node, float step) {
  if (stream.particles.empty()) return;
  const Emitter& emitter = *stream.emitter;
  const Vec3 fall = kUp * (-emitter.gravity * emitter.scale * (emitter.local ? 1 : node.WorldScale().y) * step);
  // Exponential, so that drag does not depend on the frame rate: two half steps keep as much speed
  // as a whole one.
  const float kept = std::exp(-emitter.drag * step);
  const Mat4 place = emitter.local ? EmitterPlace(emitter) : node.WorldMatrix() * EmitterPlace(emitter);
  const Quat orbit = AngleAxis(emitter.orbit * step, Normalized(Vec3(place[1]), kUp));
  const Vec3 center(place[3]);
  for (Particle& particle : stream.particles) {
    particle.age += step;
    particle.velocity = (particle.velocity + fall) * kept;
    particle.position += particle.velocity * step;
    particle.angle += particle.spin * step;
    if (emitter.orbit == 0) continue;
    particle.position = center + orbit * (particle.position - center);
    particle.velocity = orbit * particle.velocity;
  }
  std::erase_if(stream.particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

}  // namespace

Mat4 EmitterPlace(const Emitter& emitter) {
  const Mat4 place = Compose(emitter.at, emitter.turn, Vec3(emitter.scale));
  // Mirrored from the left, after placing, so that the position flips too: an emitter at x = 2
  // goes to x = -2.
  return emitter.mirrored ? Compose(Vec3(0), kNoRotation, {-1, 1, 1}) * place : place;
}

ParticleSystem::ParticleSystem(std::string_view effectName)
    : ParticleSystem(Catalog<Effect>::Get(effectName, "effect")) {}

ParticleSystem::ParticleSystem(std::shared_ptr<const Effect> played) : effect(std::move(played)) {
  if (!effect) return;
  for (const Emitter& emitter : effect->emitters) {
    streams.emplace_back(Stream{&emitter}).particles.reserve(ExpectedCount(emitter));
  }
}

void ParticleSystem::Play() {
  emitting = true;
  time = 0;
  // An old position would count everything the node did in between as travel.
  lastPosition.reset();
  for (Stream& stream : streams) {
    // The first particle of a steady stream is not kept waiting.
    stream.owed = stream.emitter->rate > 0 ? 1 : 0;
    stream.burstsDone = 0;
  }
}

int ParticleSystem::ParticleCount() const {
  int count = 0;
  for (const Stream& stream : streams) count += stream.particles.size();
  return count;
}

void ParticleSystem::OnShow() {
  Listed::OnShow();
  if (playOnShow) Play();
}

void ParticleSystem::OnHide() {
  Listed::OnHide();
  Stop();
  for (Stream& stream : streams) stream.particles.clear();
}

void ParticleSystem::OnLateUpdate() {
  const float step = DeltaTime();
  // Emit divides by the step, so it must be above zero from here on.
  if (step <= 0 || !IsPlaying()) return;
  const Vec3 position = GetNode().Position();
  // The first frame only learns where the node is, so that an opening burst can inherit its speed.
  const std::optional<Vec3> before = std::exchange(lastPosition, position);
  // On a bone, particles inherit the speed of the whole figure, so that a trail draws the arc of a swinging foot.
  const Animator* figure = GetNode().GetInParents<Animator>();
  const Vec3 carrier = figure ? figure->GetNode().Position() : position;
  // Exchanged before the early return below, so that the second frame has a figure position to
  // measure from.
  const Vec3 carried = carrier - std::exchange(lastCarrierPosition, carrier);
  if (!before) return;
  const bool jumped = Distance(position, *before) > kLongestStep * GetNode().WorldScale().y;
  const Vec3 travel = jumped ? Vec3(0) : position - *before;
  time += step;

  bool moreToCome = false;
  for (Stream& stream : streams) {
    if (jumped && stream.emitter->facing == Facing::Trail) stream.particles.clear();
    // Comes before Emit, which already moves new particles by their own age; the other way round
    // they would advance twice.
    Advance(stream, GetNode(), step);
    if (emitting) moreToCome |= Emit(stream, travel, jumped ? Vec3(0) : carried, step);
  }
  emitting = moreToCome;
}

bool ParticleSystem::Emit(Stream& stream, Vec3 travel, Vec3 carried, float step) {
  const Emitter& emitter = *stream.emitter;
  const float elapsed = time - emitter.delay;
  if (elapsed <= 0) return true;
  // Tests the start of the step, so an emitter whose duration is shorter than a frame, or zero,
  // still gets one go.
  if (!emitter.IsEndless() && elapsed - step > emitter.duration) return false;

  Random& random = RunWide<ParticleRandom>();
  const auto add = [&](float around, float shareOfStepAgo) {
    if (stream.particles.size() == kMostParticles) return;
    const Mat4 place = emitter.local ? EmitterPlace(emitter) : GetNode().WorldMatrix() * EmitterPlace(emitter);
    Particle& particle = stream.particles.emplace_back(NewParticle(emitter, place, around, random));
    if (!emitter.local) {
      particle.velocity += carried * (emitter.inherit / step);
      particle.position -= travel * shareOfStepAgo;
    }
    particle.age = step * shareOfStepAgo;
    particle.position += particle.velocity * particle.age;
  };

  // With an interval of 0.5 the first burst comes at once and the next ones at 0.5 and 1. One
  // update gives at most one.
  if (stream.burstsDone == 0 || (emitter.burstInterval > 0 && elapsed >= stream.burstsDone * emitter.burstInterval)) {
    ++stream.burstsDone;
    for (int i = 0; i < emitter.burst; ++i) add(static_cast<float>(i) / emitter.burst, 0);
  }
  // Spread along the way the node came, so that a fast one leaves an even wake and not clumps.
  stream.owed = std::min<float>(stream.owed + emitter.rate * step + emitter.perMetre * Length(travel), kMostParticles);
  const int count = static_cast<int>(stream.owed);
  // The fraction carries over: 1.9 owed makes one particle now and leaves 0.9.
  stream.owed -= count;
  // Counts down so that the oldest is added first: four get shares of 0.75, 0.5, 0.25 and 0.
  for (int i = count - 1; i >= 0; --i) add(random.Value(), static_cast<float>(i) / count);
  return emitter.IsEndless() || elapsed < emitter.duration;
}

}  // namespace engine
