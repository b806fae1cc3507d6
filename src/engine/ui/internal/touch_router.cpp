/*
 * Turns the frame's touches and key events into OnFingerDown, OnFingerMove and OnFingerUp calls on
 * the interface's areas. A touch that begins on an area stores a grip, which later events of that
 * finger look up until its end removes it. A key works its button as a finger on the button's
 * middle would. Areas are kept as handles and tested before use, since one may be gone before the
 * finger or key comes up.
 */
#include "engine/ui/internal/touch_router.h"

#include "engine/ui/bar.h"
#include "engine/ui/inspect.h"
#include "engine/ui/internal/placement.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/world.h"

namespace engine {
namespace {

// In canvas units: a finger that moves less is still tapping.
constexpr float kTapSlack = 24;

Vec2 MiddleOf(const TouchArea& area) { return ToCanvasRect(area.GetNode(), area.LocalRect()).Center(); }

}  // namespace

void TouchRouter::Route(const Input& input) {
  for (const TouchEvent& touch : input.Touches()) {
    const auto grip = grips.find(touch.finger);
    if (touch.phase == TouchPhase::Began) {
      Begin(touch.finger, touch.position);
    } else if (grip != grips.end()) {
      Move(grip->second, touch.position);
      // The grip leaves the map before OnFingerUp runs, so code called from there finds the finger
      // already released.
      if (touch.phase == TouchPhase::Ended) End(grips.extract(grip).mapped(), touch.position);
    }
  }
  for (const KeyEvent& event : input.Keys()) event.down ? Press(event.key) : Release(event.key);
}

void TouchRouter::Begin(int finger, Vec2 pixel) {
  TouchArea* area = TouchTarget(pixel);
  if (!area) return;
  // A slider keeps its finger for good; for other areas the scroll view around them may claim it
  // later.
  ScrollView* scroll = dynamic_cast<Slider*>(area) ? nullptr : area->GetNode().GetInParents<ScrollView>();
  if (scroll && scroll == area && scroll->IsDragged()) return;
  grips[finger] = {area, scroll == area ? nullptr : scroll, ScreenToCanvas(pixel)};
  area->OnFingerDown(ScreenToCanvas(pixel));
}

void TouchRouter::Move(Grip& grip, Vec2 pixel) {
  const Vec2 point = ScreenToCanvas(pixel);
  grip.travelled |= Length(point - grip.start) > kTapSlack;
  ScrollView* scroll = grip.scroll.Get();
  // Only movement along the scroll axis counts: 30 units sideways leave a vertical list alone. The
  // old area is let go without a click, and the view starts from where the finger landed, so the
  // move below also covers the slack.
  if (scroll && scroll->IsShown() && !scroll->IsDragged() && std::abs(scroll->Along(point - grip.start)) > kTapSlack) {
    if (grip.area) grip.area->OnFingerUp(false);
    grip.area = std::exchange(grip.scroll, nullptr);
    scroll->OnFingerDown(grip.start);
  }
  if (grip.area) grip.area->OnFingerMove(point);
}

void TouchRouter::End(Grip grip, Vec2 pixel) {
  TouchArea* area = grip.area.Get();
  if (!area) return;
  const bool swiped = grip.travelled && dynamic_cast<Pickable*>(area);
  area->OnFingerUp(!swiped && TouchTarget(pixel) == area);
}

void TouchRouter::Press(Key key) {
  if (key == Key::None) return;
  const std::vector<Placement> placements = CollectPlacements();
  for (auto placed = placements.rbegin(); placed != placements.rend(); ++placed) {
    auto* button = dynamic_cast<Button*>(placed->area);
    // A button that something else covers at its middle ignores its key, and the search goes on.
    if (!button || button->key != key || AreaAt(placements, MiddleOf(*button)) != button) continue;
    heldByKey[key] = button;
    return button->OnFingerDown(MiddleOf(*button));
  }
}

void TouchRouter::Release(Key key) {
  const Handle<Button> button = std::exchange(heldByKey[key], nullptr);
  if (button) button->OnFingerUp(AreaAt(CollectPlacements(), MiddleOf(*button)) == button.Get());
}

}  // namespace engine
