// Skeletons: named bones in their rest pose, built as ordinary nodes, and two-bone reach for hands and feet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Marks a hand or foot: it gets to a target by bending its parent and grandparent. The joint between the two bends the
// way it is bent at rest, so build it a little bent.
class Limb : public Component {
 public:
  // Blends the limb towards touching `goal`, in world space, or pointing at it when it is too far.
  void Reach(Vec3 goal, float weight = 1, float swivelDegrees = 0);
};

// "HandL" for "HandR" and the reverse; a name without a side stays.
std::string OtherSideName(std::string name);

class Skeleton {
 public:
  struct Bone {
    std::string name;
    int parent = -1;
    // At rest, in the model's space.
    Vec3 position{0};
    Quat rotation = kNoRotation;
    bool isLimbEnd = false;
  };

  // An empty `parent` hangs the bone on the model's own node.
  Bone& Add(std::string name, std::string_view parent, Vec3 position, Vec3 euler = Vec3(0));
  // Adds a bone on the right and its mirror image on the left.
  void AddPair(const std::string& name, const std::string& parent, Vec3 position, Vec3 euler = Vec3(0),
               bool isLimbEnd = false);
  // An unknown name is logged and gives -1.
  int IndexOf(std::string_view name) const;
  Vec3 PositionOf(std::string_view name) const;
  // From the bone's space to the model's, at rest.
  Mat4 RestMatrix(std::string_view name) const;
  const std::vector<Bone>& Bones() const { return bones; }

  // Creates a node for each bone below `model`.
  void Build(Node& model) const;

 private:
  std::vector<Bone> bones;
};

}  // namespace engine
