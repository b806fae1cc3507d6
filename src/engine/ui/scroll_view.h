// A window onto content that a finger drags, with momentum and a spring at both ends. It shares its node with a
// clipping Panel, and takes over a finger that began on a button inside it once that finger moves.
#pragma once

#include <functional>
#include <optional>

#include "engine/ui/button.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

// SetEnabled(false) locks it.
class ScrollView : public TouchArea {
 public:
  // `content` is a child of the view's node. Its extent is that of the topmost widgets in it.
  ScrollView(Node& content, Axis axis) : content(content), axis(axis) {}

  Handle<Node> content;
  Axis axis;
  // Room before the first and after the last widget.
  float padding = 0;
  // After a drag the nearest child of the content comes to rest in the middle; the ends can reach the middle too.
  bool centersOnChild = false;
  // Higher arrives sooner.
  float springStrength = 10;
  // A thin widget beside the content that shows which part is in view.
  Handle<class Widget> indicator;

  // How far the content has moved from its start (left or top), in canvas units.
  float Offset() const;
  float MaxOffset() const;
  // At once; ends any movement.
  void SetOffset(float offset);
  void ResetPosition() { SetOffset(0); }
  // `onArrived` also runs when a finger or another movement cuts this one short.
  void SpringTo(float offset, std::function<void()> onArrived = {});
  // Springs until that canvas point of the content is in the middle, or as near as the ends allow.
  void CenterOn(Vec3 point, std::function<void()> onArrived = {});
  float OffsetToCenter(Vec3 point) const;
  // The active child of the content that is nearest to the middle, or null.
  Node* CenteredChild() const;

  bool IsDragged() const { return dragged; }
  bool IsMoving() const { return dragged || target || velocity != 0; }

  // The part of a canvas movement that runs towards the content's end.
  float Along(Vec2 movement) const { return axis == Axis::Horizontal ? movement.x : -movement.y; }

  void OnFingerDown(Vec2 point) override;
  void OnFingerMove(Vec2 point) override;
  void OnFingerUp(bool) override;
  void OnLateUpdate() override;

 private:
  // In the view's space, measured along the axis.
  struct Span {
    float start, end;
  };

  Span SpanOf(const Rect& rect) const;
  // Where the content lies at offset 0, and how far it can move from there.
  struct Travel {
    float home, length;
  };
  Travel Measure() const;
  // Measures, and keeps the offset when the content has grown or shrunk at its start.
  Travel FollowContent();
  float Position() const;
  void MoveTo(float position);
  void EndSpring();
  void Coast(Travel travel);
  void PlaceIndicator(Travel travel);

  std::optional<float> home;
  bool dragged = false;
  Vec2 finger{0};
  float lastPosition = 0;
  // In units a frame.
  float velocity = 0;
  std::optional<float> target;
  std::function<void()> arrived;
};

}  // namespace engine
