// Remembers who touches whom from step to step, and keeps the news until the steps of the frame are over.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine::physics {

class Contacts {
 public:
  // What this step finds. `normal` points from `b` to `a`.
  void NoteOverlap(Collider& a, Collider& b);
  void NoteTouch(Collider& a, Collider& b, Vec3 point, Vec3 normal, float impactSpeed);
  void EndStep();

  void Deliver();

 private:
  struct Pair {
    Handle<Collider> a, b;
    bool operator==(const Pair& other) const {
      return (a == other.a && b == other.b) || (a == other.b && b == other.a);
    }
  };
  struct Event {
    enum class Kind { Enter, Exit, Collision } kind;
    Pair pair;
    Vec3 point{0}, normal{0};
    float impactSpeed = 0;
  };

  static void Tell(Collider& hearer, Collider& other, const Event& event, Vec3 normal);

  std::vector<Pair> overlaps, lastOverlaps, touches, lastTouches;
  std::vector<Event> events;
};

}  // namespace engine::physics
