// Hands each finger and key to the area it lands on, and follows it until it lifts.
#pragma once

#include <map>

#include "engine/ui/button.h"

namespace engine {

class ScrollView;

class TouchRouter {
 public:
  void Route(const Input& input);

 private:
  struct Grip {
    Handle<TouchArea> area;
    // The scroll view around the area, which may still take the finger over.
    Handle<ScrollView> scroll;
    Vec2 start;
    bool travelled = false;
  };

  void Begin(int finger, Vec2 pixel);
  void Move(Grip& grip, Vec2 pixel);
  void End(Grip grip, Vec2 pixel);
  void Press(Key key);
  void Release(Key key);

  std::map<int, Grip> grips;
  std::map<Key, Handle<Button>> heldByKey;
};

}  // namespace engine
