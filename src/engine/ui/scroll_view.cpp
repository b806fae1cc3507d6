/*
 * Moves a content node along one axis under a finger, a spring or its own momentum. Positions are
 * measured towards the content's end, so the content rests between `home` at offset 0 and `home`
 * less the travel length at the far end. The finger calls move the content directly, and
 * OnLateUpdate then does one step a frame: it measures the content again, tracks the drag's
 * velocity, follows the spring or coasts, and places the indicator. A new drag, spring or
 * SetOffset ends the running spring first.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// Applied once a frame: a velocity of 20 falls to about 12 in ten frames.
constexpr float kFriction = 0.95f;
constexpr float kFrictionPastEnd = 0.5f;
constexpr float kDragPastEnd = 0.4f;
constexpr float kReturnPerFrame = 0.2f;
constexpr float kRestDistance = 0.5f;
// How far ahead a flick is reckoned when it picks the child to centre.
constexpr float kFlickFrames = 10;
constexpr float kShortestIndicator = 48;

// Grows `bounds` around the topmost widgets of a tree; `shift` is where the node lies in the content. Scales are
// left out, so that a cell that pops in does not shake its list.
void IncludeWidgets(const Node& node, Vec3 shift, Bounds& bounds) {
  // The grid may not have placed new cells yet, and the measurement needs them in their places.
  if (Grid* grid = node.Get<Grid>(); grid && grid->IsEnabled()) grid->Arrange();
  for (const Node* child : node.Children()) {
    if (!child->IsActiveSelf() || child->IsDoomed()) continue;
    const Vec3 at = shift + child->LocalPosition();
    const Widget* widget = child->Get<Widget>();
    const Label* label = dynamic_cast<const Label*>(widget);
    // A label without a height limit counts by its laid-out text. A widget with an empty box is
    // looked through to its children, while any other hides them from the measurement.
    const Rect box = label && label->size.y == 0 ? label->TextRect() : widget ? widget->LocalRect() : Rect();
    if (box.IsEmpty()) {
      IncludeWidgets(*child, at, bounds);
    } else {
      bounds.Include(Bounds{at + Vec3(box.min, 0), at + Vec3(box.max, 0)});
    }
  }
}

}  // namespace

// Uses the top left and bottom right corners, so that start comes before end on both axes.
ScrollView::Span ScrollView::SpanOf(const Rect& rect) const {
  return {Along({rect.min.x, rect.max.y}), Along({rect.max.x, rect.min.y})};
}

ScrollView::Travel ScrollView::Measure() const {
  Bounds bounds;
  IncludeWidgets(*content, Vec3(0), bounds);
  // Without any widgets the content stays where it is and cannot travel.
  if (bounds.IsEmpty()) return {Position(), 0};
  const Span view = SpanOf(LocalRect());
  Span extent = SpanOf({Vec2(bounds.min), Vec2(bounds.max)});
  if (centersOnChild) {
    // Swapped, the span acts as an empty one that the children's middles then fill. Middles at 0,
    // 300 and 600 give a travel of 600, from the first centred to the last.
    std::swap(extent.start, extent.end);
    for (const Node* child : content->Children()) {
      if (!child->IsActiveSelf()) continue;
      const float middle = Along(child->LocalPosition());
      extent = {std::min(extent.start, middle), std::max(extent.end, middle)};
    }
    return {(view.start + view.end) / 2 - extent.start, extent.end - extent.start};
  }
  // A view from -200 to 200, content from 0 to 1000 and a padding of 10 give a home of -190 and a
  // travel of 620. Content that fits has a travel of 0.
  return {view.start + padding - extent.start,
          std::max(0.0f, extent.end - extent.start + 2 * padding - (view.end - view.start))};
}

ScrollView::Travel ScrollView::FollowContent() {
  const Travel travel = Measure();
  const float offset = Offset();
  // The offset was taken against the old home, so content that grows at its start does not jump.
  // On the first call `home` is empty, the offset is 0 and the content goes to its start.
  if (std::exchange(home, travel.home) != travel.home) MoveTo(travel.home - offset);
  return travel;
}

float ScrollView::Position() const { return Along(content->LocalPosition()); }

void ScrollView::MoveTo(float position) {
  if (position == Position()) return;
  const Vec3 at = content->LocalPosition();
  content->SetLocalPosition(axis == Axis::Horizontal ? Vec3(position, at.y, 0) : Vec3(at.x, -position, 0));
}

float ScrollView::Offset() const { return home.value_or(Position()) - Position(); }

float ScrollView::MaxOffset() const { return Measure().length; }

void ScrollView::SetOffset(float offset) {
  EndSpring();
  velocity = 0;
  const Travel travel = FollowContent();
  MoveTo(travel.home - std::clamp(offset, 0.0f, travel.length));
}

void ScrollView::SpringTo(float offset, std::function<void()> onArrived) {
  EndSpring();
  velocity = 0;
  // Kept unclamped: the limits are applied each frame, so the goal follows content that changes
  // size on the way.
  target = offset;
  arrived = std::move(onArrived);
}

void ScrollView::EndSpring() {
  target.reset();
  // The callback is taken out before it runs, so it can start a new spring without being called
  // twice.
  if (const auto call = std::exchange(arrived, nullptr)) call();
}

float ScrollView::OffsetToCenter(Vec3 point) const {
  // The current offset plus the point's distance from the middle: at offset 100, a point 50
  // further on gives 150.
  return Measure().home - Position() + Along(Vec2(GetNode().ToLocal(point)) - LocalRect().Center());
}

void ScrollView::CenterOn(Vec3 point, std::function<void()> onArrived) {
  SpringTo(OffsetToCenter(point), std::move(onArrived));
}

Node* ScrollView::CenteredChild() const {
  // The middle in the content's own coordinates, moved on by the flick: a velocity of -12 looks
  // 120 units further towards the end.
  const float middle = Along(LocalRect().Center()) - Position() - velocity * kFlickFrames;
  const auto distance = [&](const Node* child) { return std::abs(Along(child->LocalPosition()) - middle); };
  Node* nearest = nullptr;
  for (Node* child : content->Children()) {
    if (child->IsActiveSelf() && (!nearest || distance(child) < distance(nearest))) nearest = child;
  }
  return nearest;
}

void ScrollView::OnFingerDown(Vec2 point) {
  EndSpring();
  dragged = true;
  finger = point;
  velocity = 0;
  lastPosition = Position();
}

void ScrollView::OnFingerMove(Vec2 point) {
  if (!dragged || !IsShown()) return;
  const float offset = Offset();
  const bool pastEnd = offset < 0 || offset > MaxOffset();
  // Past an end the content follows at 0.4 of the finger's movement, so 10 units move it 4.
  MoveTo(Position() + Along(point - std::exchange(finger, point)) * (pastEnd ? kDragPastEnd : 1));
}

void ScrollView::OnFingerUp(bool) {
  dragged = false;
  // The child is picked while the velocity still counts, since CenterOn clears it. Without
  // centring, the velocity stays for Coast.
  if (const Node* child = centersOnChild ? CenteredChild() : nullptr) CenterOn(child->Position());
}

void ScrollView::OnLateUpdate() {
  const Travel travel = FollowContent();
  if (dragged) {
    // Averages in this frame's movement, so a finger that holds still before lifting leaves hardly
    // any momentum.
    velocity = Mix(velocity, Position() - std::exchange(lastPosition, Position()), 0.5f);
  } else if (target) {
    const float goal = travel.home - std::clamp(*target, 0.0f, travel.length);
    const bool arrives = std::abs(goal - Position()) < kRestDistance;
    // The last step lands exactly on the goal, before the callback runs.
    MoveTo(arrives ? goal : Mix(Position(), goal, 1 - std::exp(-springStrength * kFrameSeconds)));
    if (arrives) EndSpring();
  } else {
    Coast(travel);
  }
  if (indicator) PlaceIndicator(travel);
}

// Adds the velocity, then draws any overshoot back by a fifth a frame: 50 units past the end
// become 40. Speeds and distances under half a unit drop to rest, so that IsMoving can turn false.
void ScrollView::Coast(Travel travel) {
  const float position = Position() + velocity;
  const float allowed = std::clamp(position, travel.home - travel.length, travel.home);
  velocity *= position == allowed ? kFriction : kFrictionPastEnd;
  if (std::abs(velocity) < kRestDistance) velocity = 0;
  MoveTo(std::abs(allowed - position) < kRestDistance ? allowed : Mix(position, allowed, kReturnPerFrame));
}

void ScrollView::PlaceIndicator(Travel travel) {
  indicator->SetEnabled(travel.length > 0);
  if (travel.length <= 0) return;
  const Span view = SpanOf(LocalRect());
  const float room = view.end - view.start;
  // A view of 400 with a travel of 1200 gives 400 * 400 / 1600 = 100, and halfway through the bar
  // sits in the middle. The clamp below keeps it inside the view during an overshoot.
  const float length = std::max(kShortestIndicator, room * room / (room + travel.length));
  const float middle = view.start + length / 2 + (room - length) * Clamp01((travel.home - Position()) / travel.length);
  const int index = axis == Axis::Horizontal ? 0 : 1;
  Vec3 at = indicator->GetNode().LocalPosition();
  at[index] = index == 0 ? middle : -middle;
  indicator->size[index] = length;
  indicator->GetNode().SetLocalPosition(at);
}

}  // namespace engine
