// A thing with named parts that clips can move. A task's props are modelled in the space of the rider on the task's
// spot, and play the very clip that the body plays.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/houses/kit/room.h"
#include "engine/animation/state_machine.h"

namespace content {

class Prop {
 public:
  // `shape` is modelled around the part's pivot, which rests at `at`. An empty shape makes a point to reach for.
  Prop& Part(std::string name, Shape shape, Vec3 at = Vec3(0), Vec3 euler = Vec3(0));
  Prop& Part(std::string name, Shape shape, const Place& place);
  // The same below an earlier part, in that part's space.
  Prop& Child(std::string parent, std::string name, Shape shape, Vec3 at = Vec3(0), Vec3 euler = Vec3(0));

  // All parts at rest in one shape: what stands in the room while no task uses the prop.
  Shape AtRest() const;
  void Build(Node& root) const;

 private:
  struct Piece {
    std::string parent, name;
    Shape shape;
    Vec3 at, euler;
  };

  Mat4 RestMatrix(const std::string& name) const;

  std::vector<Piece> pieces;
};

// Registers the template of a task's prop. Its machine starts in "Rest" and has the states of every task that attaches
// it; `wire` may add components, states and behaviours.
void RegisterProp(KEY_OBJECT_LIST key, std::function<Prop()> make,
                  std::function<void(Node&, StateMachine&)> wire = nullptr);

}  // namespace content
