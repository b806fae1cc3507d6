/*
 * Turns the progress of a tween into its eased value. Eased settles both ends first and then picks
 * a formula; several Out curves are the In shape run backwards, fed with what is left and taken
 * from 1.
 */
#include "engine/core/easing.h"

#include "engine/core/math.h"

namespace engine {
namespace {

// Dips below zero before it rises: t = 0.5 gives about -0.088.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }

// One fall and three ever smaller hops: the lowest of four parabolas.
float Bounce(float t) {
  const auto hop = [t](float middle, float floor) { return (2.75f * t - middle) * (2.75f * t - middle) + floor; };
  return std::min({hop(0, 0), hop(1.5f, 0.75f), hop(2.25f, 0.9375f), hop(2.625f, 0.984375f)});
}

}  // namespace

float Eased(Ease ease, float t) {
  // Without this, OutElastic would end near 1.0005 instead of at 1.
  if (t <= 0 || t >= 1) return Clamp01(t);
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * kPi);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return 1 - Back(left);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
    case Ease::OutBounce: return Bounce(t);
  }
  return t;
}

}  // namespace engine
