// The script language: one command a line, each answered with a JSON object. See docs/playtest.md.
#pragma once

#include <functional>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/data_file.h"
#include "playtest/session.h"

namespace playtest {

using Json = nlohmann::ordered_json;

// Define one at namespace scope to add a command. It takes its words from the line, may add members to the answer, and
// fails by throwing a Failure.
struct Command {
  using Action = void (*)(Session& session, DataLine& words, Json& answer);
  Command(const std::string& name, Action action);
};

// Define one at namespace scope to add figures to `stats`.
struct Figures {
  explicit Figures(void (*add)(Json& stats));
};
Json CollectStats();

// `scene NAME`, `visible NAME`, `hidden NAME`, `reachable NAME`, `text "words"` or `stat PATH OP VALUE`.
struct Condition {
  static Condition Read(DataLine& words);

  std::function<bool()> holds;
  // What is there instead.
  std::function<std::string()> describe;
};

// Runs lines of script, for tests and benchmarks written in C++. Returns the last answer and throws at a failure.
Json Play(Session& session, const std::string& lines);

// Runs a script and prints each answer. Returns whether every command succeeded.
bool PlayScript(Session& session, std::istream& script, const std::string& name, bool keepGoing);

}  // namespace playtest
