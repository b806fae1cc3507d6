// Reads a program's options from one table, which also gives the text of --help.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/run.h"

namespace app {

struct Option {
  std::string name;
  // What --help calls the value that follows; empty for a switch.
  std::string value;
  std::string help;
  // Returns false for a value it cannot use.
  std::function<bool(const std::string&)> take;
};

Option Switch(std::string name, std::string help, bool& target);
Option TextOption(std::string name, std::string value, std::string help, std::string& target);
// --data-dir, --seed and --size.
std::vector<Option> RunOptionsFor(engine::RunOptions& target, const std::string& defaultFolder);

// Returns the arguments that are no options. Answers --help and exits; throws a StartupError for a wrong option.
std::vector<std::string> ParseCommandLine(int count, char** arguments, const std::string& usage,
                                          const std::vector<Option>& options);

}  // namespace app
