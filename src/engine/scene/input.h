// Fingers and keys. The window or the playtest driver pushes what happens; the game sees it from the next frame on.
// Positions are screen pixels, from the top left corner.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key { None, Back, Left, Right, Up, Down, Space, Shift, Enter, A, D };
enum class TouchPhase { Began, Moved, Ended };

struct TouchEvent {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
};

struct KeyEvent {
  Key key = Key::None;
  bool down = true;
};

struct Finger {
  int id = 0;
  Vec2 position{0};
  Vec2 startPosition{0};
};

class Input {
 public:
  void Push(TouchEvent event) { queuedTouches.push_back(event); }
  void Push(KeyEvent event) { queuedKeys.push_back(event); }

  // What happened since the last frame, in order. A finger moves and ends only after it began; keys do not repeat.
  const std::vector<TouchEvent>& Touches() const { return touches; }
  const std::vector<KeyEvent>& Keys() const { return keys; }

  // The fingers that are down, oldest first.
  const std::vector<Finger>& Fingers() const { return fingers; }
  bool AnyTouchBegan() const;
  bool IsHeld(Key key) const { return heldKeys & Bit(key); }
  bool WasPressed(Key key) const;

 private:
  friend class Run;

  static std::uint32_t Bit(Key key) { return 1u << static_cast<int>(key); }
  void BeginFrame();
  bool Track(const TouchEvent& event);

  std::vector<TouchEvent> queuedTouches, touches;
  std::vector<KeyEvent> queuedKeys, keys;
  std::vector<Finger> fingers;
  std::uint32_t heldKeys = 0;
};

}  // namespace engine
