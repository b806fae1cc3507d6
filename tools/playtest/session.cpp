/*
 * Drives one game from construction to destruction by queuing touches and keys, then stepping
 * frames so that the game can read them. Gestures are built from the same press, release and step
 * calls, and the map of held fingers carries their state between calls. Each frame passes through
 * one stepping loop, which also draws or records sound when the options ask for it. The window is
 * made at the first picture, so a session that takes none never opens one.
 */
#include "playtest/session.h"

#include <filesystem>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/debug_lines.h"
#include "game/player/item_db.h"

namespace playtest {
namespace {

constexpr char kPointer[] = "";
constexpr int kDragFrames = 10, kRestFrames = 8;

std::string MakeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "cragfall-XXXXXX";
  // mkdtemp fills in the X's inside the string itself, so the path returned is the real one.
  if (!mkdtemp(path.data())) throw StartupError("cannot make a temporary folder: name one with --data-dir");
  return path;
}

bool HasSaveFiles(const std::string& dataFolder) {
  std::error_code missing;
  // A missing folder makes is_empty return false and set the error, so the error must be tested
  // second.
  return !std::filesystem::is_empty(dataFolder + "/files", missing) && !missing;
}

}  // namespace

// The seed is read before the options are moved away, because `random` is declared ahead of
// `options`.
Session::Session(SessionOptions sessionOptions) : random(~sessionOptions.run.seed), options(std::move(sessionOptions)) {
  if (options.run.dataDir.empty()) options.run.dataDir = temporaryFolder = MakeTemporaryFolder();
  app::RequireWritableFolder(options.run.dataDir);
  game = std::make_unique<app::App>(options.run, [this] {
    fingers.clear();
    RunWide<DebugLines>().enabled = options.debugLines;
    // The title makes the first save files from what it finds in memory.
    if (options.returning && !HasSaveFiles(options.run.dataDir)) ItemDB::Init_ReturningAccount();
  });
  Step();
}

Session::~Session() {
  // The game goes first, while its folder still exists. A folder named by the caller leaves
  // temporaryFolder empty and is kept.
  game.reset();
  std::error_code ignored;
  if (!temporaryFolder.empty()) std::filesystem::remove_all(temporaryFolder, ignored);
}

void Session::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    game->Step();
    ++framesPlayed;
    if (options.drawEveryFrame) Draw();
    if (options.recordAudio) Record();
  }
}

void Session::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

bool Session::StepUntil(const std::function<bool()>& holds, float seconds) {
  // With time for 2 frames, `holds` is asked up to 3 times, the last after the final frame.
  for (auto left = std::lround(seconds * kFramesPerSecond); !holds(); --left) {
    if (left <= 0 || HasQuit()) return false;
    Step();
  }
  return true;
}

void Session::Press(const std::string& finger, Vec2 pixel) {
  // Pressing a held name changes nothing: the finger keeps its number and place.
  if (IsHeld(finger)) return;
  RunWide<Input>().Push(fingers[finger] = {++lastFinger, TouchPhase::Began, pixel});
}

void Session::Release(const std::string& finger) {
  const auto held = fingers.extract(finger);
  if (held) RunWide<Input>().Push({held.mapped().finger, TouchPhase::Ended, held.mapped().position});
}

void Session::ReleaseAll() {
  while (!fingers.empty()) Release(std::string(fingers.begin()->first));
}

void Session::Tap(Vec2 pixel) {
  Press(kPointer, pixel);
  Step();
  Release(kPointer);
  Step();
}

void Session::Drag(Vec2 from, Vec2 to, bool flick) {
  Press(kPointer, from);
  Step();
  // A relaunch on the way takes the finger with it.
  for (int i = 1; i <= kDragFrames && IsHeld(kPointer); ++i) {
    // Updating the stored touch lets Release end at the last place reached. From 0 to 100, the
    // moves land on 10, 20 and so on to 100.
    TouchEvent& touch = fingers.at(kPointer);
    touch = {touch.finger, TouchPhase::Moved, Lerp(from, to, static_cast<float>(i) / kDragFrames)};
    RunWide<Input>().Push(touch);
    Step();
  }
  if (!flick) Step(kRestFrames);
  Release(kPointer);
  Step();
}

void Session::TapKey(Key key) {
  for (const bool down : {true, false}) {
    RunWide<Input>().Push(KeyEvent{key, down});
    Step();
  }
}

void Session::OpenWindow() {
  if (window) return;
  const Vec2 size = options.run.screenSize;
  window = std::make_unique<Window>(
      WindowOptions{.width = static_cast<int>(size.x), .height = static_cast<int>(size.y), .offscreen = true});
}

void Session::Draw() {
  OpenWindow();
  RunWide<Renderer>().Draw();
  window->Present();
}

void Session::Shot(const std::string& path) {
  OpenWindow();
  if (!WritePng(RunWide<Renderer>().Screenshot(), path)) throw Failure("cannot write " + path);
}

void Session::Record() {
  // One frame's worth of left and right samples: 48000 a second at 60 frames would give 1600
  // floats.
  std::array<float, 2 * kSampleRate / kFramesPerSecond> stereo;
  RunWide<Mixer>().Mix(stereo);
  for (const float sample : stereo) recording.push_back(static_cast<std::int16_t>(sample * 32767));
}

}  // namespace playtest
