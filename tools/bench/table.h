// The table that `bench` prints: each row holds figures beside their limits. It is Markdown as it stands.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Figure {
  std::string measured, limit;
  bool holds;
};

Figure Under(double value, double limit, const std::string& unit = "ms");
Figure AtMost(double value, double limit, const std::string& unit = "");

void PrintHeader();
void PrintRow(const std::string& what, const std::vector<Figure>& figures, const std::string& note = "");
void PrintFailure(const std::string& what, const std::string& why);
// Among the rows this process has printed.
bool AnyMissed();

}  // namespace bench
