/*
 * Matches the words of a command line against a table of options, where each entry carries the
 * function that checks and stores its own value. The table builders capture references to the
 * caller's variables, so those must outlive the table. Parsing writes straight into them, even
 * when a value is then refused and a StartupError ends the parse.
 */
#include "app/command_line.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace app {
namespace {

using namespace engine;

constexpr int kSmallestSide = 120, kLargestSide = 8192;

bool ParseSize(const std::string& text, Vec2& size) {
  const auto sides = Split(text, 'x');
  if (sides.size() != 2) return false;
  // A side that is no number becomes 0 and so fails the minimum: "1280x720" passes, "100x720" and
  // "widex720" do not.
  size = {ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)};
  return std::min(size.x, size.y) >= kSmallestSide && std::max(size.x, size.y) <= kLargestSide;
}

[[noreturn]] void AnswerHelp(const std::string& usage, const std::vector<Option>& options) {
  fmt::print("usage: {}\n\n", usage);
  for (const Option& option : options) fmt::print("  {:<22}{}\n", option.name + " " + option.value, option.help);
  fmt::print("  {:<22}{}\n", "--help", "show this list");
  std::exit(0);
}

}  // namespace

Option Switch(std::string name, std::string help, bool& target) {
  // The assignment yields true, so a switch is never refused.
  return {std::move(name), "", std::move(help), [&target](const std::string&) { return target = true; }};
}

Option TextOption(std::string name, std::string value, std::string help, std::string& target) {
  return {std::move(name), std::move(value), std::move(help),
          [&target](const std::string& text) { return !(target = text).empty(); }};
}

std::vector<Option> RunOptionsFor(RunOptions& target, const std::string& defaultFolder) {
  const auto takeSeed = [&target](const std::string& text) {
    // The second parse tells a real 0, which is a valid seed, from text that is no number.
    target.seed = ParseInt(text).value_or(0);
    return ParseInt(text).has_value();
  };
  return {
      TextOption("--data-dir", "DIR", "where saves and settings live (default: " + defaultFolder + ")", target.dataDir),
      {"--seed", "N", "seeds the game's random generator", takeSeed},
      {"--size", "WxH", "the screen in pixels (default: 1280x720)",
       [&target](const std::string& text) { return ParseSize(text, target.screenSize); }}};
}

std::vector<std::string> ParseCommandLine(int count, char** arguments, const std::string& usage,
                                          const std::vector<Option>& options) {
  std::vector<std::string> rest;
  for (int i = 1; i < count; ++i) {
    const std::string word = arguments[i];
    if (word == "--help" || word == "-h") AnswerHelp(usage, options);
    if (!word.starts_with('-') || word == "-") {
      rest.push_back(word);
      continue;
    }
    const auto option = std::find_if(options.begin(), options.end(), [&](const Option& o) { return o.name == word; });
    if (option == options.end()) throw StartupError(fmt::format("unknown option {}: --help lists them", word));
    // The next argument is taken as it stands, even with a leading dash. An option at the end of
    // the line gets an empty value, which its `take` has to judge.
    const std::string value = !option->value.empty() && i + 1 < count ? arguments[++i] : "";
    if (!option->take(value)) {
      throw StartupError(fmt::format("{} needs {}, not \"{}\": see --help", word, option->value, value));
    }
  }
  return rest;
}

}  // namespace app
