/*
 * Turns elapsed time into eased progress and passes it to a callback. The scheduler owns the
 * tweens and advances them once a frame, while the setters here only store options and return the
 * tween for chaining. The node tweens capture their node by reference, which holds because the
 * node is also the owner that ends them.
 */
#include "engine/scene/tween.h"

#include "engine/scene/node.h"

namespace engine {
namespace {

Vec3 PointOnPath(const std::vector<Vec3>& points, float distance) {
  const std::size_t last = points.size() - 1;
  for (std::size_t i = 0; i < last; ++i) {
    const float leg = Distance(points[i], points[i + 1]);
    // A leg of no length is never taken, so the division below cannot be by zero.
    if (distance < leg) {
      // The end points stand in for the neighbours that the first and last legs lack.
      return CatmullRom(points[i ? i - 1 : 0], points[i], points[i + 1], points[std::min(i + 2, last)], distance / leg);
    }
    distance -= leg;
  }
  return points.back();
}

Tween& TweenVector(Node& node, void (Node::*set)(Vec3), Vec3 from, Vec3 to, float seconds) {
  // At 1 the target itself is set, free of rounding from the mix.
  return StartTween(node, seconds, [=, &node](float t) { (node.*set)(t == 1 ? to : Mix(from, to, t)); });
}

}  // namespace

// The least duration keeps the progress finite when `seconds` is zero or negative.
Tween::Tween(const Tracked& owner, float seconds, std::function<void(float)> apply)
    : Task(owner), apply(std::move(apply)), duration(std::max(seconds, 1e-4f)) {}

Tween& Tween::Easing(Ease curve) {
  ease = curve;
  return *this;
}

Tween& Tween::After(float delaySeconds) {
  // A delay is time below zero: after 0.5 the clock starts at -0.5, and nothing is applied until
  // it reaches 0.
  elapsed = -delaySeconds;
  return *this;
}

Tween& Tween::Loop(Looping style) {
  looping = style;
  return *this;
}

Tween& Tween::InRealTime() {
  realTime = true;
  return *this;
}

Tween& Tween::Then(std::function<void()> call) {
  onDone = std::move(call);
  return *this;
}

bool Tween::Advance() {
  elapsed += realTime ? kFrameSeconds : DeltaTime();
  if (elapsed < 0) return true;
  const float progress = static_cast<float>(elapsed / duration);
  // The small tolerance keeps rounding in the summed frame times from costing an extra frame.
  // Looping tweens never come in here, so their `onDone` is not called.
  if (looping == Looping::Once && progress >= 0.99999f) {
    // Stopped before the callbacks, so that handles to this tween already read as empty inside
    // them.
    Stop();
    apply(1);
    if (onDone) onDone();
    return false;
  }
  // PingPong folds a span of two: progress 1.25 gives 1 - |1.25 - 1| = 0.75, on the way back.
  apply(Eased(ease, looping == Looping::PingPong ? 1 - std::abs(Repeat(progress, 2) - 1) : Repeat(progress, 1)));
  return true;
}

Tween& StartTween(const Tracked& owner, float seconds, std::function<void(float)> apply) {
  return RunWide<Scheduler>().Add(std::make_unique<Tween>(owner, seconds, std::move(apply)));
}

Tween& TweenPosition(Node& node, Vec3 to, float seconds) {
  return TweenVector(node, &Node::SetPosition, node.Position(), to, seconds);
}

Tween& TweenLocalPosition(Node& node, Vec3 to, float seconds) {
  return TweenVector(node, &Node::SetLocalPosition, node.LocalPosition(), to, seconds);
}

Tween& TweenScale(Node& node, Vec3 to, float seconds) {
  return TweenVector(node, &Node::SetLocalScale, node.LocalScale(), to, seconds);
}

Tween& TweenPath(Node& node, std::vector<Vec3> points, float seconds) {
  // With the node's own position in front, even an empty list leaves one point to return.
  points.insert(points.begin(), node.Position());
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  return StartTween(node, seconds, [&node, points = std::move(points), length](float t) {
    // Clamped because an easing may overshoot, and the path has no points beyond its ends.
    node.SetPosition(t == 1 ? points.back() : PointOnPath(points, Clamp01(t) * length));
  });
}

}  // namespace engine
