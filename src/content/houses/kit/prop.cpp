/*
 * Keeps a prop as a flat list of named parts that refer to their parents by name. AtRest merges
 * the list into one shape, while Build makes a node for each part, which clips can then move.
 * RegisterProp ties Build to a template and adds an animator, whose machine PropMachine assembles
 * from the riders' choreographies.
 */
#include "content/houses/kit/prop.h"

#include "content/houses/figure.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"

namespace content {
namespace {

StateMachine PropMachine(KEY_OBJECT_LIST key) {
  StateMachine machine;
  machine.Add("Rest");
  for (const Choreography* rider : {&RudozChoreography(), &MarieChoreography(), &DevitoChoreography()}) {
    for (const TaskStaging& task : rider->tasks) {
      for (const TaskProp& prop : task.props) {
        // A prop used in several tasks, even by different riders, collects the states of them all;
        // one that no task uses keeps only Rest.
        if (prop.source == key) AddTaskStates(machine, *rider, task);
      }
    }
  }
  return machine;
}

}  // namespace

Prop& Prop::Part(std::string name, Shape shape, Vec3 at, Vec3 euler) {
  return Child("", std::move(name), std::move(shape), at, euler);
}

Prop& Prop::Part(std::string name, Shape shape, const Place& place) {
  return Part(std::move(name), std::move(shape), place.Position(), {0, place.facing, 0});
}

Prop& Prop::Child(std::string parent, std::string name, Shape shape, Vec3 at, Vec3 euler) {
  pieces.push_back({std::move(parent), std::move(name), std::move(shape), at, euler});
  return *this;
}

Mat4 Prop::RestMatrix(const std::string& name) const {
  for (const Piece& piece : pieces) {
    // Climbs parent by parent: a child at height 0.2 in a part at height 1 rests at 1.2. The empty
    // parent name must match no part, as that ends the climb.
    if (piece.name == name) return RestMatrix(piece.parent) * Compose(piece.at, FromEuler(piece.euler));
  }
  return Mat4(1);
}

Shape Prop::AtRest() const {
  Shape whole;
  for (const Piece& piece : pieces) whole += Shape(piece.shape).Transform(RestMatrix(piece.name));
  return whole;
}

void Prop::Build(Node& root) const {
  for (const Piece& piece : pieces) {
    // A parent is found only once its node exists, so it must come before its children in the
    // list; otherwise the child lands on the root.
    Node* parent = piece.parent.empty() ? nullptr : root.FindDescendant(piece.parent);
    Node& node = (parent ? *parent : root).AddChild(piece.name, piece.at);
    node.SetLocalEuler(piece.euler);
    if (!piece.shape.IsEmpty()) node.Add<MeshRenderer>(piece.shape.ToMesh());
  }
}

void RegisterProp(KEY_OBJECT_LIST key, std::function<Prop()> make, std::function<void(Node&, StateMachine&)> wire) {
  RegisterTemplate(KeyEnum::GetKeyValue(key), [key, make = std::move(make), wire = std::move(wire)](Node& node) {
    make().Build(node);
    StateMachine machine = PropMachine(key);
    // Runs once the parts exist and before the machine moves into the animator, so it can change
    // both.
    if (wire) wire(node, machine);
    node.Add<Animator>(std::move(machine), Posing::WhenRead).sharesClips = true;
  });
}

}  // namespace content
