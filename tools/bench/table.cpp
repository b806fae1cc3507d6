/*
 * Prints the table of results, a row at a time, and remembers whether a limit was missed. Under
 * and AtMost turn a value and its limit into text and a verdict; PrintRow joins such figures into
 * one row, which passes only if all of them hold. The memory is one flag for the process, which is
 * how a case's outcome can be told after its rows are printed.
 */
#include "table.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdio>

namespace bench {
namespace {

bool anyMissed = false;

// Whole numbers as they are, others to about three digits.
std::string Amount(double value, const std::string& unit) {
  // So 123.4 gives "123", 16.667 gives "16.7" and 2 gives "2". Below 0.001 the digits are fixed,
  // since the general format would turn 0.00004 into "4e-05".
  const bool whole = std::abs(value) >= 100 || value == std::round(value);
  const std::string number = whole                     ? fmt::format("{:.0f}", value)
                             : std::abs(value) < 0.001 ? fmt::format("{:.5f}", value)
                                                       : fmt::format("{:.3g}", value);
  return unit.empty() ? number : number + " " + unit;
}

void PrintLine(const std::string& what, const std::string& measured, const std::string& limit,
               const std::string& result, const std::string& note) {
  fmt::print("| {:<52} | {:<22} | {:<24} | {:<6} | {} |\n", what, measured, limit, result, note);
  // The cases run in forked children. Text still waiting in the buffer would be copied into the
  // child and printed twice.
  std::fflush(stdout);
}

}  // namespace

Figure Under(double value, double limit, const std::string& unit) {
  // The verdict uses the exact value, not the printed one: 16.69 against 16.667 reads "16.7 ms"
  // beside "< 16.7 ms" and is a miss.
  return {Amount(value, unit), "< " + Amount(limit, unit), value < limit};
}

Figure AtMost(double value, double limit, const std::string& unit) {
  // A limit of zero is shown as a plain 0.
  return {Amount(value, unit), (limit == 0 ? "" : "≤ ") + Amount(limit, unit), value <= limit};
}

void PrintHeader() {
  PrintLine("what", "measured", "limit", "result", "notes");
  PrintLine("---", "---", "---", "---", "---");
}

void PrintRow(const std::string& what, const std::vector<Figure>& figures, const std::string& note) {
  Figure all{"", "", true};
  for (const Figure& figure : figures) {
    const std::string comma = all.measured.empty() ? "" : ", ";
    all = {all.measured + comma + figure.measured, all.limit + comma + figure.limit, all.holds && figure.holds};
  }
  // Only ever set, never cleared, so a later row that passes cannot hide an earlier miss.
  anyMissed |= !all.holds;
  PrintLine(what, all.measured, all.limit, all.holds ? "pass" : "MISS", note);
}

// Leaves the flag alone: the caller reports the broken case by its own return value.
void PrintFailure(const std::string& what, const std::string& why) { PrintLine(what, "", "", "FAILED", why); }

bool AnyMissed() { return anyMissed; }

}  // namespace bench
