/*
 * Runs scripts line by line against a session and gives one JSON answer per command. Commands
 * register themselves by name through Command objects, and the interpreter looks them up when a
 * line calls for them. Errors pass through two stages: RunLine ties a Failure to its script line,
 * and RunAll turns that into an answer and decides whether the script goes on. PlayScript prints
 * the answers, while Play serves code that runs a few lines and wants the Failure itself.
 */
#include "playtest/script.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace playtest {
namespace {

constexpr int kDeepestInclude = 16;

std::map<std::string, Command::Action>& Commands() {
  // Local to the function because Command objects in other source files register during static
  // initialization, whose order across files is not fixed. The first call creates the map,
  // whichever file comes first.
  static std::map<std::string, Command::Action> commands;
  return commands;
}

std::string WithoutComment(const std::string& line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Each quote toggles the state, so a # between quotes stays: `say "#1" # hi` becomes `say "#1"
    // `. After an unclosed quote nothing is cut.
    quoted ^= line[i] == '"';
    if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

class Interpreter {
 public:
  Interpreter(Session& session, bool keepGoing) : session(session), keepGoing(keepGoing) {}

  // Returns the last answer. A failure that ends the script is thrown, after it was reported.
  Json RunAll(std::istream& script, const std::string& name, const std::function<void(const Json&)>& report) {
    Json answer;
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
      try {
        DataLine words(name, number, WithoutComment(text));
        // Blank lines and comments give no answer, but they do count in the line numbers.
        if (words.AtEnd()) continue;
        answer = RunLine(words, name);
      } catch (const DataError& error) {
        answer = {{"ok", false}, {"error", error.what()}};
      } catch (const StartupError& error) {
        // The window opens only with the first picture.
        answer = {{"ok", false}, {"error", fmt::format("{}:{}: {}", name, number, error.what())}};
      }
      if (report) report(answer);
      if (answer["ok"] == true) continue;
      // Set before the throw, because PlayScript swallows the exception and reads this flag for
      // its result.
      failed = true;
      if (!keepGoing) throw Failure(answer["error"].get<std::string>());
    }
    return answer;
  }

  bool failed = false;

 private:
  Json RunLine(DataLine& words, const std::string& script) {
    Json answer = {{"ok", true}};
    const std::string name = words.Word();
    if (name == "include") {
      Include(words, script);
    } else if (Commands().contains(name)) {
      try {
        Commands().at(name)(session, words, answer);
      } catch (const Failure& failure) {
        // After a quit there are no scenes to ask for, so the message says that instead.
        const std::string scenes =
            session.HasQuit() ? "the app has quit" : Json(RunWide<Scenes>().LoadedNames()).dump();
        words.Fail(fmt::format("{}: {} (scenes: {})", name, failure.what(), scenes));
      }
    } else {
      words.Fail("unknown command \"" + name + "\"");
    }
    // Checked once the command has run. A command that must not act on a line with surplus words
    // has to call ExpectEnd itself first, as `race` does.
    words.ExpectEnd();
    return answer;
  }

  // One command with one answer, like any other. The path counts from the including script, else from here.
  void Include(DataLine& words, const std::string& script) {
    const std::string wanted = words.Word();
    // A script name without a folder, such as "input", has an empty parent, which leaves the path
    // relative to the working directory.
    const std::string beside = std::filesystem::path(script).parent_path() / wanted;
    const std::string path = std::filesystem::is_regular_file(beside) ? beside : wanted;
    std::ifstream file(path);
    if (!file || std::filesystem::is_directory(path)) words.Fail("cannot read " + wanted);
    // Stops a script that includes itself, which would otherwise recurse until the stack is used
    // up. The outermost script has depth 0.
    if (depth == kDeepestInclude) words.Fail("scripts include each other without end");
    // The included script stops at its first failure, whatever the outer setting. That failure
    // becomes the one of the `include` line, and the outer interpreter decides whether to go on.
    Interpreter inner(session, false);
    inner.depth = depth + 1;
    try {
      inner.RunAll(file, path, nullptr);
    } catch (const Failure& failure) {
      words.Fail(failure.what());
    }
  }

  Session& session;
  bool keepGoing;
  int depth = 0;
};

}  // namespace

// A second command of the same name replaces the first.
Command::Command(const std::string& name, Action action) { Commands()[name] = action; }

// Stops at the first failing line and throws its Failure. Without any command in the lines, the
// result is a null Json.
Json Play(Session& session, const std::string& lines) {
  std::istringstream script(lines);
  return Interpreter(session, false).RunAll(script, "script", nullptr);
}

bool PlayScript(Session& session, std::istream& script, const std::string& name, bool keepGoing) {
  Interpreter interpreter(session, keepGoing);
  try {
    interpreter.RunAll(script, name, [](const Json& answer) {
      // The answer stays on one line, for readers that go line by line. Text that is not valid
      // UTF-8 gets replacement characters, where the default handler would throw. The flush shows
      // each answer before the next command runs.
      fmt::print("{}\n", answer.dump(-1, ' ', false, Json::error_handler_t::replace));
      std::fflush(stdout);
    });
  } catch (const Failure&) {
    // Its answer has been printed.
  }
  return !interpreter.failed;
}

}  // namespace playtest
