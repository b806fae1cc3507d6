// Debug drawing, behind a switch. Whoever has something to show subscribes to `onCollect` and adds lines from there.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace engine {

class DebugLines {
 public:
  struct Line {
    Vec3 from, to;
    Color color;
  };

  bool enabled = false;
  Signal<DebugLines&> onCollect;

  void Add(Vec3 from, Vec3 to, Color color) { lines.push_back({from, to, color}); }

  // The lines of this picture; none while switched off.
  const std::vector<Line>& Collect() {
    lines.clear();
    if (enabled) onCollect.Emit(*this);
    return lines;
  }

 private:
  std::vector<Line> lines;
};

}  // namespace engine
