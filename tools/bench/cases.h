// What `bench` measures, in the order of its table.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

// Prints one row or several. It runs in a process of its own, so it finds nothing loaded and no memory taken.
struct Case {
  std::string name;
  std::function<void()> run;
};

std::vector<Case> EngineCases();
std::vector<Case> DataCases();
std::vector<Case> SceneCases();
std::vector<Case> HomeCases();
std::vector<Case> RaceCases();

}  // namespace bench
