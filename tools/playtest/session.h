// The real game without a window, reached only as a player can: with fingers and keys.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/app.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/input.h"

namespace engine {
class Window;
}

namespace playtest {

using namespace game;

// A command could not do what it was asked. The message says what was there instead.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SessionOptions {
  // Without a data folder the session makes a temporary one, and removes it at its end.
  RunOptions run;
  bool returning = false;
  bool drawEveryFrame = false;
  bool recordAudio = false;
  bool debugLines = false;
};

class Session {
 public:
  explicit Session(SessionOptions options = {});
  ~Session();

  void Step(int frames = 1);
  void StepSeconds(float seconds);
  // Steps until `holds`, which is asked before each frame. False when the time ran out first.
  bool StepUntil(const std::function<bool()>& holds, float seconds);
  // Over all runs.
  std::int64_t FramesPlayed() const { return framesPlayed; }

  // These two take no time: the game sees them in its next frame. A finger is named after what it holds.
  void Press(const std::string& finger, Vec2 pixel);
  void Release(const std::string& finger);
  bool IsHeld(const std::string& finger) const { return fingers.contains(finger); }
  void ReleaseAll();

  void Tap(Vec2 pixel);
  // A flick lets go while moving; otherwise the finger rests first, so that nothing coasts on.
  void Drag(Vec2 from, Vec2 to, bool flick);
  void TapKey(Key key);

  void Relaunch() { game->Relaunch(); }
  // Ends the run in good order, as a closed window does; a relaunch starts the next.
  void Quit() { game->Quit(); }
  bool HasQuit() const { return game->HasQuit(); }

  // One picture, drawn to its end.
  void Draw();
  void Shot(const std::string& path);
  AudioClip Recording() const { return MakeAudioClip(2, recording); }

  const std::string& DataFolder() const { return options.run.dataDir; }
  // For the driver's own choices, which must not disturb the game's.
  Random random;

 private:
  void OpenWindow();
  void Record();

  SessionOptions options;
  std::string temporaryFolder;
  std::unique_ptr<Window> window;
  std::unique_ptr<app::App> game;
  std::map<std::string, TouchEvent> fingers;
  int lastFinger = 0;
  std::int64_t framesPlayed = 0;
  std::vector<std::int16_t> recording;
};

}  // namespace playtest
