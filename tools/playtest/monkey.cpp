// `monkey COUNT`: input without a plan, to find crashes and dead ends.
#include "engine/ui/inspect.h"
#include "playtest/script.h"

namespace playtest {
namespace {

Vec2 AnyPixel(Random& random) { return ScreenSize() * Vec2{random.Value(), random.Value()}; }

// Taps on random pixels would rarely get deep into the menus.
Vec2 AnyControl(Random& random) {
  auto items = VisibleItems();
  std::erase_if(items, [](const VisibleItem& item) { return !item.tappable; });
  return items.empty() ? AnyPixel(random) : random.Pick(items).rect.Center();
}

void DoSomething(Session& session) {
  Random& random = session.random;
  const int roll = random.Range(0, 100);
  if (roll < 55) {
    session.Tap(AnyControl(random));
  } else if (roll < 60) {
    // Two fingers at once.
    session.Press("second", AnyControl(random));
    session.Tap(AnyControl(random));
    session.Release("second");
  } else if (roll < 70) {
    session.Tap(AnyPixel(random));
  } else if (roll < 80) {
    const Vec2 from = AnyPixel(random);
    session.Drag(from, AnyPixel(random), true);
  } else if (roll < 85) {
    session.TapKey(Key::Back);
  } else {
    session.StepSeconds(random.Range(0.0f, 2.0f));
  }
  session.Step(random.Range(0, 8));
}

void Monkey(Session& session, DataLine& words, Json&) {
  for (int left = words.Integer(); left > 0; --left) {
    DoSomething(session);
    if (session.HasQuit()) session.Relaunch();
  }
  session.Step();
}

const Command kMonkey("monkey", Monkey);

}  // namespace
}  // namespace playtest
