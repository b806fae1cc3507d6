// Tweens: a value that moves smoothly over time.
//
//   TweenScale(node, Vec3(1), 0.3f).Easing(Ease::OutBack).Then([this] { Refresh_Label(); });
//
// A tween ends with its owner. Keep it in a Handle<Tween> to stop it or to wait for it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/easing.h"
#include "engine/core/math.h"
#include "engine/scene/task.h"

namespace engine {

class Node;

enum class Looping { Once, Restart, PingPong };

class Tween : public Task {
 public:
  Tween(const Tracked& owner, float seconds, std::function<void(float)> apply);

  Tween& Easing(Ease curve);
  Tween& After(float delaySeconds);
  Tween& Loop(Looping style);
  // Ignores the time scale, so it also runs in a pause.
  Tween& InRealTime();
  Tween& Then(std::function<void()> call);

 private:
  bool Advance() override;

  std::function<void(float)> apply;
  std::function<void()> onDone;
  float duration;
  double elapsed = 0;
  Ease ease = Ease::Linear;
  Looping looping = Looping::Once;
  bool realTime = false;
};

// Calls `apply` once a frame with the eased progress, last with exactly 1.
Tween& StartTween(const Tracked& owner, float seconds, std::function<void(float)> apply);

// These start from where the node is now, and belong to it.
Tween& TweenPosition(Node& node, Vec3 to, float seconds);
Tween& TweenLocalPosition(Node& node, Vec3 to, float seconds);
Tween& TweenScale(Node& node, Vec3 to, float seconds);
// Moves along a smooth curve through world `points`, spending time on each leg in proportion to its length.
Tween& TweenPath(Node& node, std::vector<Vec3> points, float seconds);

}  // namespace engine
