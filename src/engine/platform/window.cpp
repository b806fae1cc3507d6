/*
 * Opens an SDL window with an OpenGL ES 3 context, turns SDL's events into the engine's touches
 * and keys, and shows finished frames. The constructor runs StartVideo before Open, as the driver
 * hint must be set before video starts and the window needs video. From then on PumpEvents passes
 * waiting events through Translate to the input, and Present shows what was drawn. Native holds
 * the SDL handles that these share.
 */
#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/platform/system.h"
#include "engine/scene/input.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kSmallestWidth = 480, kSmallestHeight = 270;

Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_a: return Key::A;
    case SDLK_d: return Key::D;
    default: return Key::None;
  }
}

// Named, because without a display the library would fall back on a driver that shows nothing.
const char* DisplayDrivers() {
  // A driver named by the user goes before the list, from which SDL takes the first that works.
  if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
  // Merely trying Wayland outside a session prints a complaint.
  return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

}  // namespace

struct Window::Native {
  // Also runs when StartVideo or Open throws, since `native` is complete by then; the checks let
  // go of what was reached, the context before its window.
  ~Native() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void StartVideo() {
    // Override priority beats the environment, so an offscreen run stays offscreen even with
    // SDL_VIDEODRIVER set.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DisplayDrivers(), SDL_HINT_OVERRIDE);
    // Fingers and the mouse each arrive once, as themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Nobody pumps an offscreen window's events, so a signal turned into one would go unheard.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!hasVideo) {
      throw StartupError("no display to open a window on: start the game from a desktop session, or set DISPLAY");
    }
  }

  void Open(const WindowOptions& options) {
    // These describe the context to come, so they have to be set before the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) {
      throw StartupError(
          fmt::format("OpenGL ES 3 is not available: install a graphics driver, or the package libgl1-mesa-dri ({})",
                      SDL_GetError()));
    }
    if (offscreen) return;
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
  }

  Vec2 PixelSize() const {
    int width = 0, height = 0;
    // In pixels, which on a high-density screen can be more than the window's own units.
    SDL_GL_GetDrawableSize(window, &width, &height);
    return Vec2(width, height);
  }

  TouchEvent MouseTouch(TouchPhase phase, int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window, &width, &height);
    // Window units become pixels: with a window 800 wide and 1600 pixels to draw on, x = 100
    // becomes 200.
    return {kMouseFinger, phase, Vec2(x, y) * PixelSize() / Vec2(width, height)};
  }

  // The system's finger ids are large and endless; the game gets the lowest free number after the mouse's.
  TouchEvent FingerTouch(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // Its own slot first, then a freed one, then a new one. With fingers 1 and 2 down, lifting 1
    // frees its slot, and the next finger is 1 again.
    auto slot = std::find(fingers.begin(), fingers.end(), event.fingerId);
    if (slot == fingers.end()) slot = std::find(fingers.begin(), fingers.end(), kNoFinger);
    if (slot == fingers.end()) slot = fingers.insert(slot, kNoFinger);
    *slot = phase == TouchPhase::Ended ? kNoFinger : event.fingerId;
    // SDL gives finger positions as 0 to 1 of the window, hence the product. An ended touch still
    // carries its number, though its slot is free.
    return {kMouseFinger + 1 + static_cast<int>(slot - fingers.begin()), phase, Vec2(event.x, event.y) * PixelSize()};
  }

  void Translate(const SDL_Event& event, Input& input) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        input.Push(MouseTouch(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                              event.button.y));
        break;
      case SDL_MOUSEMOTION:
        // A mouse that moves without its left button held touches nothing.
        if (event.motion.state & SDL_BUTTON_LMASK)
          input.Push(MouseTouch(TouchPhase::Moved, event.motion.x, event.motion.y));
        break;
      case SDL_FINGERDOWN: input.Push(FingerTouch(TouchPhase::Began, event.tfinger)); break;
      case SDL_FINGERMOTION: input.Push(FingerTouch(TouchPhase::Moved, event.tfinger)); break;
      case SDL_FINGERUP: input.Push(FingerTouch(TouchPhase::Ended, event.tfinger)); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Repeats are dropped, so a held key gives one press and one release.
        if (const Key key = KeyOf(event.key.keysym.sym); key != Key::None && !event.key.repeat) {
          input.Push(KeyEvent{key, event.type == SDL_KEYDOWN});
        }
        break;
    }
  }

  static constexpr SDL_FingerID kNoFinger = -1;

  bool offscreen = false;
  bool hasVideo = false;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // The index plus one is the finger's number, so entries are emptied and never removed, which
  // would renumber those after them.
  std::vector<SDL_FingerID> fingers;
};

Window::Window(const WindowOptions& options) : native(std::make_unique<Native>()) {
  native->offscreen = options.offscreen;
  native->StartVideo();
  native->Open(options);
}

// Stands here because destroying a unique_ptr needs the whole of Native.
Window::~Window() = default;

bool Window::PumpEvents(Input& input) {
  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) open = false;
    native->Translate(event, input);
  }
  return open;
}

Vec2 Window::Size() const { return native->PixelSize(); }

bool Window::IsMinimized() const { return SDL_GetWindowFlags(native->window) & SDL_WINDOW_MINIMIZED; }

// Offscreen there is nobody to swap for, so it waits until the drawing is done.
void Window::Present() { native->offscreen ? glFinish() : SDL_GL_SwapWindow(native->window); }

void Window::ShowError(const std::string& message) const {
  if (native->offscreen || !HasVisibleWindow()) return;
  // The one line that a terminal gets reads better in a box as a few short ones, broken where a clause or, in Chinese
  // and Japanese, a sentence ends.
  std::string lines = message;
  // The replacement is as long as what it replaces and no longer matches, so the search moves on.
  for (std::size_t at = 0; (at = lines.find(": ", at)) != std::string::npos;) lines.replace(at, 2, ":\n");
  // The full stop takes three bytes in UTF-8, and the break goes after it; one at the very end
  // gets none.
  for (std::size_t at = 0; (at = lines.find("。", at)) != std::string::npos && at + 3 < lines.size();) {
    lines.insert(at += 3, "\n");
  }
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(native->window), lines.c_str(),
                               native->window) != 0) {
    LogWarning("the message cannot be shown: {}", SDL_GetError());
  }
}

}  // namespace engine
