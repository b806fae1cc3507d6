// Mixes clips into one pose and writes it to the nodes they name.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/skeleton.h"

namespace engine {

class Animator;

class Poser {
 public:
  struct Sample {
    const Clip* clip;
    float time;
    float weight;
  };

  Poser(Node& root, bool reportsMissing) : root(root), reportsMissing(reportsMissing) {}

  // Finds the clip's bones and takes the place of each new one as its rest pose.
  void Bind(const Clip& clip);
  void SetExtra(std::string_view bone, ChannelKind kind, Vec3 value);
  // The weights add up to 1 at most; the rest pose makes up the remainder.
  void Apply(std::span<const Sample> samples);

 private:
  struct Goal {
    Channel channel;
    Handle<Node> target;
    // Another animator that moves the target, such as a prop's.
    Handle<Animator> mover;
    // The target may itself be reaching, so this goal waits for the others.
    bool isLate = false;
    bool reportedMissing = false;
    // The weighted point and the weight.
    Vec4 sum{0};
  };
  struct Bone {
    std::string name;
    Handle<Node> node;
    Handle<Limb> limb;
    Vec3 restPosition{0}, restScale{1};
    Quat restRotation = kNoRotation;
    // What no clip touches is left to game code.
    bool ownsPosition = false, ownsRotation = false, ownsScale = false;
    Vec3 extraEuler{0}, extraOffset{0};
    std::vector<Goal> goals;

    Quat turn = kNoRotation;
    float turnWeight = 0, swivel = 0;
    Vec3 offset{0}, growth{0};
  };
  struct Binding {
    std::size_t bone, goal;
  };

  std::size_t BoneIndex(std::string_view name);
  void Accumulate(const Sample& sample);
  static void Write(Bone& bone);
  // Whether any goal that has weight is a late one.
  bool FindTargets(Bone& bone);
  static void Reach(Bone& bone);

  Node& root;
  bool reportsMissing;
  std::vector<Bone> bones;
  std::map<const Clip*, std::vector<Binding>> bindings;
};

}  // namespace engine
