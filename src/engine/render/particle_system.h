// Plays an effect at a node. It runs on scaled time and has random numbers of its own, so it never changes the game.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/effect.h"
#include "engine/render/listed.h"

namespace engine {

struct Particle {
  // In the world, or in the node's space if its emitter is local.
  Vec3 position, velocity;
  Color color;
  float age, life, size, angle, spin;
  // In 0..1; keeps particles from swaying and tumbling in step.
  float phase;
};

class ParticleSystem : public Listed<ParticleSystem> {
 public:
  // The living particles of one emitter, oldest first.
  struct Stream {
    const Emitter* emitter;
    std::vector<Particle> particles;
    // The share of a particle that the rates have produced and not yet spent.
    float owed = 0;
    int burstsDone = 0;
  };

  // By its name in Catalog<Effect>; an unknown one is logged and shows nothing.
  explicit ParticleSystem(std::string_view effectName);
  explicit ParticleSystem(std::shared_ptr<const Effect> effect);

  // Starts over whenever it is shown. Hiding it takes its particles away at once.
  bool playOnShow = true;
  // Multiplies the particles' colours.
  Color tint;

  void Play();
  // Makes no more particles; those in the air live on.
  void Stop() { emitting = false; }
  // Until it has made its last particle and that has died.
  bool IsPlaying() const { return emitting || ParticleCount() > 0; }
  int ParticleCount() const;
  const std::vector<Stream>& Streams() const { return streams; }

  void OnShow() override;
  void OnHide() override;
  void OnLateUpdate() override;

 private:
  // Returns whether the emitter has more to give.
  bool Emit(Stream& stream, Vec3 travel, Vec3 carried, float step);

  std::shared_ptr<const Effect> effect;
  std::vector<Stream> streams;
  bool emitting = false;
  float time = 0;
  std::optional<Vec3> lastPosition;
  Vec3 lastCarrierPosition{0};
};

// Where the emitter sits in its node's space.
Mat4 EmitterPlace(const Emitter& emitter);

}  // namespace engine
