// The figures of `stats`, and the conditions that scripts wait for.
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "engine/platform/system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "playtest/screen.h"
#include "playtest/script.h"

namespace playtest {
namespace {

// A static inside a function is built on first use. Figures objects in other files can therefore
// register while the program starts up, whatever order their files are initialized in.
std::vector<void (*)(Json&)>& FigureSources() {
  static std::vector<void (*)(Json&)> sources;
  return sources;
}

double ResidentMegabytes() {
  long size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  // The second number in statm counts pages. Dividing the bytes by a tenth of a megabyte,
  // rounding, then dividing by 10 keeps one decimal: 25600 pages of 4096 bytes make 1000, then
  // 100.0. If the file cannot be read the result is 0.
  return std::round(resident * sysconf(_SC_PAGESIZE) / 104857.6) / 10;
}

Json Collect(bool withCostlyFigures) {
  const DrawStats& picture = RunWide<Renderer>().stats;
  Json stats = {{"frame", Run::Current().Frame()}, {"scenes", RunWide<Scenes>().LoadedNames()},
                {"errors", LoggedErrorCount()},    {"triangles", picture.triangles},
                {"draws", picture.draws},          {"now", Now().ToIso()},
                {"web_pages", OpenedWebPages()}};
  // Conditions look their figure up again and again during a wait, so these two are gathered only
  // when asked for.
  if (withCostlyFigures) {
    stats["nodes"] = CountNodes();
    stats["rss_mb"] = ResidentMegabytes();
  }
  for (const auto add : FigureSources()) add(stats);
  return stats;
}

// Follows "race.rivals.0.arrived" or "race.rivals[0].arrived". Null when there is no such figure.
Json Lookup(std::string path) {
  const Json stats = Collect(path == "nodes" || path == "rss_mb");
  // Turns brackets into dots: `rivals[0].arrived` becomes `rivals[0.arrived`, then
  // `rivals.0.arrived`.
  std::erase(path, ']');
  std::replace(path.begin(), path.end(), '[', '.');
  const Json* at = &stats;
  for (const std::string_view step : Split(path, '.')) {
    // A step that is no number becomes -1, which as an unsigned value is beyond the end of any
    // array, so it can only match as a key.
    const auto index = static_cast<std::size_t>(ParseInt(step).value_or(-1));
    if (at->is_array() && index < at->size()) {
      at = &(*at)[index];
    } else if (at->contains(std::string(step))) {
      at = &(*at)[std::string(step)];
    } else {
      return nullptr;
    }
  }
  return *at;
}

Condition ReadComparison(DataLine& words) {
  using Compare = std::function<bool(const Json&, const Json&)>;
  static const std::map<std::string, Compare> kOperators = {{"==", std::equal_to<>()}, {"!=", std::not_equal_to<>()},
                                                            {"<", std::less<>()},      {"<=", std::less_equal<>()},
                                                            {">", std::greater<>()},   {">=", std::greater_equal<>()}};
  const std::string path = words.Word(), sign = words.Word(), text = words.Word();
  if (!kOperators.contains(sign)) words.Fail("unknown comparison \"" + sign + "\"");
  // Parsing does not throw here; a bare word gives a discarded value. That does no harm to string
  // figures, which are compared with the text as written.
  const Json literal = Json::parse(text, nullptr, false);
  return {[=, &compare = kOperators.at(sign)] {
            const Json value = Lookup(path);
            const Json wanted = value.is_string() ? Json(text) : literal;
            // The library would order values of different types by their type, so such pairs are
            // refused. Hence even `!=` fails for a missing figure, unless it is compared with
            // another type's equal, null. Integers and fractions do compare with each other.
            const bool alike = value.type() == wanted.type() || (value.is_number() && wanted.is_number());
            return alike && compare(value, wanted);
          },
          [=] { return Lookup(path).is_null() ? "there is no figure " + path : path + " is " + Lookup(path).dump(); }};
}

}  // namespace

Figures::Figures(void (*add)(Json&)) { FigureSources().push_back(add); }

Json CollectStats() { return Collect(true); }

Condition Condition::Read(DataLine& words) {
  const std::string kind = words.Word();
  // A comparison reads three words of its own, so it must branch off before the name is taken.
  if (kind == "stat") return ReadComparison(words);
  const std::string name = words.Word();
  const auto describeName = [=] { return DescribeName(name); };
  if (kind == "scene")
    return {[=] { return RunWide<Scenes>().IsLoaded(name); }, [=] { return name + " is not loaded"; }};
  if (kind == "visible") return {[=] { return IsVisible(name); }, describeName};
  if (kind == "hidden") return {[=] { return !IsVisible(name); }, [=] { return name + " is visible"; }};
  if (kind == "reachable") return {[=] { return ReachableSpot(name).has_value(); }, describeName};
  if (kind == "text") return {[=] { return ShowsText(name); }, DescribeTexts};
  words.Fail("unknown condition \"" + kind + "\"");
}

}  // namespace playtest
