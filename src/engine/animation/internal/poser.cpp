/*
 * Blends weighted samples of clips into one pose and writes it to the nodes below a root. Bind
 * must have seen a clip before Apply samples it, since it records which bone and goal each curve
 * feeds. Apply clears the sums, adds up the samples, writes every bone from its rest pose and only
 * then lets bones reach, because reaching needs the others in place.
 */
#include "engine/animation/internal/poser.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kNoWeight = 1e-4f;

// Adds to a sum of rotations, on the side of the sphere where the sum lies.
void AddRotation(Quat& sum, Quat rotation, float weight) {
  // A quaternion and its negative are the same rotation, but added together they would cancel out.
  sum += rotation * (glm::dot(sum, rotation) < 0 ? -weight : weight);
}

}  // namespace

std::size_t Poser::BoneIndex(std::string_view name) {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == name) return i;
  }
  // A missing bone gets an entry too, without a node, so it is reported once and Apply passes over
  // it. Adding an entry may move the others, so references to bones do not outlast this call.
  Bone& bone = bones.emplace_back();
  bone.name = name;
  if (Node* node = name == kSelfBone ? &root : root.FindDescendant(name)) {
    bone.node = node;
    bone.limb = node->Get<Limb>();
    bone.restPosition = node->LocalPosition();
    bone.restRotation = node->LocalRotation();
    bone.restScale = node->LocalScale();
  } else if (reportsMissing) {
    LogError("missing bone \"{}\" below \"{}\"", name, root.name);
  }
  return bones.size() - 1;
}

void Poser::Bind(const Clip& clip) {
  // A clip is known by its address, and binding it again changes nothing.
  const auto [entry, isNew] = bindings.try_emplace(&clip);
  if (!isNew) return;
  for (const Curve& curve : clip.curves) {
    const Channel& channel = curve.channel;
    const std::size_t index = BoneIndex(channel.bone);
    Bone& bone = bones[index];
    // A bone that turns with its target has its rotation written by Reach, so it is owned here as
    // well.
    bone.ownsRotation |= channel.kind == ChannelKind::Rotation || channel.kind == ChannelKind::ReachOn;
    bone.ownsPosition |= channel.kind == ChannelKind::Position || channel.IsReach();
    bone.ownsScale |= channel.kind == ChannelKind::Scale;
    // Clips with the same channel share one goal, so their points blend. For other kinds the index
    // is stored but not read.
    std::size_t goal = 0;
    while (goal < bone.goals.size() && bone.goals[goal].channel != channel) ++goal;
    if (channel.IsReach() && goal == bone.goals.size()) bone.goals.emplace_back().channel = channel;
    entry->second.push_back({index, goal});

    // Reaching bends the two bones above, which must start each pose afresh.
    Node* above = channel.IsReach() && bone.limb ? bone.node->Parent() : nullptr;
    // This may add bones and move the vector, so the reference taken above must not be used from
    // here on.
    for (int i = 0; i < 2 && above; ++i, above = above->Parent()) bones[BoneIndex(above->name)].ownsRotation = true;
  }
}

// Every kind but Rotation counts as an offset. Owning the part makes Write apply it even if no
// clip moves the bone.
void Poser::SetExtra(std::string_view name, ChannelKind kind, Vec3 value) {
  Bone& bone = bones[BoneIndex(name)];
  const bool turns = kind == ChannelKind::Rotation;
  (turns ? bone.extraEuler : bone.extraOffset) = value;
  (turns ? bone.ownsRotation : bone.ownsPosition) = true;
}

void Poser::Apply(std::span<const Sample> samples) {
  for (Bone& bone : bones) {
    // All zeros is an empty sum, not a rotation. Write makes a rotation of it.
    bone.turn = Quat(0, 0, 0, 0);
    bone.turnWeight = bone.swivel = 0;
    bone.offset = bone.growth = Vec3(0);
    for (Goal& goal : bone.goals) goal.sum = Vec4(0);
  }
  for (const Sample& sample : samples) Accumulate(sample);
  for (Bone& bone : bones) {
    if (bone.node) Write(bone);
  }
  // Bones whose targets may still move go second, once the first round has settled the others. One
  // late goal holds back the whole bone.
  for (const bool late : {false, true}) {
    for (Bone& bone : bones) {
      if (bone.node && !bone.goals.empty() && FindTargets(bone) == late) Reach(bone);
    }
  }
}

void Poser::Accumulate(const Sample& sample) {
  // Bindings were stored in the order of the curves, so the two are walked in step.
  const Binding* binding = bindings.at(sample.clip).data();
  for (const Curve& curve : sample.clip->curves) {
    Bone& bone = bones[binding->bone];
    const Vec4 value = curve.At(sample.time);
    switch (curve.channel.kind) {
      case ChannelKind::Rotation:
        AddRotation(bone.turn, FromEuler(value), sample.weight);
        bone.turnWeight += sample.weight;
        break;
      case ChannelKind::Position: bone.offset += Vec3(value) * sample.weight; break;
      case ChannelKind::Scale: bone.growth += Vec3(value) * sample.weight; break;
      case ChannelKind::Swivel: bone.swivel += value.x * sample.weight; break;
      case ChannelKind::ReachTo:
      case ChannelKind::ReachOn:
        // Points are summed by weight, so a weak sample pulls less. The point (2, 0, 0) at weight
        // 0.5 in a sample of 0.5 adds (0.5, 0, 0) and 0.25, and Reach divides them to get 2 back.
        bone.goals[binding->goal].sum += Vec4(Vec3(value), 1) * (value.w * sample.weight);
        break;
    }
    ++binding;
  }
}

void Poser::Write(Bone& bone) {
  Node& node = *bone.node;
  // Fills up with the rest rotation: clips that weigh 0.25 in all leave 0.75 for it. Without any
  // rotation this also keeps the sum from being zero when it is normalized. Offsets and growth
  // rest at zero and need no such filler.
  AddRotation(bone.turn, kNoRotation, std::max(0.0f, 1 - bone.turnWeight));
  bone.turn = Normalized(bone.turn);
  if (bone.extraEuler != Vec3(0)) bone.turn = bone.turn * FromEuler(bone.extraEuler);
  // Starts from the rest pose each time, so nothing builds up from frame to frame. A part that is
  // not owned gets its present value back.
  node.SetLocalPose(bone.ownsPosition ? bone.restPosition + bone.offset + bone.extraOffset : node.LocalPosition(),
                    bone.ownsRotation ? bone.restRotation * bone.turn : node.LocalRotation());
  // Never quite zero, so that the node's matrix keeps an inverse.
  if (bone.ownsScale) node.SetLocalScale(bone.restScale * glm::max(bone.growth + 1.0f, Vec3(1e-4f)));
}

bool Poser::FindTargets(Bone& bone) {
  bool late = false;
  for (Goal& goal : bone.goals) {
    if (goal.sum.w < kNoWeight) continue;
    // A hidden target may be the furniture that a prop has since taken over from.
    if (!goal.target || !goal.target->IsActiveInScene()) {
      // A prop finds the hand of the person that it hangs below.
      const std::string& name = goal.channel.target;
      Node* target = name == kSelfBone ? &root : root.FindDescendant(name);
      if (!target && root.Parent()) target = root.Parent()->FindDescendant(name);
      if (!target) {
        if (reportsMissing && !std::exchange(goal.reportedMissing, true))
          LogError("missing reach target \"{}\" of \"{}\"", name, root.name);
        continue;
      }
      Animator* mover = target->GetInParents<Animator>();
      goal.target = target;
      // The animator on this root is left out, as Reach would otherwise ask it to pose in the
      // middle of its own pose.
      goal.mover = mover && &mover->GetNode() != &root ? mover : nullptr;
      goal.isLate = goal.mover || target->GetInParents<Limb>();
    }
    late |= goal.isLate;
  }
  return late;
}

void Poser::Reach(Bone& bone) {
  Vec3 point(0);
  Quat facing(0, 0, 0, 0);
  float weight = 0, facingWeight = 0;
  for (const Goal& goal : bone.goals) {
    if (goal.sum.w < kNoWeight || !goal.target) continue;
    // Brings the other animator's nodes up to date before the target's place is read.
    if (goal.mover) goal.mover->Pose();
    weight += goal.sum.w;
    // A running mean: with weights 0.25 and 0.75 the first point is taken whole and the second
    // then gets a share of 0.75.
    point = Mix(point, goal.target->ToWorld(Vec3(goal.sum) / goal.sum.w), goal.sum.w / weight);
    if (goal.channel.kind != ChannelKind::ReachOn) continue;
    AddRotation(facing, goal.target->Rotation(), goal.sum.w);
    facingWeight += goal.sum.w;
  }
  if (weight == 0) return;
  Node& node = *bone.node;
  if (bone.limb) {
    bone.limb->Reach(point, weight, bone.swivel);
  } else {
    node.SetPosition(Lerp(node.Position(), point, weight));
  }
  // Comes after the reach, which turns the bones above and this node with them. The clip's own
  // turn is added to the target's rotation.
  if (facingWeight > 0) node.SetRotation(Slerp(node.Rotation(), Normalized(facing) * bone.turn, facingWeight));
}

}  // namespace engine
