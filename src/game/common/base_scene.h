// What the controllers of all scenes but the race share: the fade that hands over to the next scene, and the screen
// lock.
#pragma once

#include <functional>

#include "engine/ui/widget.h"
#include "game/common/ps_key_base.h"

namespace game {

class BaseScene : public Component, public PSKeyBase {
 public:
  // Covers the screen; hidden until a fade shows it.
  Handle<Widget> fadeTex;
  // In seconds.
  float fadeInDuration = 0.3f;
  float fadeOutDuration = 0.4f;
  float showDuration = 0.1f;
  // While set, the scene ignores swipes and does not let the player leave.
  bool bScreenLock = false;

  void ScreenLock(bool locked) { bScreenLock = locked; }
  bool Check_ScreenLock() const { return bScreenLock; }
  virtual void ChangeScene() {}

  // Without a `fadeTex` these do nothing, and `next` is never called.
  void FadeIn(float duration);
  void FadeOut(float duration, std::function<void()> next = {});
  template <class Self>
  void FadeOut(float duration, void (Self::*next)()) {
    FadeOut(duration, [self = static_cast<Self*>(this), next] { (self->*next)(); });
  }

 protected:
  // Lets the scene be seen through its fade-in and showing time, then fades out and calls `next`.
  void Progress_FadeOutAfterShow(std::function<void()> next = {});

 private:
  void To_Fade(float from, float to, float duration);
};

}  // namespace game
