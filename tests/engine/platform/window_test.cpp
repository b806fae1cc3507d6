/*
 * Checks that window events reach Input as touches and keys, once with real X events from xdotool
 * on a private display and once with finger events pushed into SDL's queue. In both, PumpEvents
 * hands events to Input and the following step makes them visible.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/run.h"

namespace engine {
namespace {

// An X server of its own, which the windows of this process open on while it lives.
class VirtualDisplay {
 public:
  // The shell prints its process id and then becomes Xvfb through exec, so the id stays right.
  // Xvfb writes its display number to the same pipe; if it can't start, only one number arrives
  // and isUp stays false.
  VirtualDisplay() : server(popen("echo $$; exec Xvfb -noreset -displayfd 1 -screen 0 640x360x24 2>/dev/null", "r")) {
    int number = 0;
    isUp = std::fscanf(server, "%d %d", &process, &number) == 2;
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
  }
  ~VirtualDisplay() {
    // pclose waits for the server to exit, so it has to be told to first. Without the check, a
    // process of 0 would signal the test's own group.
    if (isUp) kill(process, SIGTERM);
    pclose(server);
    unsetenv("DISPLAY");
  }

  bool isUp = false;

 private:
  FILE* server;
  pid_t process = 0;
};

TEST(Window, ARealClickAndKeyReachTheGame) {
  const VirtualDisplay display;
  ASSERT_TRUE(display.isUp) << "Xvfb did not start";
  Window window({.width = 640, .height = 360});
  engine::Run run({.screenSize = window.Size()});
  Input& input = RunWide<Input>();
  RunWide<Renderer>().Draw();
  window.Present();

  // Escape comes last and is never released, so once Back is held the mouse events have been
  // gathered.
  ASSERT_EQ(std::system("xdotool mousemove 100 50 mousedown 1 mousemove 130 70 mouseup 1 keydown Escape"), 0);
  std::vector<TouchEvent> touches;
  while (!input.IsHeld(Key::Back)) {
    // With nullptr the event stays queued for PumpEvents.
    ASSERT_TRUE(SDL_WaitEventTimeout(nullptr, 20'000));
    ASSERT_TRUE(window.PumpEvents(input));
    run.Step();
    touches.insert(touches.end(), input.Touches().begin(), input.Touches().end());
  }
  ASSERT_GE(touches.size(), 3u);
  EXPECT_EQ(touches.front().position, Vec2(100, 50));
  EXPECT_EQ(touches.back().position, Vec2(130, 70));
  EXPECT_EQ(touches.back().phase, TouchPhase::Ended);
}

TEST(Window, FingersKeepTheirIdentityWhileOthersComeAndGo) {
  Window window({.width = 200, .height = 100, .offscreen = true});
  engine::Run run;
  Input& input = RunWide<Input>();
  const auto touch = [](Uint32 type, SDL_FingerID id, float x) {
    SDL_Event event{.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5f}};
    SDL_PushEvent(&event);
  };
  // Positions are fractions of the 200 by 100 window, so 0.125 is x = 25. When 9001 lifts, 9002
  // must keep its start at 50 though it moves up to first place.
  touch(SDL_FINGERDOWN, 9001, 0.125f);
  touch(SDL_FINGERDOWN, 9002, 0.25f);
  touch(SDL_FINGERUP, 9001, 0.125f);
  touch(SDL_FINGERMOTION, 9002, 0.5f);
  touch(SDL_FINGERDOWN, 9003, 0.75f);
  window.PumpEvents(input);
  run.Step();
  ASSERT_EQ(input.Fingers().size(), 2u);
  EXPECT_EQ(input.Fingers()[0].startPosition, Vec2(50, 50));
  EXPECT_EQ(input.Fingers()[0].position, Vec2(100, 50));
  EXPECT_EQ(input.Fingers()[1].position, Vec2(150, 50));
}

}  // namespace
}  // namespace engine
