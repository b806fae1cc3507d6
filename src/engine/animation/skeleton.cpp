/*
 * Keeps bones as a flat list in model space, each with its parent's index, and builds that list
 * into a tree of nodes with local poses. A parent has to be added before its children: Add looks
 * it up among the bones already there, and Build hangs a child on the node it has just made for
 * the parent. Limb::Reach later poses a chain of three nodes by turning the upper two; the limb's
 * own node keeps its local pose.
 */
#include "engine/animation/skeleton.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {

void Limb::Reach(Vec3 goal, float weight, float swivelDegrees) {
  Node& end = GetNode();
  Node* middle = end.Parent();
  Node* upper = middle ? middle->Parent() : nullptr;
  if (!upper) return;

  // All in the space of the upper bone's parent, where neither the model's place nor its scale matters.
  const Vec3 toGoal = (upper->Parent() ? upper->Parent()->ToLocal(goal) : goal) - upper->LocalPosition();
  const Vec3 first = middle->LocalPosition(), second = end.LocalPosition();
  const float a = Length(first), b = Length(second), distance = Length(toGoal);
  if (a * b * distance < 1e-8f) return;

  // The law of cosines, for the angle by which the second bone turns away from the line of the
  // first. With both bones 1 long and the goal at 1 it gives -0.5, a bend of 120 degrees; a goal
  // at 2 or beyond gives 1, a straight limb. The lower bound stops the fold near 169 degrees.
  const float cosine = std::clamp((distance * distance - a * a - b * b) / (2 * a * b), -0.98f, 1.0f);
  const Vec3 hinge = Normalized(Cross(first, second), kRight);
  // The bones' offsets already hold the rest bend, so only the difference is turned. This is the
  // middle joint's whole local rotation, not an addition to its present one.
  const Quat bend = AngleAxis(Degrees(std::acos(cosine)) - AngleBetween(first, second), hinge);
  const Quat aim = FromToRotation(upper->LocalRotation() * (first + bend * second), toGoal);
  // Knees bend the other way than elbows, yet the same sign should turn both outwards.
  const Quat swing =
      AngleAxis(hinge.x > 0 ? -swivelDegrees : swivelDegrees, toGoal / distance) * aim * upper->LocalRotation();
  upper->SetLocalRotation(Slerp(upper->LocalRotation(), Normalized(swing), weight));
  middle->SetLocalRotation(Slerp(middle->LocalRotation(), bend, weight));
}

std::string OtherSideName(std::string name) {
  // A capital before the last letter means that the letter is no side: "HandL" becomes "HandR",
  // but "XL" stays.
  if (name.size() < 2 || std::isupper(static_cast<unsigned char>(name[name.size() - 2]))) return name;
  char& side = name.back();
  side = side == 'L' ? 'R' : side == 'R' ? 'L' : side;
  return name;
}

// The reference points into a vector, so the next Add may invalidate it. An unknown parent is
// logged, and the bone then hangs on the model.
Skeleton::Bone& Skeleton::Add(std::string name, std::string_view parent, Vec3 position, Vec3 euler) {
  return bones.emplace_back(Bone{std::move(name), parent.empty() ? -1 : IndexOf(parent), position, FromEuler(euler)});
}

void Skeleton::AddPair(const std::string& name, const std::string& parent, Vec3 position, Vec3 euler, bool isLimbEnd) {
  Add(name, parent, position, euler).isLimbEnd = isLimbEnd;
  // Reflection across x keeps turns about x and reverses those about y and z. A parent without a
  // side, such as "Spine", serves both bones.
  Add(OtherSideName(name), OtherSideName(parent), position * Vec3(-1, 1, 1), euler * Vec3(1, -1, -1)).isLimbEnd =
      isLimbEnd;
}

int Skeleton::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == name) return static_cast<int>(i);
  }
  LogError("missing bone \"{}\"", name);
  return -1;
}

Vec3 Skeleton::PositionOf(std::string_view name) const { return Vec3(RestMatrix(name)[3]); }

Mat4 Skeleton::RestMatrix(std::string_view name) const {
  const int index = IndexOf(name);
  return index < 0 ? Mat4(1) : Compose(bones[index].position, bones[index].rotation);
}

void Skeleton::Build(Node& model) const {
  const Bone origin;
  std::vector<Node*> nodes;
  for (const Bone& bone : bones) {
    const Bone& above = bone.parent < 0 ? origin : bones[bone.parent];
    Node& node = (bone.parent < 0 ? model : *nodes[bone.parent]).AddChild(bone.name);
    // Takes the parent's rest pose out of the bone's. Below an unrotated parent at height 1, a
    // bone at height 1.5 gets a local height of 0.5.
    const Quat undo = Inverse(above.rotation);
    node.SetLocalPose(undo * (bone.position - above.position), undo * bone.rotation);
    if (bone.isLimbEnd) node.Add<Limb>();
    nodes.push_back(&node);
  }
}

}  // namespace engine
