// `monkey COUNT [wild]`: input without a plan, to find crashes and dead ends. See docs/monkey.md.
#include <deque>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/ui/inspect.h"
#include "game/player/item_db.h"
#include "playtest/script.h"

namespace playtest {
namespace {

constexpr std::size_t kRememberedInputs = 16;
// Look gives up on an empty screen after 8 s, which is 32 glances of 0.25 s.
constexpr float kLongestLoadSeconds = 8, kGlanceSeconds = 0.25f;

// Each of these ends a scene, and with it whatever the monkey had got itself into.
const std::set<std::string> kExits = {"Button_ApplicationQuitOk", "Button_GameExit",  "Button_CharacterSelect",
                                      "Button_GoHomeScene",       "Button_GoHome",    "Button_ReStart",
                                      "Button_NextStage",         "Button_ExitPopup", "CloudRestore",
                                      "Button_PopupPauseMenu",    "Button_Start"};
constexpr float kExitWeight = 0.15f;

// Throws at the first amount below zero; zero itself is fine. Materials are read through
// Get_MaterialCount, consumables straight from their container.
void RequireNoDebts(const CharacterDB& rider) {
  const auto require = [&rider](const auto& what, int amount) {
    if (amount < 0) throw Failure(fmt::format("rider {} has {} of {}", rider.bodyID, amount, what));
  };
  require("gold", rider.Get_FinalGold());
  require("gems", rider.Get_FinalCash());
  require("action points", rider.Get_FinalAP());
  require("experience", rider.Get_TotalExp());
  require("trick points", rider.iSkillPoint);
  require("free races", rider.toDayFreeModeCount);
  for (const auto& [id, item] : rider.materialItemDic) require(id, rider.Get_MaterialCount(id));
  for (const auto& [id, count] : rider.consumableItemContainer) require(id, count);
}

class Monkey {
 public:
  // `random` refers to the session's own generator, so the monkey's draws and the session's come
  // from one sequence. Adding or removing a draw changes all inputs after it.
  Monkey(Session& session, bool wild) : session(session), random(session.random), wild(wild) {}

  // A Failure from any step of an input is thrown again with the input's number and the remembered
  // notes, which is what it takes to retrace it.
  void Play(int inputs) {
    for (int done = 1; done <= inputs; ++done) {
      try {
        Look();
        Act();
        session.Step(random.Range(0, 6));
        // An input may have quit the app. It is started again before Check, which reads the
        // riders' records.
        if (session.HasQuit()) session.Relaunch();
        Check();
      } catch (const Failure& failure) {
        throw Failure(fmt::format("{} at input {}, after {}", failure.what(), done, Json(recent).dump()));
      }
    }
    // The "thumb" finger may still be down from an earlier input. Lifting it here keeps it out of
    // the script's next command, and the step lets the game react, which may be to quit.
    session.ReleaseAll();
    session.Step();
    if (session.HasQuit()) session.Relaunch();
  }

  // How often a control of each handler was pressed.
  std::map<std::string, int> presses;

 private:
  // Mostly sits out loading screens and fades, where inputs would be wasted.
  void Look() {
    // Returns with controls to press, after the longest wait, or by a chance of one in four at
    // each empty glance. `controls` can thus be empty afterwards, and AnyControl then falls back
    // to a pixel.
    for (float waited = 0;; waited += kGlanceSeconds) {
      controls.clear();
      for (const VisibleItem& item : VisibleItems()) {
        if (item.tappable) controls[item.handler.empty() ? "unnamed" : item.handler].push_back(item.rect.Center());
      }
      if (!controls.empty() || waited >= kLongestLoadSeconds || random.Chance(0.25f)) return;
      session.StepSeconds(kGlanceSeconds);
    }
  }

  void Act() {
    // Takes the place of the input, in about one of fifty when wild.
    if (wild && random.Chance(0.02f)) return Disturb();
    // The limits below add up: a roll under 66 is a plain tap, and 66 to 71 is a repeated one. To
    // make one input more frequent, shift all limits after it.
    const int roll = random.Range(0, 100);
    if (roll < 66) {
      session.Tap(AnyControl("tap"));
    } else if (roll < 72) {
      // Chosen once, so the later taps land on the same spot even if the first has changed the
      // screen. Together they count as one press of the handler.
      const Vec2 spot = AnyControl("tap again and again");
      for (int left = random.Range(2, 6); left > 0; --left) session.Tap(spot);
    } else if (roll < 77) {
      // Both fingers lift in the same frame.
      session.Press("second", AnyControl("two fingers"));
      session.Press("third", AnyControl("and"));
      session.Step();
      session.Release("second");
      session.Release("third");
      session.Step();
    } else if (roll < 81) {
      // This finger stays down through the inputs that follow.
      session.IsHeld("thumb") ? session.Release("thumb") : session.Press("thumb", AnyControl("hold"));
    } else if (roll < 87) {
      session.Tap(AnyPixel("tap"));
    } else if (roll < 92) {
      // Drawn in a statement of its own because C++ leaves the order of evaluating arguments open,
      // and both the draws and the notes depend on it.
      const Vec2 from = AnyPixel("drag");
      session.Drag(from, AnyPixel("to"), true);
    } else if (roll < 94) {
      Note("back");
      session.TapKey(Key::Back);
    } else if (roll < 97) {
      constexpr const char* kKeys[] = {"left", "right", "up", "down", "space", "shift", "enter"};
      Do(fmt::format("key {}", random.Pick(kKeys)));
    } else {
      Do(fmt::format("wait {:.1f}", random.Range(0.0f, random.Chance(0.1f) ? 10.0f : 1.5f)));
    }
  }

  // What happens to a game from outside.
  void Disturb() {
    constexpr const char* kJumps[] = {"+50s", "+7m",  "+1h", "+9h",  "+25h", "+8d",
                                      "+40d", "-50s", "-2h", "-25h", "-40d"};
    // A relaunch comes in 4% of the disturbances, so about once in 1250 wild inputs (0.02 * 0.04).
    Do(random.Chance(0.04f) ? "relaunch" : fmt::format("clock {}", random.Pick(kJumps)));
  }

  // By handler, so that a grid of cells counts as much as one button, and the rarely pressed first.
  Vec2 AnyControl(const char* action) {
    const std::string* chosen = nullptr;
    float total = 0;
    for (const auto& [handler, spots] : controls) {
      const auto count = presses.find(handler);
      // The weight falls with the root of the presses: a handler pressed three times weighs 1 /
      // sqrt(4) = 0.5, and an exit pressed as often 0.15 / 2 = 0.075.
      const float weight =
          (kExits.contains(handler) ? kExitWeight : 1) / std::sqrt(1.0f + (count == presses.end() ? 0 : count->second));
      // Picks by weight in one pass: each handler replaces the choice with the probability of its
      // weight over the total so far. With weights 1 and 0.5 the first is taken at once, and the
      // second replaces it with 0.5 / 1.5, a third.
      if (random.Value() * (total += weight) <= weight) chosen = &handler;
    }
    // While there are other controls, a chosen exit is dropped half of the time on top of its low
    // weight. The pixel that stands in for it does not count as a press.
    if (!chosen || (controls.size() > 1 && kExits.contains(*chosen) && random.Chance(0.5f))) return AnyPixel(action);
    ++presses[*chosen];
    Note(fmt::format("{} {}", action, *chosen));
    return random.Pick(controls.at(*chosen));
  }

  Vec2 AnyPixel(const char* action) {
    const Vec2 pixel = glm::floor(ScreenSize() * Vec2{random.Value(), random.Value()});
    Note(fmt::format("{} {} {}", action, pixel.x, pixel.y));
    return pixel;
  }

  // Noted before it runs, so that a command that throws is itself the last entry of the report.
  // The note is a valid script line and can be pasted into a script.
  void Do(const std::string& line) {
    Note(line);
    playtest::Play(session, line);
  }

  void Note(std::string input) {
    recent.push_back(std::move(input));
    if (recent.size() > kRememberedInputs) recent.pop_front();
  }

  // Compares with the count at construction, so errors logged before the monkey began are not
  // blamed on it.
  void Check() const {
    if (LoggedErrorCount() > errorsBefore) throw Failure("the game logged an error");
    for (const auto& [id, rider] : ItemDB::userData().allCharacter) RequireNoDebts(*rider);
  }

  Session& session;
  Random& random;
  const bool wild;
  const int errorsBefore = LoggedErrorCount();
  // Where the controls of each handler can be reached now.
  std::map<std::string, std::vector<Vec2>> controls;
  std::deque<std::string> recent;
};

// The answer counts presses by handler, with all controls that lack one under "unnamed". After a
// failure there are no counts, since Play throws first.
const Command kMonkey("monkey", [](Session& session, DataLine& words, Json& answer) {
  const int inputs = words.Integer();
  Monkey monkey(session, words.Accept("wild"));
  monkey.Play(inputs);
  answer["handlers"] = monkey.presses;
});

}  // namespace
}  // namespace playtest
