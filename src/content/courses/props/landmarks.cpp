// The one big thing by which a course is known.
#include "content/courses/props/buildings.h"

namespace content {
namespace {

Shape Lookout(Random&, bool) {
  Shape tower = Post({3.4f, -4, 3.4f}, {2, 16, 2}, 0.3f).Around(4);
  for (const float y : {0.0f, 5.3f, 10.6f}) {
    const float low = 3.12f - 0.07f * y, high = low - 0.37f;
    tower += Post({-low, y, low}, {high, y + 5.3f, high}, 0.15f).MirrorX().Around(4);
  }
  tower =
      (tower + Block({7.4f, 1.1f, 7.4f}, {0, 16, 0})).Paint(kWood) + Block({5, 3.2f, 5}, {0, 16.5f, 0}).Paint(kWall);
  return tower + Pane({4, 1.3f}, {0, 18.4f, 2.6f}).Around(4).Paint(kLampLight) +
         Cone(5.4f, 2.8f, 4).Move({0, 19.7f, 0}).Paint(kRoof);
}

constexpr PropKind kLandmarks[] = {
    {"lookout", Lookout},
};

}  // namespace

std::span<const PropKind> LandmarkProps() { return kLandmarks; }

}  // namespace content
