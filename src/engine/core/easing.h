// The curves along which tweens run.
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutSine,
  InBack,
  OutBack,
  OutElastic,
  OutBounce
};

// Maps 0..1 to 0..1; the Back and Elastic curves overshoot on the way.
float Eased(Ease ease, float t);

}  // namespace engine
