// The two ways in which a race counts frames.
#pragma once

#include <cstdint>

#include "engine/scene/run.h"

namespace game {

// A stopwatch on real time, so a pause has to stop it.
class RaceClock {
 public:
  void Start() {
    if (!running) startFrame = Run::Current().Frame();
    running = true;
  }
  void Stop() {
    framesBefore = Frames();
    running = false;
  }
  std::int64_t Milliseconds() const { return Frames() * 1000 / kFramesPerSecond; }

 private:
  std::int64_t Frames() const { return framesBefore + (running ? Run::Current().Frame() - startFrame : 0); }

  std::int64_t framesBefore = 0;
  std::int64_t startFrame = 0;
  bool running = false;
};

// Labels, gauges and ranks are refreshed on one frame in seven.
class SeventhFrame {
 public:
  // Once a frame.
  bool Tick() { return (count = (count + 1) % 7) == 0; }

 private:
  int count = 0;
};

}  // namespace game
