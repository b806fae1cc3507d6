// Lies over a button whose meaning changes when it is tapped, and swallows the second half of a double tap.
#pragma once

#include "engine/ui/button.h"

namespace game {

class TapGuard : public TouchArea {
 public:
  static constexpr float kSeconds = 0.45f;

  explicit TapGuard(Vec2 size) : TouchArea(size) { SetEnabled(false); }

  void Raise() {
    lowerAt = RealTime() + kSeconds;
    SetEnabled(true);
  }
  // A finger that was down before it rose still clicks, so handlers that spend ask too.
  bool IsUp() const { return RealTime() < lowerAt; }

  void OnUpdate() override { SetEnabled(IsUp()); }

 private:
  float lowerAt = 0;
};

}  // namespace game
