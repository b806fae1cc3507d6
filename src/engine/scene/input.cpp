/*
 * Turns queued events into what one frame sees, dropping those that do not fit the fingers and
 * keys already down.
 */
#include "engine/scene/input.h"

namespace engine {

bool Input::AnyTouchBegan() const {
  return std::any_of(touches.begin(), touches.end(),
                     [](const auto& touch) { return touch.phase == TouchPhase::Began; });
}

bool Input::WasPressed(Key key) const {
  return std::any_of(keys.begin(), keys.end(), [key](const auto& event) { return event.down && event.key == key; });
}

void Input::BeginFrame() {
  touches.clear();
  for (const TouchEvent& event : queuedTouches) {
    if (Track(event)) touches.push_back(event);
  }
  queuedTouches.clear();

  keys.clear();
  for (const KeyEvent& event : queuedKeys) {
    // Compared one event at a time, so a press and release within one frame both pass, while a
    // repeated press is dropped.
    if (IsHeld(event.key) == event.down) continue;
    heldKeys ^= Bit(event.key);
    keys.push_back(event);
  }
  queuedKeys.clear();
}

bool Input::Track(const TouchEvent& event) {
  const auto finger = std::find_if(fingers.begin(), fingers.end(), [&](const auto& f) { return f.id == event.finger; });
  const bool isDown = finger != fingers.end();
  // Began needs a finger that is not down, while Moved and Ended need one that is, so the iterator
  // is valid for them below.
  if (isDown == (event.phase == TouchPhase::Began)) return false;
  switch (event.phase) {
    case TouchPhase::Began: fingers.push_back({event.finger, event.position, event.position}); break;
    case TouchPhase::Moved: finger->position = event.position; break;
    case TouchPhase::Ended: fingers.erase(finger); break;
  }
  return true;
}

}  // namespace engine
