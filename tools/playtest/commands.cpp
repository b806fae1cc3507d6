// The commands that know nothing of the game's rules.
#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "engine/ui/inspect.h"
#include "playtest/screen.h"
#include "playtest/script.h"

namespace playtest {
namespace {

// How long `until` waits when the script gives no `within`.
constexpr float kDefaultPatienceSeconds = 30;
// The back key answers at most twice a second.
constexpr float kBackKeyRestSeconds = 0.5f;

float ReadSeconds(DataLine& words) {
  const float seconds = words.Number();
  if (seconds < 0 || seconds > 1e7f) words.Fail("that is no time to wait");
  return seconds;
}

Key ReadKey(DataLine& words) {
  static const std::map<std::string, Key> kKeys = {{"left", Key::Left},   {"right", Key::Right}, {"up", Key::Up},
                                                   {"down", Key::Down},   {"space", Key::Space}, {"shift", Key::Shift},
                                                   {"enter", Key::Enter}, {"back", Key::Back}};
  const auto key = kKeys.find(words.Word());
  if (key == kKeys.end()) words.Fail("unknown key");
  return key->second;
}

void Wait(Session& session, DataLine& words, Json&) { session.StepSeconds(ReadSeconds(words)); }

void WaitUntil(Session& session, DataLine& words, Json&) {
  const Condition condition = Condition::Read(words);
  const float seconds = words.Accept("within") ? ReadSeconds(words) : kDefaultPatienceSeconds;
  // The condition is read once but tested again as the run steps. Its description is made only
  // after the wait has failed, so it tells how things stand at the end.
  if (!session.StepUntil(condition.holds, seconds)) {
    throw Failure(fmt::format("after {} s {}", seconds, condition.describe()));
  }
}

void Expect(Session&, DataLine& words, Json&) {
  const Condition condition = Condition::Read(words);
  // Tests the present moment without stepping the run; a script that has to wait for something
  // uses `until`.
  if (!condition.holds()) throw Failure(condition.describe());
}

void Tap(Session& session, DataLine& words, Json&) {
  const std::string first = words.Word();
  // A word on its own is the name of a control, even if it is `text` or a number. Only with more
  // words behind it does the line mean a shown text or a spot, as in `tap 200 350`.
  if (words.AtEnd()) return TapControl(session, first);
  if (first == "text") {
    const std::string text = words.Word();
    if (!session.StepUntil([&] { return ReachableSpotOfText(text).has_value(); }, 10)) throw Failure(DescribeTexts());
    // The wait only proves that the text can be reached, so its spot is looked up afresh for the
    // tap.
    return session.Tap(*ReachableSpotOfText(text));
  }
  if (!ParseNumber(first)) words.Fail("expected a name, or X and Y");
  session.Tap({*ParseNumber(first), words.Number()});
}

void Hold(Session& session, DataLine& words, Json&) {
  const std::string name = words.Word();
  // The touch is filed under the control's name, which is how `release` finds it again. It stays
  // down over the commands in between.
  session.Press(name, AwaitControl(session, name));
  session.Step();
}

void Release(Session& session, DataLine& words, Json&) {
  const std::string name = words.Word();
  if (!session.IsHeld(name)) throw Failure(name + " is not held");
  session.Release(name);
  session.Step();
}

void Swipe(Session& session, DataLine& words, Json&) {
  const std::string side = words.Word();
  if (side != "left" && side != "right") words.Fail("swipe left or swipe right");
  // The finger travels towards the named side, by 0.3 of the width around the middle. On a screen
  // 1000 wide, `swipe left` has a reach of -150 and goes from 650 to 350.
  const Vec2 middle = ScreenSize() * 0.5f, reach{ScreenSize().x * (side == "left" ? -0.15f : 0.15f), 0};
  session.Drag(middle - reach, middle + reach, true);
}

void Drag(Session& session, DataLine& words, Json&) {
  const std::string name = words.Word();
  // Braces make the two reads run from left to right, so X is taken before Y. Reading them ahead
  // of the wait lets a malformed line fail at once.
  const Vec2 by{words.Number(), words.Number()};
  if (!session.StepUntil([&] { return MiddleOf(name).has_value(); }, 10)) throw Failure(DescribeName(name));
  session.Drag(*MiddleOf(name), *MiddleOf(name) + by, false);
}

void Back(Session& session, DataLine&, Json&) {
  session.TapKey(Key::Back);
  session.StepSeconds(kBackKeyRestSeconds);
}

void PressKey(Session& session, DataLine& words, Json&) {
  const Key key = ReadKey(words);
  if (words.AtEnd()) return session.TapKey(key);
  // With `hold` the key stays down until a later line releases it; without a further word it is
  // tapped, above.
  const bool down = words.Accept("hold");
  if (!down && !words.Accept("release")) words.Fail("expected hold or release");
  RunWide<Input>().Push(KeyEvent{key, down});
  session.Step();
}

void Clock(Session&, DataLine& words, Json&) {
  static const std::map<char, double> kUnits = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
  const std::string text = words.Word();
  // The last character is the unit and the rest the amount: `-2d` gives -2 and 86400, a shift of
  // -172800 seconds. An empty word yields no amount, which also keeps the check below from calling
  // back() on an empty string.
  const auto amount = text.empty() ? std::nullopt : ParseNumber(text.substr(0, text.size() - 1));
  if (!amount || !kUnits.contains(text.back()) || std::abs(*amount) > 1e8)
    words.Fail("expected a shift like +6m or -2d");
  Run::Current().ShiftCalendar(TimeSpan::FromSeconds(*amount * kUnits.at(text.back())));
}

void Relaunch(Session& session, DataLine&, Json&) {
  session.Relaunch();
  session.Step();
}

void Shot(Session& session, DataLine& words, Json&) { session.Shot(words.Word()); }

void Ui(Session&, DataLine&, Json& answer) {
  // Set up as an array first, so that the answer holds an empty list, not a missing one, when
  // nothing is visible.
  Json& list = answer["ui"] = Json::array();
  for (const VisibleItem& item : VisibleItems()) {
    const Vec2 size = item.rect.Size();
    Json entry = {
        {"path", item.node->Path()},
        {"rect",
         {std::lround(item.rect.min.x), std::lround(item.rect.min.y), std::lround(size.x), std::lround(size.y)}}};
    if (!item.text.empty()) entry["text"] = item.text;
    if (!item.sprite.empty()) entry["sprite"] = item.sprite;
    if (!item.handler.empty()) entry["handler"] = item.handler;
    // Whoever reads the answer must allow for absent keys: `tappable` is given only for items with
    // an area, `clipped` only for those with text.
    if (item.area) entry["tappable"] = item.tappable;
    if (!item.text.empty()) entry["clipped"] = item.clipped;
    list.push_back(std::move(entry));
  }
}

void Stats(Session&, DataLine&, Json& answer) { answer["stats"] = CollectStats(); }

// Handlers share one signature, whether they use the session, the words and the answer or not, so
// that they fit this table.
const Command kCommands[] = {{"wait", Wait}, {"until", WaitUntil}, {"expect", Expect}, {"tap", Tap},
                             {"hold", Hold}, {"release", Release}, {"swipe", Swipe},   {"drag", Drag},
                             {"back", Back}, {"key", PressKey},    {"clock", Clock},   {"relaunch", Relaunch},
                             {"shot", Shot}, {"ui", Ui},           {"stats", Stats}};

}  // namespace
}  // namespace playtest
