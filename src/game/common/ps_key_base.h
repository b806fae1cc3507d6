// The keys of a game pad, as hooks that a scene or a popup may answer. No device sends them; the home uses the
// shoulder keys as its names for the two swipes.
#pragma once

#include "game/tables/enums.h"

namespace game {

class PSKeyBase {
 public:
  virtual ~PSKeyBase() = default;

  virtual void Progress_EventStart(PSKEY_LIST) {}
  // Up, down, right or left.
  virtual void PS4UDRL(PSKEY_LIST) {}
  virtual void PS4R1() {}
  virtual void PS4L1() {}
  virtual void PS4R2() {}
  virtual void PS4L2() {}
  virtual void PS4O() {}
  virtual void PS4X() {}
  virtual void PS4Square() {}
  virtual void PS4Triangle() {}

 protected:
  // Calls the hook of that key. L2 and R2 reach nothing.
  void To_KeyHook(PSKEY_LIST key);
};

}  // namespace game
