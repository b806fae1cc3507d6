// The window and its graphics context. Make it before the run that draws into it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Input;

struct WindowOptions {
  std::string title;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  // Needs no display and is never seen; pictures are read back instead.
  bool offscreen = false;
};

class Window {
 public:
  // Throws a StartupError when there is no display or no OpenGL ES 3.
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  ~Window();

  // Hands fingers, the mouse (as one more finger) and keys to the game. False once the user has closed the window.
  bool PumpEvents(Input& input);
  // In pixels; the run's screen size must follow it.
  Vec2 Size() const;
  bool IsMinimized() const;
  // Shows the picture just drawn. Offscreen, waits until it is complete.
  void Present();
  // Tells the player why the game cannot go on, in a box over the window, and returns once they close it. Does nothing
  // where nobody would see it.
  void ShowError(const std::string& message) const;

 private:
  struct Native;

  std::unique_ptr<Native> native;
};

}  // namespace engine
